/*
 * Builds the visual aids of the tutorial over a play layer that it owns as a child at z order -1:
 * text panels, arrows, a dark mask with holes, a moving finger and cell lights. Positions come
 * from the play layer's board, string, clock and items. Overlays are created hidden and tagged,
 * shown by an action, and later found by tag to be removed. The enabled touch path is the state
 * that the slide methods share: slideFinger sets it, the finger and lights read it, and
 * stopSlideFinger clears it.
 */
#include "TutorialPresentationLayer.h"

#include <cmath>
#include <vector>

#include "ActionUtil.h"
#include "CallBlock.h"
#include "Color.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOString.h"
#include "GameLayer.h"
#include "Index2i.h"
#include "MaskLayer.h"
#include "ObjectArray.h"
#include "RoundedRectangle.h"
#include "Tutorial.h"
#include "TutorialItem.h"
#include "engine/actions/Actions.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/MenuItem.h"

using roost::Vec2;

namespace {

constexpr const char* kSource = "Classes/TutorialPresentationLayer";

constexpr uint8_t kStepPanelOpacity = 180;
constexpr uint8_t kItemPanelOpacity = 210;
// Used for both indices, so item panels sit at board cell {3, 3} whatever the item.
constexpr int kItemPanelCell = 3;

constexpr roost::Color3B kArrowColor{212, 74, 74};
constexpr uint8_t kArrowOpacity = 230;
// The arrow picture points to the right: turned by -135 degrees it points up
// to the left from below right of its target, by -45 up to the right from
// below left.
constexpr float kStringArrowRotation = -135;
constexpr float kItemArrowRotation = -45;
// Offsets lead from the target to the arrow. Each swing has the opposite direction to its offset,
// so the arrow moves along the line to its target: offset {20, -20} goes with swing {-2, 2}.
const Vec2 kStringArrowOffset{20, -20};
const Vec2 kStringArrowSwing{-2, 2};
const Vec2 kItemArrowOffset{-20, -20};
const Vec2 kItemArrowSwing{2, 2};

constexpr roost::Color4B kMaskColor{0, 0, 0, 130};

// The finger's tip, where it touches, is at 16 % across and 17 % down the
// picture; mirrored for a tap, at 84 % across.
const Vec2 kSlidingFingerTip{0.16f, 0.83f};
const Vec2 kTappingFingerTip{0.84f, 0.83f};
constexpr float kFingerFade = 0.3f;
constexpr float kFingerStep = 0.3f;
constexpr float kFingerRest = 1;
// The tapping finger starts this far below left of the item and moves by the same amount, so its
// tip ends exactly on the item's point.
const Vec2 kTapTravel{3, 3};
constexpr float kTapPress = 0.3f;
constexpr float kTapToActivation = 0.1f;

constexpr float kEmphasisScale = 0.9f;

// The lights of a wrong start: yellow circles a little smaller than a cell,
// half opaque over the cover's hole. They shake sideways in four moves; the
// first cell's then pulses as long as a round of the finger along four cells
// (fade in, three steps, fade out, rest: 2.5 s).
constexpr roost::Color3B kCellLightColor{255, 214, 86};
constexpr uint8_t kCellLightOpacity = 170;
// A share of the board's cell size, not points: a 40 point cell gets a light 32 points wide.
constexpr float kCellLightSize = 0.8f;
constexpr float kShakeTravel = 5;
constexpr float kShakeMove = 0.075f;
constexpr float kCellLightPulse = 0.3f;
constexpr float kCellLightPulseScale = 1.2f;
// Three pulses of two 0.3 s halves take 1.8 s; with 0.3 s of shaking and 0.3 s of fading, the
// first cell's light lasts 2.4 s. The others do not pulse and last 0.6 s.
constexpr int kFirstCellPulses = 3;
constexpr float kCellLightFade = 0.3f;

}  // namespace

TutorialPresentationLayer* TutorialPresentationLayer::create() {
  auto* layer = new TutorialPresentationLayer();
  return roost::finishCreate(layer, layer->init());
}

