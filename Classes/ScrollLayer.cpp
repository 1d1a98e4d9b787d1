/*
 * Slides a row of pages by moving the layer that holds them, and draws the dots over it. A finger
 * goes through touchBegan, touchMoved and touchEnded; the release hands over to moveToPage, whose
 * end reaches settleOn, as selectPage does directly. settleOn is where the delegate hears of a
 * page. currentScreen_ is the page the layer is heading for or resting on, while previousScreen_
 * changes at rest, so the two differ during a move. Page places, layer positions and the drag all
 * derive from pagePitch.
 */
#include "ScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ActionUtil.h"
#include "ScrollLayerDelegate.h"
#include "engine/actions/MoveActions.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kSource = "Classes/ScrollLayer";

float windowWidth() {
  return roost::Director::current()->getWinSize().width;
}

}  // namespace

ScrollLayer* ScrollLayer::create(roost::Array* pages, int widthOffset) {
  auto* layer = new ScrollLayer();
  return roost::finishCreate(layer, layer->init(pages, widthOffset));
}

ScrollLayer::~ScrollLayer() {
  if (pages_) pages_->release();
}

// The order counts: the content size is read after Layer::init, and the width offset is stored
// before updatePages, which spaces the pages by it.
bool ScrollLayer::init(roost::Array* pages, int widthOffset) {
  if (!ROOST_CHECK(pages && pages->count() > 0, kSource, "init")) return false;
  if (!Layer::init()) return false;
  setTouchEnabled(true);
  marginOffset_ = windowWidth();
  const roost::Size size = getContentSize();
  pagesIndicatorPosition_ = roost::Vec2(size.width * 0.5f, std::ceil(size.height / 8));
  currentScreen_ = 0;
  pagesWidthOffset_ = static_cast<float>(widthOffset);
  setPages(pages);
  updatePages();
  return true;
}

// The pointer is used until it is replaced, so a delegate that goes before the layer has to be
// taken off with null first.
ScrollLayer* ScrollLayer::setDelegate(ScrollLayerDelegate* delegate) {
  delegate_ = delegate;
  return this;
}

ScrollLayer* ScrollLayer::setMinimumTouchLengthToSlide(float length) {
  minimumTouchLengthToSlide_ = length;
  return this;
}

ScrollLayer* ScrollLayer::setMinimumTouchLengthToChangePage(float length) {
  minimumTouchLengthToChangePage_ = length;
  return this;
}

ScrollLayer* ScrollLayer::setMarginOffset(float offset) {
  marginOffset_ = offset;
  return this;
}

ScrollLayer* ScrollLayer::setStealTouches(bool steal) {
  stealTouches_ = steal;
  return this;
}

ScrollLayer* ScrollLayer::setShowPagesIndicator(bool show) {
  showPagesIndicator_ = show;
  return this;
}

ScrollLayer* ScrollLayer::setPagesIndicatorPosition(roost::Vec2 position) {
  pagesIndicatorPosition_ = position;
  return this;
}

ScrollLayer* ScrollLayer::setPagesIndicatorSelectedColor(roost::Color4B color) {
  selectedColor_ = color;
  return this;
}

ScrollLayer* ScrollLayer::setPagesIndicatorNormalColor(roost::Color4B color) {
  normalColor_ = color;
  return this;
}

int ScrollLayer::getTotalScreens() const {
  return pages_ ? static_cast<int>(pages_->count()) : 0;
}

// pagePitch follows the new offset at once, but the pages keep their old places until updatePages
// runs, so call that before the next move.
ScrollLayer* ScrollLayer::setPagesWidthOffset(float offset) {
  pagesWidthOffset_ = offset;
  return this;
}

void ScrollLayer::setPages(roost::Array* pages) {
  roost::assignRetained(pages_, pages);
}

// With a width of 320 and an offset of 40 the pitch is 280: page 2 lies at x 560 and fills the
// view when the layer stands at -560.
float ScrollLayer::pagePitch() const {
  return getContentSize().width - pagesWidthOffset_;
}

void ScrollLayer::updatePages() {
  if (!pages_) return;
  const roost::Size window = roost::Director::current()->getWinSize();
  int index = 0;
  for (roost::Object* object : *pages_) {
    // The cast is unchecked, so the array may hold nothing but layers.
    auto* page = static_cast<roost::Layer*>(object);
    page->setAnchorPoint({0, 0});
    page->setContentSize(window);
    page->setPosition(static_cast<float>(index) * pagePitch(), 0);
    if (!page->getParent()) addChild(page);
    ++index;
  }
}

