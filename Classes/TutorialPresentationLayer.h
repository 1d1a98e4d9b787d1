#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"

class GameLayer;
class Index2i;
class MaskLayer;
class ObjectArray;
class RoundedRectangle;
class Tutorial;

namespace roost {
class Array;
class FiniteTimeAction;
class MenuItem;
class Sprite;
}  // namespace roost

// The layer of the tutorial round over its play layer, and the ways it
// explains: speech-bubble panels with the tutorial's texts, arrows that swing
// towards a target, darkening masks with holes over what matters, a finger that
// slides along the slide to copy or taps an item, and the emphasis of a group
// about to vanish. The tutorial round derives from it and scripts these
// operations; every node they add goes onto this layer with the tag of its
// role, by which the script removes it again.
//
// The play layer is a child at z order -1, and both layers stay at the world
// origin unscaled: positions of the board, the string and the clock serve as
// they are, and the masks' holes are in world coordinates. Panels, arrows and
// fingers sit at z order 1, the masks at 0 between them and the play layer.
//
// Items are the buttons of the play layer's item bar (menu items).
class TutorialPresentationLayer : public roost::Layer {
 public:
  // Tags by role.
  static constexpr int kPanelTag = 1;
  static constexpr int kArrowTag = 2;
  static constexpr int kFingerTag = 3;
  static constexpr int kMaskTag = 4;
  static constexpr int kItemPanelTag = 5;
  // The lights over a slide's cells that answer a start on the wrong cell.
  static constexpr int kCellLightTag = 6;
  static constexpr int kOverlayZOrder = 1;

  static constexpr const char* kArrowFrame = "arrow.png";
  static constexpr const char* kFingerFrame = "sliding-finger.png";
  static constexpr const char* kMaskCirclePicture = "Images/mask-circle.png";
  // A demonstrated slide is as long as the string.
  static constexpr int kSlideLength = 4;
  static constexpr float kRemovalDuration = 0.3f;
  static constexpr float kMaskFadeIn = 0.5f;
  // Round holes: over the clock, an item or the string's next bird, and over
  // any other bird of the string.
  static constexpr float kLargeHoleRadius = 34;
  static constexpr float kSmallHoleRadius = 28;

  using MaskBlock = std::function<void(MaskLayer* mask)>;
  using Callback = std::function<void()>;

  static TutorialPresentationLayer* create();
  ~TutorialPresentationLayer() override;

  // The texts of the panels (retained); none until set.
  virtual Tutorial* getTutorial() const { return tutorial_; }
  virtual void setTutorial(Tutorial* tutorial);
  // The cells that the player may slide over now (retained), or none.
  virtual ObjectArray* getEnabledTouchPath() const { return enabledTouchPath_; }
  virtual void setEnabledTouchPath(ObjectArray* path);
  // The play layer underneath, a child.
  GameLayer* getGameLayer() const { return gameLayer_; }

  // --- Panels
  // A rounded panel around the text of `key`, wrapped at its line limit. A key
  // that the texts lack shows the key itself, unwrapped, with a log line; a
  // line limit wider than the window is narrowed to fit it, with a log line.
  // Autoreleased, not added.
  RoundedRectangle* hudForKey(const std::string& key, roost::Color3B color, uint8_t opacity);
  // The panel of a step: orange at opacity 180, z order 1 and kPanelTag, at
  // the centre of the board cell. Hidden until its entrance (the entrance
  // actions show what they bring in); add it with addChild(panel), which keeps
  // its z order and tag.
  RoundedRectangle* stepIntroForKey(const std::string& key, const Index2i* cell);
  // The panel of an item: green at opacity 210, z order 1 and kItemPanelTag, at
  // the centre cell (3, 3), hidden; not added.
  RoundedRectangle* itemIntroForKey(const std::string& key);

  // --- Arrows
  // A new arrow (kArrowTag, z order 1, red, opacity 230), hidden until it
  // fades in; not added. Null when the frame is missing.
  roost::Sprite* getArrow() const;
  // An arrow from the lower right of the target, pointing up to the left and
  // swinging towards it: at bird `index` of the string, at the clock, at the
  // omni bird (bird 1 of the string).
  void pointToString(int index);
  void pointToClock();
  void pointToOmniEgg();
  roost::Vec2 positionForOmniEgg() const;
  // An arrow from the lower left of the item, pointing up to the right.
  void pointToItem(roost::MenuItem* item);
  // The item's anchor point in world coordinates.
  roost::Vec2 positionForItem(const roost::MenuItem* item) const;
  // Holes over the item (radius 34) and over bird `index` of the string
  // (34 for bird 0, the larger next bird, else 28), and arrows at both.
  void pointToItemAndBirdAtIndex(roost::MenuItem* item, int index);