// Setting null gives up the references that the two setters hold. A virtual call made here reaches
// this class's own version, since the derived part is already destroyed, so an override of
// setEnabledTouchPath does not run.
TutorialPresentationLayer::~TutorialPresentationLayer() {
  setTutorial(nullptr);
  setEnabledTouchPath(nullptr);
}

// The layer cannot exist without its play layer: creation fails instead, and the methods below use
// gameLayer_ without checking it.
bool TutorialPresentationLayer::init() {
  if (!roost::Layer::init()) return false;
  gameLayer_ = GameLayer::create();
  if (!gameLayer_) return false;
  addChild(gameLayer_, -1);
  return true;
}

void TutorialPresentationLayer::setTutorial(Tutorial* tutorial) {
  roost::assignRetained(tutorial_, tutorial);
}

void TutorialPresentationLayer::setEnabledTouchPath(ObjectArray* path) {
  roost::assignRetained(enabledTouchPath_, path);
}

// --- Panels

int TutorialPresentationLayer::widestLineLimit() {
  // Counts each character as one font size wide, after taking off both side margins. With 290
  // points of room and a font size of 20, 14.5 is rounded down to 14. The result is at least 1,
  // even in a very narrow window.
  const float room =
      roost::Director::current()->getWinSize().width - 2 * RoundedRectangle::kMarginX;
  return std::max(1, static_cast<int>(std::floor(room / RoundedRectangle::kFontSize)));
}

// Missing text does not stop the script: the key itself becomes the panel's text, with a line
// limit of 0. A limit is only ever lowered to the window's, so 0 passes through unchanged.
RoundedRectangle* TutorialPresentationLayer::hudForKey(const std::string& key, roost::Color3B color,
                                                       uint8_t opacity) {
  const TutorialItem* item = tutorial_ ? tutorial_->itemForKey(key) : nullptr;
  std::string text = key;
  int lineLimit = 0;
  if (item) {
    text = item->getText();
    lineLimit = item->getLineLimit();
  } else {
    roost::logWarning("tutorial text %s is missing: the key is shown", key.c_str());
  }
  const int widest = widestLineLimit();
  if (lineLimit > widest) {
    roost::logWarning("tutorial text %s: line-limit %d is wider than the window, taken as %d",
                      key.c_str(), lineLimit, widest);
    lineLimit = widest;
  }
  return RoundedRectangle::create(color, opacity, text, static_cast<float>(lineLimit));
}

// The panel comes back hidden and without a parent; the caller has to add it and show it. Null
// means that no panel could be made.
RoundedRectangle* TutorialPresentationLayer::stepIntroForKey(const std::string& key,
                                                             const Index2i* cell) {
  RoundedRectangle* panel = hudForKey(key, COLOR3B(COLOR_ORANGE), kStepPanelOpacity);
  if (!panel) return nullptr;
  panel->setPosition(cellPosition(cell));
  prepareOverlay(panel, kPanelTag);
  return panel;
}

RoundedRectangle* TutorialPresentationLayer::itemIntroForKey(const std::string& key) {
  RoundedRectangle* panel = hudForKey(key, COLOR3B(COLOR_GREEN), kItemPanelOpacity);
  if (!panel) return nullptr;
  panel->setPosition(gameLayer_->getBoard()->birdPositionAtIndex(kItemPanelCell, kItemPanelCell));
  prepareOverlay(panel, kItemPanelTag);
  return panel;
}

// --- Arrows

roost::Sprite* TutorialPresentationLayer::getArrow() const {
  roost::Sprite* arrow = roost::Sprite::createWithSpriteFrameName(kArrowFrame);
  if (!arrow) return nullptr;
  arrow->setColor(kArrowColor);
  arrow->setOpacity(kArrowOpacity);
  prepareOverlay(arrow, kArrowTag);
  return arrow;
}