roost::Vec2 ScrollLayer::getPositionForPageWithNumber(int page) const {
  return {-static_cast<float>(page) * pagePitch(), 0};
}

int ScrollLayer::getPageNumberForPosition(roost::Vec2 position) const {
  const float pitch = pagePitch();
  const int last = getTotalScreens() - 1;
  // A pitch of nothing has every page at the same place: the first one.
  if (!(pitch > 0) || last < 0) return 0;
  // With a pitch of 280, x -420 is exactly 1.5 pages: the ceiling 2 is 0.5 too far, which gives
  // page 1. At -430 it is about 1.54, and page 2 stays.
  const float exact = -position.x / pitch;
  float page = std::ceil(exact);
  if (page - exact >= 0.5f) page -= 1;
  // Clamped while still a float, so a position far outside the row cannot overflow the int.
  return static_cast<int>(std::clamp(page, 0.0f, static_cast<float>(last)));
}

bool ScrollLayer::isPageInRange(int page, const char* operation) const {
  if (page >= 0 && page < getTotalScreens()) return true;
  roost::logWarning("ScrollLayer#%s: %d - wrong page number, out of bounds. ", operation, page);
  return false;
}

void ScrollLayer::stopPageMove() {
  stopActionByTag(kPageMoveTag);
}

void ScrollLayer::moveToPage(int page) {
  if (!isPageInRange(page, "moveToPage")) return;
  // Two moves at once would each place the layer, and the first to end would
  // take its page from wherever the layer stood between them.
  stopPageMove();
  roost::Action* move = util::actionWithCompletion(
      roost::MoveTo::create(kPageMoveDuration, getPositionForPageWithNumber(page)),
      [this] { moveToPageEnded(); });
  move->setTag(kPageMoveTag);
  runAction(move);
  // Set before the layer arrives, so a touch or another move in the meantime counts from the
  // target page.
  currentScreen_ = page;
}

void ScrollLayer::moveToPageEnded() {
  settleOn(getPageNumberForPosition(getPosition()));
}

void ScrollLayer::selectPage(int page) {
  if (!isPageInRange(page, "selectPage")) return;
  stopPageMove();
  setPosition(getPositionForPageWithNumber(page));
  settleOn(page);
}

void ScrollLayer::settleOn(int page) {
  currentScreen_ = page;
  if (page == previousScreen_) return;
  // Recorded before the delegate hears of it, so that a delegate which moves
  // the layer again starts from a layer at rest on this page.
  previousScreen_ = page;
  if (delegate_) delegate_->scrollLayerScrolledToPageNumber(this, page);
}

void ScrollLayer::addPage(roost::Layer* page) {
  addPage(page, getTotalScreens());
}

void ScrollLayer::addPage(roost::Layer* page, int index) {
  if (!page) return;
  if (!pages_) setPages(roost::Array::create());
  index = std::clamp(index, 0, getTotalScreens());
  pages_->insertObject(page, static_cast<size_t>(index));
  updatePages();
  moveToPage(currentScreen_);
}

void ScrollLayer::removePage(roost::Layer* page) {
  if (!page || !pages_ || pages_->indexOfObject(page) == roost::Array::npos) return;
  // The array and the parent may hold the last references, and the page is still needed after the
  // first of them lets go.
  roost::RefPtr<roost::Layer> keep(page);
  pages_->removeObject(page);
  if (page->getParent() == this) removeChild(page, true);
  updatePages();
  // On page 2 of three, removing a page leaves 1 as the last index: previousScreen_ is 2 and
  // currentScreen_ becomes 1, so the move's end reports page 1. An index that stays the same
  // reports nothing.
  previousScreen_ = currentScreen_;
  currentScreen_ = std::min(currentScreen_, getTotalScreens() - 1);
  moveToPage(currentScreen_);
}

void ScrollLayer::removePageWithNumber(int page) {
  if (page < 0 || page >= getTotalScreens()) return;
  removePage(roost::objectAt<roost::Layer>(pages_, static_cast<size_t>(page)));
}

