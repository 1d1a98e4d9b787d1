/*
 * Plays a scripted tutorial round on top of a real play layer: a fixed board, fixed strings, two
 * prescribed slides, three item demonstrations and a closing panel. Each step brings in a panel
 * whose action sequence ends by starting the next step, except where the script waits for the
 * player or for the scorer. slideCompleted picks up after a slide and scorerDidFinishScoring after
 * a scoring; each chooses what follows from its own counter, so the steps have to run in their
 * written order. Touches and keys pass the same test against the enabled path and share the play
 * layer's sliding path, one input at a time. Once finished_ is set, a touch, Space or Enter starts
 * the game scene.
 */
#include "TutorialLayer.h"

#include <vector>

#include "ActionUtil.h"
#include "CallBlock.h"
#include "Color.h"
#include "EliminationMode.h"
#include "FakeInventory.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOClock.h"
#include "GOItemStopWatch.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameManager.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Index2i.h"
#include "Localization.h"
#include "MaskLayer.h"
#include "ObjectArray.h"
#include "PauseLayer.h"
#include "RoundedRectangle.h"
#include "SlidingPath.h"
#include "Tutorial.h"
#include "engine/actions/Actions.h"
#include "engine/base/Assert.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"

using roost::Vec2;

namespace {

constexpr const char* kSource = "Classes/TutorialLayer";

struct CellColor {
  int x;
  int y;
  Color color;
};

// The fixed content. Slide A with the first string completes one group of six
// orange birds; slide B with the second lays the omni bird at (4, 2), where it
// completes a group of six blue birds and one of six green birds at once.
// The items are shown on the third, of plain colours only: each egg must have
// the bird its arrow shows to turn. Each string replaces the one that the
// sliding path deals from the random source at the end of a slide, so every
// run of the tutorial shows the same.
using StringColors = Color[GameLayer::kStringLength];
const StringColors kFirstString = {COLOR_ORANGE, COLOR_BLUE, COLOR_ORANGE, COLOR_BLUE};
const StringColors kSecondString = {COLOR_BLUE, COLOR_OMNI, COLOR_GREEN, COLOR_GREEN};
const StringColors kItemsString = {COLOR_ORANGE, COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE};
// These cells, the strings and the two slides depend on each other: moving one bird changes the
// groups that steps 3 and 7 expect to find.
const CellColor kBoard[] = {
    {1, 4, COLOR_ORANGE}, {2, 3, COLOR_ORANGE}, {3, 4, COLOR_ORANGE},
    {2, 2, COLOR_BLUE},   {2, 1, COLOR_BLUE},   {4, 2, COLOR_ORANGE},
    {4, 1, COLOR_GREEN},  {4, 0, COLOR_GREEN},  {5, 0, COLOR_GREEN},
};
// Cell i takes colour i of kFirstString, so orange lands on (4, 3) and (3, 2) and joins the preset
// (1, 4), (2, 3), (3, 4) and (4, 2) to make six. The blue birds at (3, 3) and (3, 1) stay behind
// for slide B.
const int kSlideA[][2] = {{4, 3}, {3, 3}, {3, 2}, {3, 1}};
// Starts on (3, 2) and (4, 2), which the orange group must have freed first. Blue is then (2, 2),
// (2, 1), (3, 3), (3, 1), (3, 2) plus the omni bird; green is (4, 1), (4, 0), (5, 0), (5, 2), (5,
// 1) plus the same omni bird.
const int kSlideB[][2] = {{3, 2}, {4, 2}, {5, 2}, {5, 1}};

// Panels: the introduction and the last panel, the steps (upper cell for
// steps 1 to 3, lower for the rest), the items' introduction.
constexpr uint8_t kIntroOpacity = 230;
constexpr uint8_t kItemsIntroOpacity = 210;
const int kUpperStepCell[] = {3, 5};
const int kLowerStepCell[] = {3, 4};
constexpr int kFinishCell = 3;
// Seconds a step's panel waits before its entrance. With kEntrance, a step's first beat starts
// counting 1.3 s after bringIn.
constexpr float kStepWait = 1;
constexpr float kItemPanelWait = 0.3f;
constexpr float kEntrance = 0.3f;

constexpr float kIntroMoveIn = 1.2f;
constexpr float kIntroMoveOut = 0.3f;
constexpr float kItemsIntroWait = 1;
constexpr float kItemsIntroMoveIn = 0.9f;
constexpr float kFinishWait = 1;
constexpr float kFinishMoveIn = 0.6f;
constexpr float kFinishShrink = 0.3f;
constexpr float kFinishGrow = 0.7f;
constexpr float kFinishScale = 0.97f;

// The demonstrations fetch their items from itemForIndex by these numbers, so they must agree with
// the order in which it counts.
constexpr int kStopWatchIndex = 0;
constexpr int kCutTailIndex = 1;
constexpr int kOmniEggIndex = 2;
// The cut tail goes for the last bird of the full string, then the one before.
constexpr int kFirstTail = 3;
constexpr int kSecondTail = 2;

// Without animation: the string shows the colours at once.
void showString(GOString* string, const StringColors& colors) {
  for (int i = 0; i < GameLayer::kStringLength; ++i) string->setColor(colors[i], i, false);
}

// The parameter type fixes the length at four cells, one for each colour of a string; a table of
// another length does not compile.
ObjectArray* slide(const int (&cells)[4][2]) {
  ObjectArray* path = ObjectArray::create();
  for (const auto& cell : cells) path->addObject(Index2i::create(cell[0], cell[1]));
  return path;
}

}  // namespace

