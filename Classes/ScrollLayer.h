#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"

class ScrollLayerDelegate;

namespace roost {
class Array;
}

// A row of pages side by side that a horizontal swipe turns one at a time. The
// whole layer moves: page i lies i page pitches to the right of the first, the
// pitch being the layer's width less `pagesWidthOffset`, so a wider offset lets
// the neighbouring pages peek in. A short swipe snaps back, a long one turns;
// a row of dots below the pages marks the current one.
//
// Touches are taken before the menus (priority -129, not swallowed), so the
// buttons on the pages see the same touch; once the finger has travelled far
// enough to count as a swipe the layer claims the touch and the buttons see it
// cancelled, so a swipe that starts on a button never presses it.
//
// At most one page move runs at a time: a new one (or placing the layer at
// once, or a finger that starts to swipe) stops the one under way. However
// the layer comes to rest — a move's end, placing it at once, a touch that is
// cancelled — the delegate hears of the page once, and only when it is
// another page than the one the layer last rested on; a move that is stopped
// reports nothing of its own, whatever stops it settles the page instead.
class ScrollLayer : public roost::Layer {
 public:
  static constexpr int kTouchPriority = -129;
  static constexpr float kPageMoveDuration = 0.3f;
  static constexpr int kPageMoveTag = 0x5c01;
  // Dots: 16 points apart, 6 points wide.
  static constexpr float kIndicatorSpacing = 16;
  static constexpr float kIndicatorDotSize = 6;

  // `pages` (layers) must hold at least one page; otherwise the assertion box
  // is shown and the answer is null.
  static ScrollLayer* create(roost::Array* pages, int widthOffset);
  ~ScrollLayer() override;

  // Not retained.
  virtual ScrollLayerDelegate* getDelegate() const { return delegate_; }
  virtual ScrollLayer* setDelegate(ScrollLayerDelegate* delegate);
  // Horizontal travel after which a touch is a swipe (30 points).
  virtual float getMinimumTouchLengthToSlide() const { return minimumTouchLengthToSlide_; }
  virtual ScrollLayer* setMinimumTouchLengthToSlide(float length);
  // Travel from the start of the swipe at release that turns the page (100 points).
  virtual float getMinimumTouchLengthToChangePage() const {
    return minimumTouchLengthToChangePage_;
  }
  virtual ScrollLayer* setMinimumTouchLengthToChangePage(float length);
  // Damping of a drag beyond the first or the last page: the window width
  // (the default) follows the finger, less lags behind it.
  virtual float getMarginOffset() const { return marginOffset_; }
  virtual ScrollLayer* setMarginOffset(float offset);
  virtual bool getStealTouches() const { return stealTouches_; }
  virtual ScrollLayer* setStealTouches(bool steal);
  virtual bool getShowPagesIndicator() const { return showPagesIndicator_; }
  virtual ScrollLayer* setShowPagesIndicator(bool show);
  // The centre of the row of dots in the parent's space, so the dots stay put
  // while the pages move.
  virtual roost::Vec2 getPagesIndicatorPosition() const { return pagesIndicatorPosition_; }
  virtual ScrollLayer* setPagesIndicatorPosition(roost::Vec2 position);
  virtual roost::Color4B getPagesIndicatorSelectedColor() const { return selectedColor_; }
  virtual ScrollLayer* setPagesIndicatorSelectedColor(roost::Color4B color);
  virtual roost::Color4B getPagesIndicatorNormalColor() const { return normalColor_; }
  virtual ScrollLayer* setPagesIndicatorNormalColor(roost::Color4B color);
  virtual int getTotalScreens() const;
  virtual int getCurrentScreen() const { return currentScreen_; }
  virtual float getPagesWidthOffset() const { return pagesWidthOffset_; }
  virtual ScrollLayer* setPagesWidthOffset(float offset);
  virtual roost::Array* getPages() const { return pages_; }
  // Retained. The layout is not redone; call updatePages. Null is no pages:
  // the first page added makes a new array.
  virtual void setPages(roost::Array* pages);

  // Lays the pages out in a row (anchor at the lower left, window-sized) and
  // adds the ones that have no parent yet.
  void updatePages();
  // The layer's position at which page n fills the view.
  roost::Vec2 getPositionForPageWithNumber(int page) const;
  // The page nearest to a layer position (a half page rounds down), within
  // the pages.
  int getPageNumberForPosition(roost::Vec2 position) const;
  // Moves there in kPageMoveDuration; the current screen is `page` at once.
  // An out-of-range page is logged and ignored.
  void moveToPage(int page);
  // Places the layer on the page at once; the delegate hears of it at once
  // when it is another page than the one the layer last rested on.
  void selectPage(int page);
  void addPage(roost::Layer* page);
  void addPage(roost::Layer* page, int index);
  void removePage(roost::Layer* page);
  void removePageWithNumber(int page);
  float pagePitch() const;

  void registerWithTouchDispatcher() override;
  bool touchBegan(roost::Touch* touch) override;
  void touchMoved(roost::Touch* touch) override;
  void touchEnded(roost::Touch* touch) override;
  void touchCancelled(roost::Touch* touch) override;
  // A touch that the layer was following when it left is forgotten.
  void onExit() override;

  // The pages, then the dots over them.
  void visit(const roost::AffineTransform& parentToWorld) override;

 protected:
  ScrollLayer() = default;
  bool init(roost::Array* pages, int widthOffset);

 private:
  enum class ScrollState { Idle, Sliding };

  void moveToPageEnded();
  // The layer rests on `page`: it becomes the current one and, when it is not
  // the page last rested on, the delegate is told.
  void settleOn(int page);
  bool isPageInRange(int page, const char* operation) const;
  void stopPageMove();
  void claimTouch(roost::Touch* touch);
  void drawPagesIndicator(const roost::AffineTransform& parentToWorld) const;

  ScrollLayerDelegate* delegate_ = nullptr;
  float minimumTouchLengthToSlide_ = 30;
  float minimumTouchLengthToChangePage_ = 100;
  float marginOffset_ = 0;
  bool stealTouches_ = true;
  bool showPagesIndicator_ = true;
  roost::Vec2 pagesIndicatorPosition_;
  roost::Color4B selectedColor_{255, 255, 255, 255};
  roost::Color4B normalColor_{150, 150, 150, 255};
  int currentScreen_ = 0;
  // The page the layer last came to rest on, the one the delegate knows.
  int previousScreen_ = 0;
  float pagesWidthOffset_ = 0;
  roost::Array* pages_ = nullptr;         // retained
  roost::Touch* trackedTouch_ = nullptr;  // compared by identity only
  float swipeStartX_ = 0;
  ScrollState state_ = ScrollState::Idle;
};