// A target at {100, 100} with the string offset puts the arrow at {120, 80}. The arrow is still
// hidden when added, and the action fades it in before the swinging starts.
void TutorialPresentationLayer::addArrow(Vec2 target, Vec2 offset, float rotation, Vec2 swing) {
  roost::Sprite* arrow = getArrow();
  if (!arrow) return;
  arrow->setRotation(rotation);
  arrow->setPosition(target + offset);
  addChild(arrow);
  arrow->runAction(util::fadeInThenMoveBackAndForth(arrow, swing));
}

void TutorialPresentationLayer::pointToString(int index) {
  addArrow(gameLayer_->getString()->birdPositionAtIndex(index), kStringArrowOffset,
           kStringArrowRotation, kStringArrowSwing);
}

void TutorialPresentationLayer::pointToClock() {
  addArrow(gameLayer_->getClock()->getPosition(), kStringArrowOffset, kStringArrowRotation,
           kStringArrowSwing);
}

void TutorialPresentationLayer::pointToOmniEgg() {
  addArrow(positionForOmniEgg(), kStringArrowOffset, kStringArrowRotation, kStringArrowSwing);
}

Vec2 TutorialPresentationLayer::positionForOmniEgg() const {
  // The omni egg's place is fixed at bird index 1, so the string has to be laid to match.
  return gameLayer_->getString()->birdPositionAtIndex(1);
}

void TutorialPresentationLayer::pointToItem(roost::MenuItem* item) {
  if (!item) return;
  addArrow(positionForItem(item), kItemArrowOffset, kItemArrowRotation, kItemArrowSwing);
}

// The result is in world space but is used as a position in this layer, so the two agree only
// while this layer is neither moved nor scaled. Without an item it is {0, 0}.
Vec2 TutorialPresentationLayer::positionForItem(const roost::MenuItem* item) const {
  return item ? item->convertToWorldSpace(item->getAnchorPointInPoints()) : Vec2();
}

// Both holes belong to one mask, so neither is darkened by a second one. The bird at index 0 gets
// the large hole, any other the small one.
void TutorialPresentationLayer::pointToItemAndBirdAtIndex(roost::MenuItem* item, int index) {
  const Vec2 itemPoint = positionForItem(item);
  const Vec2 birdPoint = gameLayer_->getString()->birdPositionAtIndex(index);
  const float birdRadius = index == 0 ? kLargeHoleRadius : kSmallHoleRadius;
  showMask([itemPoint, birdPoint, birdRadius](MaskLayer* mask) {
    scratchOffCircle(mask, itemPoint, kLargeHoleRadius);
    scratchOffCircle(mask, birdPoint, birdRadius);
  });
  pointToItem(item);
  pointToString(index);
}

// --- Masks

MaskLayer* TutorialPresentationLayer::maskWithBlock(const MaskBlock& block) const {
  MaskLayer* mask = MaskLayer::create(kMaskColor);
  if (!mask) return nullptr;
  mask->setTag(kMaskTag);
  mask->begin();
  if (block) block(mask);
  mask->end();
  return mask;
}

MaskLayer* TutorialPresentationLayer::showMask(const MaskBlock& block) {
  MaskLayer* mask = maskWithBlock(block);
  if (mask) addFadingIn(mask, kMaskFadeIn);
  return mask;
}

void TutorialPresentationLayer::scratchOffCircle(MaskLayer* mask, Vec2 point, float radius) {
  if (!mask) return;
  roost::Sprite* circle = roost::Sprite::create(kMaskCirclePicture);
  const float width = circle ? circle->getContentSize().width : 0;
  if (width <= 0) {
    roost::logWarning("tutorial mask: no picture %s, the hole is left out", kMaskCirclePicture);
    return;
  }
  circle->setPosition(point);
  // Scales the picture so that its width becomes the diameter: a radius of 24 and a picture 64
  // wide give 48 / 64 = 0.75. The width was checked above, so this never divides by zero.
  circle->setScale(2 * radius / width);
  mask->scratchOff(circle);
}