TutorialLayer* TutorialLayer::create() {
  auto* layer = new TutorialLayer();
  return roost::finishCreate(layer, layer->init());
}

TutorialLayer::~TutorialLayer() {
  // The play layer's children may outlive this layer in someone else's hands;
  // none may call back.
  GameLayer* play = getGameLayer();
  if (!play) return;
  // The rules set in init hold a bare pointer to this layer, so they have to go before the layer
  // does.
  play->setKeyPathRules({});
  if (play->getScorer()) play->getScorer()->setDelegate(nullptr);
  if (const roost::Array* items = getItemArray()) {
    for (roost::Object* object : *items) {
      if (auto* item = dynamic_cast<GOItem*>(object)) item->setDelegate(nullptr);
    }
  }
}

bool TutorialLayer::init() {
  // Set on the way in rather than in finishTutorial, so it also holds for a player who leaves
  // halfway.
  globals::gameSetting()->setTutored(true);
  // Directly: the accessor answers the fake inventory only once the flag is
  // set, and a reset must never reach the player's own.
  globals::fakeInventory()->reset();
  // Everything below uses the play layer without a null check, so a failed base init has to end
  // here.
  if (!TutorialPresentationLayer::init()) return false;
  GameLayer* play = getGameLayer();
  play->setShowReadyGo(false);
  // The scorer's report moves the script on from step 3 to step 4 and from step 7 to the items.
  // Without this delegate the tutorial would stop after the first scoring.
  play->getScorer()->setDelegate(this);
  if (const roost::Array* items = getItemArray()) {
    for (roost::Object* object : *items) {
      if (auto* item = dynamic_cast<GOItem*>(object)) item->setDelegate(this);
    }
  }
  // The play layer's own touch handling would accept slides outside the script; this layer takes
  // the touches instead. The clock stands still until a step turns it on with enablePlayClock.
  play->enableTouch(false);
  play->enableClock(false);
  // Drawing by keys follows the rules of drawing by touch: offerCell judges each cell and a valid
  // path counts as a completed slide, as in touchBegan, touchMoved and touchEnded.
  play->setKeyPathRules({[this](const Index2i* cell, bool first) { return offerCell(cell, first); },
                         [this] {
                           if (getGameLayer()->getSlidingPath()->valid()) slideCompleted();
                         }});
  initString();
  initButtons();
  if (!pauseButton_) return false;
  // Has to come before introSteps, which asks for its first panel by text key straight away.
  setTutorial(Tutorial::create(util::localizedFile(Tutorial::kTextsFile)));
  enableTouch(true);
  pathsDone_ = 0;
  scoringsDone_ = 0;
  finished_ = false;
  // Last, because without an introduction panel this lays out the board and begins step 1 at once,
  // still inside init. The string, the texts and the counters must be ready by then.
  introSteps();
  return true;
}

// --- Fixed content

void TutorialLayer::initBoard() {
  // Runs when the introduction panel has left, not in init, so the preset birds come with step 1.
  GOBoard* board = getGameLayer()->getBoard();
  for (const CellColor& cell : kBoard) {
    board->setColor(cell.color, Index2i::create(cell.x, cell.y), true);
  }
}