void ScrollLayer::registerWithTouchDispatcher() {
  roost::Director::current()->getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

bool ScrollLayer::touchBegan(roost::Touch* touch) {
  // One finger at a time: a second one is refused until the first ends, is cancelled or the layer
  // exits.
  if (trackedTouch_) return false;
  trackedTouch_ = touch;
  swipeStartX_ = touch->getLocation().x;
  state_ = ScrollState::Idle;
  return true;
}

void ScrollLayer::claimTouch(roost::Touch* touch) {
  roost::Director::current()->getTouchDispatcher().claimTouch(touch, this);
}

void ScrollLayer::touchMoved(roost::Touch* touch) {
  if (touch != trackedTouch_) return;
  const float x = touch->getLocation().x;
  if (state_ != ScrollState::Sliding && std::fabs(x - swipeStartX_) >= minimumTouchLengthToSlide_) {
    state_ = ScrollState::Sliding;
    // Counting restarts here so that the layer doesn't jump by the travel already made. A finger
    // down at 200 that reaches 168 starts the slide with a distance of 0, and at 100 it has
    // dragged the layer by -68.
    swipeStartX_ = x;
    // The finger places the layer from now on; a page move still under way
    // would pull it back each frame, and on ending count the page from
    // wherever the finger had it. The release starts the next move.
    stopPageMove();
    if (stealTouches_) claimTouch(touch);
    if (delegate_) delegate_->scrollLayerScrollingStarted(this);
  }
  if (state_ != ScrollState::Sliding) return;
  // Measured from the current page's resting place, not from where a stopped move left the layer.
  const float desired = -static_cast<float>(currentScreen_) * pagePitch() + (x - swipeStartX_);
  const int page = getPageNumberForPosition({desired, 0});
  float offset = desired - getPositionForPageWithNumber(page).x;
  const bool pastTheEnds =
      (page == 0 && offset > 0) || (page == getTotalScreens() - 1 && offset < 0);
  // Between the ends the offset is 0 and the layer follows the finger exactly. Beyond them
  // marginOffset_ / window width of the overshoot remains: with 160 of 320, dragging the first
  // page 100 to the right places the layer at 50.
  offset = pastTheEnds ? offset - marginOffset_ * offset / windowWidth() : 0;
  setPosition(desired - offset, 0);
}

void ScrollLayer::touchEnded(roost::Touch* touch) {
  if (touch != trackedTouch_) return;
  trackedTouch_ = nullptr;
  const float delta = touch->getLocation().x - swipeStartX_;
  int target = currentScreen_;
  if (std::fabs(delta) >= minimumTouchLengthToChangePage_) {
    target = getPageNumberForPosition(getPosition());
    // A long swipe may still be nearest to its own page. With a pitch of 320 on page 1, a drag of
    // -120 leaves the layer at -440, which rounds to page 1, so the step is made here. A drag of
    // -200 already rounds to 2 and gets no second step.
    if (target == currentScreen_) {
      if (delta < 0 && target < getTotalScreens() - 1) {
        ++target;
      } else if (delta > 0 && target > 0) {
        --target;
      }
    }
  }
  // Runs for a plain tap as well, which brings the layer back to its page or starts an unfinished
  // move afresh from where it stands.
  moveToPage(target);
}

void ScrollLayer::touchCancelled(roost::Touch* touch) {
  if (touch != trackedTouch_) return;
  trackedTouch_ = nullptr;
  // If the finger had stopped a move from page 0 to 1, currentScreen_ is already 1, so the layer
  // is placed there and the delegate hears of it now.
  selectPage(currentScreen_);
}

void ScrollLayer::onExit() {
  // Without this touchBegan would refuse later touches once the layer is back on stage.
  trackedTouch_ = nullptr;
  state_ = ScrollState::Idle;
  Layer::onExit();
}

void ScrollLayer::visit(const roost::AffineTransform& parentToWorld) {
  Layer::visit(parentToWorld);
  // The dots are drawn outside Layer::visit, so a hidden layer has to be ruled out here too.
  if (showPagesIndicator_ && isVisible()) drawPagesIndicator(parentToWorld);
}

void ScrollLayer::drawPagesIndicator(const roost::AffineTransform& parentToWorld) const {
  const int count = getTotalScreens();
  if (count == 0) return;
  std::vector<roost::Vec2> dots;
  for (int i = 0; i < count; ++i) {
    // Centred on the indicator position: around 160, three dots stand at 144, 160 and 176, and
    // four at 136, 152, 168 and 184.
    const float x =
        pagesIndicatorPosition_.x +
        (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * kIndicatorSpacing;
    dots.emplace_back(x, pagesIndicatorPosition_.y);
  }
  roost::drawPoints(dots.data(), dots.size(), kIndicatorDotSize, normalColor_, parentToWorld);
  if (currentScreen_ >= 0 && currentScreen_ < count) {
    // Painted over the normal dot at the same place; during a page move it already marks the
    // target.
    roost::drawPoints(&dots[static_cast<size_t>(currentScreen_)], 1, kIndicatorDotSize,
                      selectedColor_, parentToWorld);
  }
}