// The holes are the rectangles of the birds now on the cells, so a cell without a bird stays dark,
// and a null path darkens everything. Birds that move later do not move the holes.
MaskLayer* TutorialPresentationLayer::maskWithScratchOffPath(const roost::Array* path) const {
  const GOBoard* board = gameLayer_->getBoard();
  return maskWithBlock([board, path](MaskLayer* mask) {
    if (!path) return;
    for (roost::Object* element : *path) {
      const auto* cell = dynamic_cast<const Index2i*>(element);
      const GOBird* bird = cell ? board->birdAtIndex(cell) : nullptr;
      if (bird) mask->scratchOff(bird->getRect());
    }
  });
}

void TutorialPresentationLayer::addFadingIn(roost::Node* node, float duration) {
  // Hidden before it is added, so that it cannot show at full strength before the fade begins.
  node->setVisible(false);
  addChild(node);
  node->runAction(util::fadeIn(node, duration));
}

// --- Fingers

void TutorialPresentationLayer::slideFinger(ObjectArray* path) {
  // The path has to be set first, because addSlidingFinger reads its cells from the member. The
  // call is virtual, so a derived layer learns of the new slide here too.
  setEnabledTouchPath(path);
  addSlidingFinger();
  if (MaskLayer* mask = maskWithScratchOffPath(path)) addFadingIn(mask, kMaskFadeIn);
}

void TutorialPresentationLayer::addSlidingFinger() {
  roost::Sprite* finger = roost::Sprite::createWithSpriteFrameName(kFingerFrame);
  if (!finger) return;
  // With the anchor at the fingertip, setting the position puts the tip, not the picture's middle,
  // on a cell.
  finger->setAnchorPoint(kSlidingFingerTip);
  // On the first cell from the start, before its round's first frame.
  if (enabledTouchPath_ && !enabledTouchPath_->empty()) {
    finger->setPosition(
        cellPosition(dynamic_cast<const Index2i*>(enabledTouchPath_->objectAtIndex(0))));
  }
  prepareOverlay(finger, kFingerTag);
  addChild(finger);
  // The cells are turned into points once, when the action is built, so a running finger does not
  // follow a later change of the path.
  finger->runAction(util::actionWithRepeat(moveAlongEnabledTouchPath(finger), -1));
}

// The path is cleared at once, while the finger, mask and lights are still fading out. The finger
// can finish its moves because it holds points, not the path.
void TutorialPresentationLayer::stopSlideFinger() {
  removeChildrenByTag(kFingerTag);
  removeChildrenByTag(kMaskTag);
  removeChildrenByTag(kCellLightTag);
  setEnabledTouchPath(nullptr);
}

// Needs the path that slideFinger set, and does nothing without one. The mask is left alone, since
// its holes still fit the same cells.
void TutorialPresentationLayer::showSlideAgain() {
  if (!enabledTouchPath_ || enabledTouchPath_->empty()) return;
  // At once, not faded: the new finger and lights take their places now.
  std::vector<roost::Node*> leaving;
  // Nodes are gathered first and removed afterwards, because removing one changes the child list
  // being walked.
  for (roost::Object* child : *getChildren()) {
    auto* node = static_cast<roost::Node*>(child);
    if (node->getTag() == kFingerTag || node->getTag() == kCellLightTag) leaving.push_back(node);
  }
  for (roost::Node* node : leaving) node->removeFromParent();
  for (size_t i = 0; i < enabledTouchPath_->count(); ++i) {
    const auto* cell = dynamic_cast<const Index2i*>(enabledTouchPath_->objectAtIndex(i));
    if (cell) addCellLight(cell, i == 0 ? kFirstCellPulses : 0);
  }
  addSlidingFinger();
}