void TutorialLayer::initString() {
  showString(getGameLayer()->getString(), kFirstString);
}

void TutorialLayer::initStringWithOmniEgg() {
  showString(getGameLayer()->getString(), kSecondString);
}

void TutorialLayer::initStringForItems() {
  showString(getGameLayer()->getString(), kItemsString);
}

// --- Input

void TutorialLayer::initButtons() {
  // Hides the play layer's pause button and puts one in its place that pauses this layer. If the
  // new button cannot be made, pauseButton_ stays null and init fails.
  GOButton* playPause = getGameLayer()->getPauseButton();
  pauseButton_ =
      GOButton::create(kPauseButtonFrame, [this](GOButton* button) { pressPause(button); });
  if (!pauseButton_) return;
  Vec2 position{41, 34};
  if (playPause) {
    playPause->setVisible(false);
    // The two buttons have different parents, so the position goes through world space. The
    // fallback (41, 34) serves a play layer without a pause button.
    position = playPause->getParent()->convertToWorldSpace(playPause->getPosition());
  }
  pauseButton_->setPosition(position);
  roost::Menu* menu = roost::Menu::create({pauseButton_});
  menu->setPosition(0, 0);
  addChild(menu, kOverlayZOrder);
}

void TutorialLayer::pressPause(GOButton* button) {
  // The back key goes off with the button: during the pulse it would open a
  // pause layer of its own, and the pulse's end a second one.
  enableTouch(false);
  button->runActiveBlock([this] {
    // Something else may have paused the layer while the button was pulsing; a second pause layer
    // must not open then.
    if (paused_) return;
    PauseLayer::openOver(this);
  });
}

void TutorialLayer::keyBackClicked() {
  enableTouch(false);
  PauseLayer::openOver(this);
}

void TutorialLayer::keyPressed(const roost::KeyEvent& key) {
  using roost::KeyCode;
  // After the finish Space and Enter start the game and other keys are swallowed, so none reaches
  // the board.
  if (finished_) {
    if (key.code == KeyCode::Space || key.code == KeyCode::Enter) {
      globals::gameManager()->runScene(SCENE_GAME);
    }
    return;
  }
  if (key.isCharacter('p')) {
    keyBackClicked();
    return;
  }
  // While a finger draws, the board gets no keys, since both would extend the same sliding path.
  // touchBegan holds the other half of this rule by refusing touches during drawing by keys.
  if (!drawingTouch_) getGameLayer()->boardKeyPressed(key);
}

// Also puts the key cursor on the first cell of the slide, the one cell where slideAccepts lets a
// slide begin. A null or empty path leaves the cursor where it is.
void TutorialLayer::setEnabledTouchPath(ObjectArray* path) {
  TutorialPresentationLayer::setEnabledTouchPath(path);
  GameLayer* play = getGameLayer();
  if (play && path && !path->empty()) {
    play->placeCursor(dynamic_cast<const Index2i*>(path->objectAtIndex(0)));
  }
}

// Touches, keys and the pause button are switched together, so that no way in stays open while a
// pause layer is being opened.
void TutorialLayer::enableTouch(bool on) {
  setTouchEnabled(on);
  setKeypadEnabled(on);
  if (pauseButton_) pauseButton_->setIsTouchEnabled(on);
}

// Takes the layer off the stage through onExit without removing it from its parent; resume brings
// it back through onEnter. The guards on paused_ keep the two calls paired when either method is
// called twice.
void TutorialLayer::pause() {
  if (paused_) return;
  paused_ = true;
  enableTouch(false);
  onExit();
}

void TutorialLayer::resume() {
  if (!paused_) return;
  paused_ = false;
  onEnter();
  enableTouch(true);
}

void TutorialLayer::registerWithTouchDispatcher() {
  roost::Director::current()->getTouchDispatcher().addTargetedDelegate(this, 0, false);
}

bool TutorialLayer::touchBegan(roost::Touch* touch) {
  if (finished_) {
    globals::gameManager()->runScene(SCENE_GAME);
    return true;
  }
  // One drawing at a time: a second finger is turned away, and so is a touch while the keys are
  // drawing.
  if (drawingTouch_ || getGameLayer()->isDrawingByKeys()) return false;
  Index2i* cell = getGameLayer()->getBoard()->birdIndexFromTouch(touch);
  if (!offerCell(cell, true)) return false;
  drawingTouch_ = touch;
  getGameLayer()->getSlidingPath()->tryColorIndex(cell);
  return true;
}