  // --- Masks
  // A cover of black at alpha 130 with kMaskTag, built by begin(), the block's
  // holes and end(). Autoreleased, not added.
  MaskLayer* maskWithBlock(const MaskBlock& block) const;
  // The same, added and faded in over 0.5 s.
  MaskLayer* showMask(const MaskBlock& block);
  // A round hole of `radius` centred on `point`, shaped by the mask picture.
  static void scratchOffCircle(MaskLayer* mask, roost::Vec2 point, float radius);
  // A cover with a hole over every bird of the path (cells of the board).
  MaskLayer* maskWithScratchOffPath(const roost::Array* path) const;

  // --- Fingers
  // Lets the player slide over `path` and shows how: a finger that slides
  // along it again and again, and a cover with holes over its cells.
  void slideFinger(ObjectArray* path);
  // Takes the finger, the cover and the cell lights away; no slide is enabled
  // any more.
  void stopSlideFinger();
  // The answer to a slide started on one of its cells that is not the first:
  // a light over each of its cells shakes (0.3 s), the finger starts its round
  // again from the first cell at once, and the first cell's light pulses while
  // the finger goes round once; then the lights fade. A new answer replaces
  // the lights of one still on show. Nothing without an enabled slide.
  void showSlideAgain();
  // One round of the finger along the enabled slide: it appears on the first
  // cell, moves from cell to cell, fades and rests (2.5 s for 4 cells). A slide
  // of another length is reported ("moveAlongEnabledTouchPath") and followed
  // as it is; without cells the finger only rests.
  roost::FiniteTimeAction* moveAlongEnabledTouchPath(roost::Node* node);
  // A finger presses the item and lifts (0.9 s); 0.1 s later the item is
  // activated as if tapped; `delay` s after that the finger is removed and
  // `then` runs.
  void touchItem(roost::MenuItem* item, Callback then, float delay);

  // --- Emphasis
  // An action for this layer: a cover with holes over the path fades in, stays
  // and fades out, each for a third of `duration`, while every bird of the path
  // pulses to 0.9 and back `times` times; the action ends after `duration`.
  roost::FiniteTimeAction* emphasizePath(const roost::Array* path, float duration, int times);

  // Every child with the tag fades out over 0.3 s and is then removed.
  void removeChildrenByTag(int tag);
  // Item `index` of the play layer's item bar (0 stop watch, 1 cut tail,
  // 2 omni egg); an index outside the bar is reported ("itemForIndex") and
  // answers null.
  roost::MenuItem* itemForIndex(int index) const;

 protected:
  TutorialPresentationLayer() = default;
  bool init();

  // The item buttons of the play layer's bar, top to bottom; null without a bar.
  virtual const roost::Array* getItemArray() const;

 private:
  // Z order 1, the tag, hidden: an entrance action shows it, so that it never
  // stands for a frame at full opacity before its fade begins.
  static void prepareOverlay(roost::Node* node, int tag);
  // Adds the node, hidden, with its own z order and tag, and fades it in.
  void addFadingIn(roost::Node* node, float duration);
  // An arrow at `target` + `offset`, rotated, swinging by `swing`.
  void addArrow(roost::Vec2 target, roost::Vec2 offset, float rotation, roost::Vec2 swing);
  roost::Vec2 cellPosition(const Index2i* cell) const;
  // A finger that goes along the enabled slide for ever, added.
  void addSlidingFinger();
  // A light over `cell`, shaking, then pulsing `pulses` times, then fading.
  void addCellLight(const Index2i* cell, int pulses);
  // The widest line limit whose panel fits the window.
  static int widestLineLimit();

  Tutorial* tutorial_ = nullptr;             // retained
  ObjectArray* enabledTouchPath_ = nullptr;  // retained
  GameLayer* gameLayer_ = nullptr;
};