void TutorialPresentationLayer::addCellLight(const Index2i* cell, int pulses) {
  roost::Sprite* light = roost::Sprite::create(kMaskCirclePicture);
  const float width = light ? light->getContentSize().width : 0;
  if (width <= 0) return;
  const float scale = kCellLightSize * gameLayer_->getBoard()->getCellSize() / width;
  light->setScale(scale);
  light->setColor(kCellLightColor);
  light->setOpacity(kCellLightOpacity);
  light->setPosition(cellPosition(cell));
  prepareOverlay(light, kCellLightTag);
  // prepareOverlay hides the node, and no fade-in follows here, so the light has to be made
  // visible again.
  light->setVisible(true);
  addChild(light);
  const Vec2 travel{kShakeTravel, 0};
  // The moves of +5, -10, +10 and -5 add up to zero, so the light ends the shake centred on its
  // cell.
  std::vector<roost::FiniteTimeAction*> steps = {
      roost::MoveBy::create(kShakeMove, travel), roost::MoveBy::create(kShakeMove, travel * -2),
      roost::MoveBy::create(kShakeMove, travel * 2), roost::MoveBy::create(kShakeMove, -travel)};
  for (int i = 0; i < pulses; ++i) {
    // Both targets are absolute scales, so each pulse returns to the fitted size and nothing
    // builds up over several pulses.
    steps.push_back(roost::ScaleTo::create(kCellLightPulse, kCellLightPulseScale * scale));
    steps.push_back(roost::ScaleTo::create(kCellLightPulse, scale));
  }
  steps.push_back(util::fadeOut(light, kCellLightFade));
  steps.push_back(CallBlock::create([light] { light->removeFromParent(); }));
  light->runAction(roost::Sequence::create(steps));
}

// One round of the finger. A path that is not kSlideLength long is reported, but the result of the
// check is not used here: the round is built from the cells there are.
roost::FiniteTimeAction* TutorialPresentationLayer::moveAlongEnabledTouchPath(roost::Node* node) {
  const size_t cells = enabledTouchPath_ ? enabledTouchPath_->count() : 0;
  ROOST_CHECK(cells == kSlideLength, kSource, "moveAlongEnabledTouchPath");
  std::vector<Vec2> points;
  for (size_t i = 0; i < cells; ++i) {
    if (const auto* cell = dynamic_cast<const Index2i*>(enabledTouchPath_->objectAtIndex(i))) {
      points.push_back(cellPosition(cell));
    }
  }
  std::vector<roost::FiniteTimeAction*> steps;
  if (!points.empty()) {
    const Vec2 start = points.front();
    // The last move leaves the finger on the final cell, so each round first puts it back, while
    // it is still invisible.
    steps.push_back(CallBlock::create([node, start] { node->setPosition(start); }));
    steps.push_back(util::fadeIn(node, kFingerFade));
    for (size_t i = 1; i < points.size(); ++i) {
      steps.push_back(roost::MoveTo::create(kFingerStep, points[i]));
    }
    steps.push_back(util::fadeOut(node, kFingerFade));
  }
  // The rest also keeps a round of a slide without cells from taking no time.
  steps.push_back(roost::DelayTime::create(kFingerRest));
  return roost::Sequence::create(steps);
}

// Without a delay on top, the fade, press and fade take 0.9 s and the item is activated 0.1 s
// later, at 1.0 s. `delay` counts from there: with 2 s, the finger is removed and `then` runs at
// 3.0 s.
void TutorialPresentationLayer::touchItem(roost::MenuItem* item, Callback then, float delay) {
  // Holds the item until the delayed activation has run, even if it leaves its parent meanwhile.
  const roost::RefPtr<roost::MenuItem> tapped(item);
  auto activate = [tapped] {
    if (tapped) tapped->activate();
  };
  auto finish = [this, then] {
    removeChildrenByTag(kFingerTag);
    if (then) then();
  };
  // Without a finger picture this layer runs the sequence, with a plain wait of the same 0.9 s, so
  // the item is still activated and the script goes on.
  roost::Node* runner = this;
  roost::FiniteTimeAction* press = roost::DelayTime::create(2 * kFingerFade + kTapPress);
  if (roost::Sprite* finger = roost::Sprite::createWithSpriteFrameName(kFingerFrame)) {
    finger->setFlipX(true);
    finger->setAnchorPoint(kTappingFingerTip);
    finger->setPosition(positionForItem(item) - kTapTravel);
    prepareOverlay(finger, kFingerTag);
    addChild(finger);
    press = roost::Sequence::create({util::fadeIn(finger, kFingerFade),
                                     roost::MoveBy::create(kTapPress, kTapTravel),
                                     util::fadeOut(finger, kFingerFade)});
    runner = finger;
  }
  runner->runAction(
      roost::Sequence::create({press, util::actionWithDelay(activate, kTapToActivation),
                               util::actionWithDelay(finish, delay)}));
}