void TutorialLayer::touchMoved(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  Index2i* cell = getGameLayer()->getBoard()->birdIndexFromTouch(touch);
  // Uses slideAccepts rather than offerCell because the slide has already begun; cells off the
  // path are passed over and the drawing goes on.
  if (cell && slideAccepts(cell, false)) getGameLayer()->getSlidingPath()->tryColorIndex(cell);
}

void TutorialLayer::touchEnded(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  // Cleared whether or not the path is valid, so after a slide that is too short the player can
  // begin again. The script stays at its step until a valid slide comes.
  drawingTouch_ = nullptr;
  if (getGameLayer()->getSlidingPath()->valid()) slideCompleted();
}

void TutorialLayer::touchCancelled(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  drawingTouch_ = nullptr;
  // A cancelled touch drops the path and does not count as a slide, even if the path was already
  // valid.
  getGameLayer()->getSlidingPath()->cancelSliding();
}

void TutorialLayer::touchInputDidStop() {
  if (drawingTouch_) touchCancelled(drawingTouch_.get());
  if (GameLayer* play = getGameLayer()) play->cancelDrawingByKeys();
}

// The first cell must be the start of the enabled path; later ones may be any cell on it. For
// slide A that means (4, 3) first, then (3, 3), (3, 2) or (3, 1) as far as this test goes: it does
// not check their order. A missing cell or path is refused.
bool TutorialLayer::slideAccepts(const Index2i* cell, bool first) const {
  const ObjectArray* path = getEnabledTouchPath();
  if (!cell || !path || path->count() == 0) return false;
  return first ? cell->isEqual(path->objectAtIndex(0)) : path->containsObject(cell);
}

// A start on the path but not at its beginning, such as (3, 3) in slide A, is refused and the
// slide is shown again. A start off the path is refused without a hint.
bool TutorialLayer::offerCell(const Index2i* cell, bool first) {
  if (slideAccepts(cell, first)) return true;
  const ObjectArray* path = getEnabledTouchPath();
  if (first && cell && path && path->containsObject(cell)) showSlideAgain();
  return false;
}

// Reached from both touches and keys. The first slide leads to step 2 and the second to step 7,
// each time replacing the string before the next step refers to it; a later call only raises the
// counter.
void TutorialLayer::slideCompleted() {
  ++pathsDone_;
  if (pathsDone_ == 1) {
    removeChildrenByTag(kPanelTag);
    stopSlideFinger();
    initStringWithOmniEgg();
    step2();
  } else if (pathsDone_ == 2) {
    removeChildrenByTag(kPanelTag);
    stopSlideFinger();
    initStringForItems();
    step7();
  }
}

// --- Delegates

void TutorialLayer::scorerDidFinishScoring(GOScorer* /*scorer*/) {
  // The first report comes from step 3 and the second from step 7. Step 7's panel is removed here
  // because that step passes no block to do it; step 3 has already removed its own.
  ++scoringsDone_;
  if (scoringsDone_ == 1) {
    step4();
  } else if (scoringsDone_ == 2) {
    removeChildrenByTag(kPanelTag);
    introItems();
  }
}

void TutorialLayer::itemWillStart(GOItem* item) {
  if (auto* stopWatch = dynamic_cast<GOItemStopWatch*>(item)) {
    getGameLayer()->setWorkingStopWatch(stopWatch);
  }
}

void TutorialLayer::itemDidFinish(GOItem* item) {
  // The same type test as in itemWillStart, so the end of another item does not clear a stop watch
  // that is still working.
  if (dynamic_cast<GOItemStopWatch*>(item)) getGameLayer()->setWorkingStopWatch(nullptr);
}

// --- Script helpers

roost::FiniteTimeAction* TutorialLayer::beats(std::initializer_list<Beat> beats) {
  // Each delay counts from the beat before it, not from the start. Step 4's delays of 0, 2.5 and
  // 1.5 therefore reset the clock at 2.5 s and clear the panel at 4 s.
  std::vector<roost::FiniteTimeAction*> steps;
  for (const Beat& beat : beats) steps.push_back(util::actionWithDelay(beat.call, beat.after));
  return roost::Sequence::create(steps);
}

// With a panel, `then` is part of the panel's own action sequence and follows the wait and the
// entrance. Without one it runs on this layer at once.
void TutorialLayer::bringIn(RoundedRectangle* panel, float wait, roost::FiniteTimeAction* then) {
  if (!panel) {
    // Without its panel the step still runs, so the script never stops.
    runAction(then);
    return;
  }
  addChild(panel);
  panel->runAction(roost::Sequence::create(
      {roost::DelayTime::create(wait), util::scaleFadeIn(panel, kEntrance), then}));
}

RoundedRectangle* TutorialLayer::scriptPanel(const std::string& key, roost::Color3B color,
                                             uint8_t opacity, Vec2 position, int tag) {
  // Stays hidden until its entrance, so it does not stand in its final place during the wait
  // before it. Callers must handle null, which means there is no panel for the key.
  RoundedRectangle* panel = hudForKey(key, color, opacity);
  if (!panel) return nullptr;
  panel->setPosition(position);
  panel->setZOrder(kOverlayZOrder);
  panel->setTag(tag);
  panel->setVisible(false);
  return panel;
}

void TutorialLayer::removeChildrenByTags(std::initializer_list<int> tags) {
  for (int tag : tags) removeChildrenByTag(tag);
}

RoundedRectangle* TutorialLayer::stepPanel(const char* key, const int (&cell)[2]) {
  const roost::RefPtr<Index2i> index(Index2i::create(cell[0], cell[1]));
  return stepIntroForKey(key, index.get());
}

void TutorialLayer::showClock() {
  const Vec2 clock = getGameLayer()->getClock()->getPosition();
  showMask([clock](MaskLayer* mask) { scratchOffCircle(mask, clock, kLargeHoleRadius); });
  pointToClock();
}

void TutorialLayer::enablePlayClock(bool on) {
  getGameLayer()->enableClock(on);
}

roost::FiniteTimeAction* TutorialLayer::emphasisThenScoring(int expected, float duration, int times,
                                                            float pause, Callback then) {
  // Found now but scored by a block that runs after the emphasis, so the reference is kept, here
  // and in that block's capture.
  const roost::RefPtr<ObjectArray> paths(getGameLayer()->getEliminationMode()->eliminationPaths());
  const int found = paths ? static_cast<int>(paths->count()) : 0;
  // A different number means that board, strings and slides no longer fit together. The rest goes
  // by the number found: with no groups the sequence is just the pause and the scoring, whose
  // report still moves the script on.
  ROOST_CHECK(found == expected, kSource, "operator()");
  std::vector<roost::FiniteTimeAction*> steps;
  for (int i = 0; i < found; ++i) {
    const auto* path = dynamic_cast<const roost::Array*>(paths->objectAtIndex(i));
    if (path) steps.push_back(emphasizePath(path, duration, times));
  }
  steps.push_back(roost::DelayTime::create(pause));
  steps.push_back(CallBlock::create([this, paths, then] {
    // First: without groups the scorer is done at once and the next step
    // comes in right away.
    if (then) then();
    getGameLayer()->getScorer()->score(paths.get());
    // After score(), so that the clock stands still for the next steps even if scoring has started
    // it.
    enablePlayClock(false);
  }));
  return roost::Sequence::create(steps);
}

// --- The script

void TutorialLayer::introSteps() {
  const roost::Size window = roost::Director::current()->getWinSize();
  RoundedRectangle* panel = scriptPanel("steps-intro", COLOR3B(COLOR_PURPLE), kIntroOpacity,
                                        {window.width / 2, window.height / 2}, kPanelTag);
  // Shared by both ways out: called directly when there is no panel, otherwise as the last action
  // after the panel has moved in and out.
  auto next = [this] {
    removeChildrenByTag(kPanelTag);
    initBoard();
    step1();
  };
  if (!panel) {
    next();
    return;
  }
  addChild(panel);
  panel->runAction(roost::Sequence::create(
      {roost::EaseBackOut::create(util::moveIn(panel, kIntroMoveIn, MOVE_UP)),
       roost::EaseExponentialIn::create(util::moveOut(panel, kIntroMoveOut, MOVE_LEFT)),
       CallBlock::create(next)}));
}