// --- Emphasis

roost::FiniteTimeAction* TutorialPresentationLayer::emphasizePath(const roost::Array* path,
                                                                  float duration, int times) {
  // Nothing happens until the returned action runs, so the cells are kept in an array of their
  // own; the birds on them are looked up only then.
  const roost::RefPtr<ObjectArray> cells(ObjectArray::create(path));
  const float third = duration / 3;
  auto start = [this, cells, third, duration, times] {
    if (MaskLayer* mask = maskWithScratchOffPath(cells.get())) {
      mask->setVisible(false);
      addChild(mask);
      // Fade in, hold and fade out take a third each: 0.5 s apiece for a duration of 1.5 s.
      mask->runAction(roost::Sequence::create(
          {util::fadeIn(mask, third), util::actionWithDelay(util::fadeOut(mask, third), third),
           CallBlock::create([mask] { mask->removeFromParent(); })}));
    }
    // Leaves the mask alone without pulses, and keeps the division below from using zero.
    if (times <= 0) return;
    const GOBoard* board = gameLayer_->getBoard();
    // Each pulse has two halves, so that all pulses together fill the duration: 1.5 s and 3 times
    // give 0.25 s a half.
    const float half = duration / (2.0f * static_cast<float>(times));
    for (roost::Object* element : *cells) {
      const auto* cell = dynamic_cast<const Index2i*>(element);
      const GOBird* bird = cell ? board->birdAtIndex(cell) : nullptr;
      if (bird && bird->getSprite()) {
        bird->getSprite()->runAction(util::pulse(half, kEmphasisScale, 1, times));
      }
    }
  };
  // The call only starts actions on other nodes and takes no time itself; the delay makes a
  // sequence wait until the emphasis is over.
  return roost::Sequence::create(
      {CallBlock::create(std::move(start)), roost::DelayTime::create(duration)});
}

// Removal is not immediate: the nodes stay children, with their tag, until their fade of
// kRemovalDuration ends. Code that needs the place free at once has to remove them directly, as
// showSlideAgain does.
void TutorialPresentationLayer::removeChildrenByTag(int tag) {
  std::vector<roost::Node*> leaving;
  for (roost::Object* child : *getChildren()) {
    auto* node = static_cast<roost::Node*>(child);
    if (node->getTag() == tag) leaving.push_back(node);
  }
  for (roost::Node* node : leaving) {
    node->runAction(util::actionWithCompletion(util::fadeOut(node, kRemovalDuration),
                                               [node] { node->removeFromParent(); }));
  }
}

const roost::Array* TutorialPresentationLayer::getItemArray() const {
  const GOItemBar* bar = gameLayer_->getItemBar();
  return bar ? bar->getItemArray() : nullptr;
}

// Without an item bar the count is 0, so every index fails the check and gives null, which
// positionForItem, pointToItem and touchItem accept.
roost::MenuItem* TutorialPresentationLayer::itemForIndex(int index) const {
  const roost::Array* items = getItemArray();
  const int count = items ? static_cast<int>(items->count()) : 0;
  if (!ROOST_CHECK(index >= 0 && index < count, kSource, "itemForIndex")) return nullptr;
  return dynamic_cast<roost::MenuItem*>(items->objectAtIndex(static_cast<size_t>(index)));
}

// --- Helpers

void TutorialPresentationLayer::prepareOverlay(roost::Node* node, int tag) {
  node->setZOrder(kOverlayZOrder);
  node->setTag(tag);
  node->setVisible(false);
}

Vec2 TutorialPresentationLayer::cellPosition(const Index2i* cell) const {
  return cell ? gameLayer_->getBoard()->birdPositionAtIndex(cell) : Vec2();
}