// Points to the first egg of the string, then 2 s later shows slide A. No beat starts step 2: the
// script now waits for the player, and slideCompleted goes on.
void TutorialLayer::step1() {
  bringIn(stepPanel("step-1", kUpperStepCell), kStepWait,
          beats({{0.1f, [this] { pointToString(0); }}, {2, [this] {
                                                          removeChildrenByTag(kArrowTag);
                                                          slideFinger(slide(kSlideA));
                                                        }}}));
}

void TutorialLayer::step2() {
  bringIn(stepPanel("step-2", kUpperStepCell), kStepWait,
          beats({{0.1f,
                  [this] {
                    showClock();
                    // The clock runs for 3 s while the mask and arrow show it, then stops again
                    // before step 3.
                    enablePlayClock(true);
                  }},
                 {3, [this] {
                    removeChildrenByTags({kPanelTag, kMaskTag, kArrowTag});
                    enablePlayClock(false);
                    step3();
                  }}}));
}

void TutorialLayer::step3() {
  bringIn(
      stepPanel("step-3", kUpperStepCell), kStepWait, CallBlock::create([this] {
        // Runs on the layer instead of the panel, because the block at its end removes the panel.
        // Step 4 follows from the scorer's report.
        runAction(emphasisThenScoring(1, 4.2f, 6, 0, [this] { removeChildrenByTag(kPanelTag); }));
      }));
}

void TutorialLayer::step4() {
  bringIn(stepPanel("step-4", kLowerStepCell), kStepWait,
          beats({{0, [this] { showClock(); }},
                 {2.5f, [this] { getGameLayer()->getClock()->reset(); }},
                 {1.5f, [this] {
                    removeChildrenByTags({kPanelTag, kMaskTag, kArrowTag});
                    step5();
                  }}}));
}

// Relies on slideCompleted having already put kSecondString on show, since the arrow and the
// mask's hole look for the omni egg in the string.
void TutorialLayer::step5() {
  bringIn(
      stepPanel("step-5", kLowerStepCell), kStepWait,
      beats({{0,
              [this] {
                pointToOmniEgg();
                const Vec2 egg = positionForOmniEgg();
                showMask([egg](MaskLayer* mask) { scratchOffCircle(mask, egg, kSmallHoleRadius); });
              }},
             {6, [this] {
                removeChildrenByTags({kPanelTag, kMaskTag, kArrowTag});
                step6();
              }}}));
}

// Like step 1 it ends by showing a slide and waiting; completing slide B leads to step 7.
void TutorialLayer::step6() {
  bringIn(stepPanel("step-6", kLowerStepCell), kStepWait,
          CallBlock::create([this] { slideFinger(slide(kSlideB)); }));
}

void TutorialLayer::step7() {
  bringIn(stepPanel("step-7", kLowerStepCell), kStepWait,
          util::actionWithDelay(
              [this] { runAction(emphasisThenScoring(2, 1.4f, 2, 0.3f, nullptr)); }, 0.5f));
}

void TutorialLayer::introItems() {
  GOBoard* board = getGameLayer()->getBoard();
  RoundedRectangle* panel =
      scriptPanel("items-intro", COLOR3B(COLOR_BLUE), kItemsIntroOpacity,
                  board->birdPositionAtIndex(kLowerStepCell[0], kLowerStepCell[1]), kPanelTag);
  auto next = [this] { introItemStopWatch(); };
  if (!panel) {
    // The delay equals the time the panel would have taken: 1 s wait, 0.9 s move and 2 s to read,
    // 3.9 s in all.
    runAction(util::actionWithDelay(next, kItemsIntroWait + kItemsIntroMoveIn + 2));
    return;
  }
  addChild(panel);
  panel->runAction(roost::Sequence::create(
      {roost::DelayTime::create(kItemsIntroWait),
       roost::EaseBackOut::create(util::moveIn(panel, kItemsIntroMoveIn, MOVE_LEFT)),
       util::actionWithDelay(next, 2)}));
}

// The play clock is started first so that the stop watch has a running clock to act on, and is
// stopped again when the demonstration ends. The mask gets two holes, one for the item and one for
// the clock.
void TutorialLayer::introItemStopWatch() {
  roost::MenuItem* item = itemForIndex(kStopWatchIndex);
  const Vec2 itemPoint = positionForItem(item);
  const Vec2 clock = getGameLayer()->getClock()->getPosition();
  showMask([itemPoint, clock](MaskLayer* mask) {
    scratchOffCircle(mask, itemPoint, kLargeHoleRadius);
    scratchOffCircle(mask, clock, kLargeHoleRadius);
  });
  pointToItem(item);
  pointToClock();
  // The beat that touches the item comes seconds later, so it holds its own reference.
  const roost::RefPtr<roost::MenuItem> tapped(item);
  bringIn(itemIntroForKey("item-stop-watch"), kItemPanelWait,
          beats({{0, [this] { enablePlayClock(true); }},
                 {3, [this, tapped] {
                    touchItem(
                        tapped.get(),
                        [this] {
                          enablePlayClock(false);
                          removeChildrenByTags({kItemPanelTag, kArrowTag, kMaskTag});
                          introItemCutTail();
                        },
                        3);
                  }}}));
}

// Uses one item twice, on the bird at `first` and then at `second`. After 3 s the item is touched;
// then the arrows and mask move to the second bird, and 1 s later it is touched again. The item's
// panel stays through both touches and goes before `then` runs.
void TutorialLayer::introStringItem(int index, const char* key, int first, int second,
                                    Callback then) {
  const roost::RefPtr<roost::MenuItem> item(itemForIndex(index));
  pointToItemAndBirdAtIndex(item.get(), first);
  // Captures by value, as it runs long after this method has returned; the item reference and
  // `then` are copied on into the inner blocks.
  auto secondTap = [this, item, second, then] {
    removeChildrenByTags({kArrowTag, kMaskTag});
    pointToItemAndBirdAtIndex(item.get(), second);
    runAction(util::actionWithDelay(
        [this, item, then] {
          touchItem(
              item.get(),
              [this, then] {
                removeChildrenByTags({kItemPanelTag, kArrowTag, kMaskTag});
                if (then) then();
              },
              1);
        },
        1));
  };
  bringIn(itemIntroForKey(key), kItemPanelWait,
          beats({{3, [this, item, secondTap] { touchItem(item.get(), secondTap, 1); }}}));
}

// The arrow goes to bird 3, then to bird 2, which is the last one after the first cut. In
// kItemsString these are purple and blue.
void TutorialLayer::introItemCutTail() {
  introStringItem(kCutTailIndex, "item-cut-tail", kFirstTail, kSecondTail,
                  [this] { introItemOmniEgg(); });
}

void TutorialLayer::introItemOmniEgg() {
  // Birds 0 and 1, orange and green, lie in front of the two that the cut tail took. The string is
  // not set afresh between the two items, so the indices must avoid those places.
  introStringItem(kOmniEggIndex, "item-omni-egg", 0, 1, [this] {
    // The items' introduction panel has stayed up through all three demonstrations, which clear
    // just their own panel, arrows and mask.
    removeChildrenByTag(kPanelTag);
    finishTutorial();
  });
}

void TutorialLayer::finishTutorial() {
  GOBoard* board = getGameLayer()->getBoard();
  RoundedRectangle* panel =
      scriptPanel("finish", COLOR3B(COLOR_PURPLE), kIntroOpacity,
                  board->birdPositionAtIndex(kFinishCell, kFinishCell), roost::Node::kInvalidTag);
  // Sets finished_ when the panel has arrived, not before, so a touch during its entrance does not
  // start the game. The panel then pulses, 0.3 s down to 0.97 of its size and 0.7 s back.
  auto finish = [this, panel] {
    if (panel) {
      panel->runAction(util::actionWithRepeat(
          roost::Sequence::create({roost::ScaleTo::create(kFinishShrink, kFinishScale),
                                   roost::ScaleTo::create(kFinishGrow, 1)}),
          -1));
    }
    finished_ = true;
  };
  if (!panel) {
    // 1.6 s, when the panel would have been in place, so the game can be started at the same
    // moment without it.
    runAction(util::actionWithDelay(finish, kFinishWait + kFinishMoveIn));
    return;
  }
  addChild(panel);
  panel->runAction(roost::Sequence::create(
      {roost::DelayTime::create(kFinishWait),
       roost::EaseBackOut::create(util::moveIn(panel, kFinishMoveIn, MOVE_UP)),
       CallBlock::create(finish)}));
}
