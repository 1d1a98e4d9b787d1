/*
 * Runs a round as a chain of callbacks. A path drawn by finger or keys reaches layPath, the
 * elimination rule answers the groups to clear, and the scorer takes them; its begin and end
 * callbacks stop the clock and start it afresh. Items, overlays and time-up cut into that loop, so
 * paused_, over_, stringItemWorking_, workingStopWatch_ and movesBeingScored_ together decide when
 * clock and touches may run and what a save holds. init builds the parts in order of dependence,
 * and load may then replace the board, the string, the clock and the score.
 */
#include "GameLayer.h"

#include <algorithm>
#include <vector>

#include "ActionUtil.h"
#include "AdjacencyMode.h"
#include "Arrayi.h"
#include "AudioManager.h"
#include "BatchNodeCache.h"
#include "BladeLayer.h"
#include "Clock.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOItemStopWatch.h"
#include "GOReadyGo.h"
#include "GOReminder.h"
#include "GORoundOver.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameManager.h"
#include "GameState.h"
#include "Globals.h"
#include "Index2i.h"
#include "Localization.h"
#include "Matrixi.h"
#include "MoveChecker.h"
#include "ObjectArray.h"
#include "OmniColorModeDecorator.h"
#include "ParticleSystemCache.h"
#include "PauseLayer.h"
#include "PlayTotals.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "SlidingPath.h"
#include "StoreLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/NodeVisibility.h"
#include "engine/widgets/FocusFrame.h"
#include "engine/widgets/ProgressTimer.h"

// A round is saved and loaded only in the sizes that it is played in.
static_assert(GameLayer::kBoardSize == GameState::kBoardSize &&
                  GameLayer::kStringLength == GameState::kStringLength,
              "the saved round's sizes are the play layer's");
// A saved clock that gives more time than any move does not load.
static_assert(GameLayer::kClassicClockTime <= Clock::kLongestDuration &&
                  GameLayer::kInsaneClockTime <= Clock::kLongestDuration,
              "every move's clock is one that a saved round may hold");

namespace {

// The middle of the indices 0 to 6 on a board of 7; the ready-go banner and the no-room tip are
// both placed over it.
constexpr int kCentreCell = 3;
constexpr float kTipWrapChinese = 6;
constexpr float kTipWrapLatin = 7;

// The items that hold the clock and every touch for their whole run.
bool isStringItem(const GOItem* item) {
  return dynamic_cast<const GOItemCutTail*>(item) || dynamic_cast<const GOItemOmniEgg*>(item);
}

// The cells of each path that a move clears.
std::vector<int> groupSizes(const roost::Array* paths) {
  // Paths of 6 and 7 cells give {6, 7}. No paths give an empty list, and an entry that is not an
  // array counts as 0, so the sizes stay in step with the paths.
  std::vector<int> sizes;
  const size_t count = paths ? paths->count() : 0;
  for (size_t i = 0; i < count; ++i) {
    const auto* path = roost::objectAt<roost::Array>(paths, i);
    sizes.push_back(path ? static_cast<int>(path->count()) : 0);
  }
  return sizes;
}

}  // namespace

GameLayer::GameLayer() : touchDispatcher_(&roost::Director::current()->getTouchDispatcher()) {}

GameLayer* GameLayer::create() {
  auto* layer = new GameLayer();
  return roost::finishCreate(layer, layer->init());
}

GameLayer::~GameLayer() {
  // Children may outlive the layer in someone else's hands; none may call back.
  if (clock_) clock_->setDelegate(nullptr);
  if (scorer_) scorer_->setDelegate(nullptr);
  if (itemBar_ && itemBar_->getItemArray()) {
    for (roost::Object* object : *itemBar_->getItemArray()) {
      if (auto* item = dynamic_cast<GOItem*>(object)) item->setDelegate(nullptr);
    }
  }
  setBoard(nullptr);
  setString(nullptr);
  setSlidingPath(nullptr);
  setEliminationMode(nullptr);
}

bool GameLayer::isGameModeLeisure() {
  return globals::currentGameMode() == GAME_MODE_LEISURE;
}

float GameLayer::getClockTime() {
  return globals::currentGameMode() == GAME_MODE_INSANE ? kInsaneClockTime : kClassicClockTime;
}

// The order of the steps matters: the elimination rule and the reminder take the board, the
// sliding path takes board and string, and the scorer's label room is measured from the clock. A
// part that cannot be made ends the set-up with false.
bool GameLayer::init() {
  if (!roost::Layer::init()) return false;
  roost::Sprite* background = roost::Sprite::create(kBackgroundPicture);
  if (background) {
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background, -2);
  }
  addBatchNodes();
  // The wind lives in its batch node; the pool restarts it.
  ParticleSystemCache::sharedInstance()->particleSystem(kWindEmitter);
  roost::Sprite* title = roost::Sprite::createWithSpriteFrameName(kTitleFrame);
  if (title) {
    title->setPosition(122, 442);
    addChild(title);
  }
  setBoard(GOBoard::create(kBoardSize, kBoardSize));
  if (!board_) return false;
  board_->setPosition(245, 0.5f);
  initEliminationMode();
  addTipBarAndClock();
  // addTipBarAndClock reports no failure itself, so its three parts are tested here, before
  // anything uses them.
  if (!clock_ || !reminder_ || !string_) return false;
  setSlidingPath(SlidingPath::create(board_, string_));
  scorer_ = GOScorer::create(board_);
  if (!scorer_ || !slidingPath_) return false;
  scorer_->setDelegate(this);
  addChild(scorer_);
  scorer_->setPosition(105, 366);
  // The total may grow up to the clock's dial.
  const roost::Rect dial = clock_->getCircle()->boundingBox();
  // The dial's box is relative to the clock, so the clock's x turns its left edge into a layer
  // coordinate, and the scorer's x makes that relative to the scorer. With the clock at 200 and
  // the scorer at 105, a dial starting at -40 would leave 200 - 40 - 105 = 55.
  scorer_->setLabelRoomRight(clock_->getPosition().x + dial.minX() - scorer_->getPosition().x);
  if (!addItemBar() || !addButtons()) return false;
  bladeLayer_ = BladeLayer::create();
  if (!bladeLayer_) return false;
  addChild(bladeLayer_);
  // Comes after the item bar, the buttons and the blade layer, because enableTouch silently skips
  // those that do not exist yet.
  enableTouch(true);
  showReadyGo_ = true;
  return true;
}

void GameLayer::addBatchNodes() {
  // The pooled systems belong to the batch nodes about to be replaced.
  ParticleSystemCache::sharedInstance()->clear();
  BatchNodeCache* batches = BatchNodeCache::sharedInstance();
  if (roost::Node* wind = batches->particleBatchNode(kWindEmitter, true)) addChild(wind, -1);
  if (roost::Node* game = batches->spriteBatchNode(kGameSheet, true)) addChild(game);
  if (roost::Node* store = batches->spriteBatchNode(kStoreSheet, true)) addChild(store);
  if (roost::Node* vanish = batches->particleBatchNode(kVanishEmitter, true)) addChild(vanish);
}

void GameLayer::addTipBarAndClock() {
  roost::SpriteBatchNode* sheet =
      BatchNodeCache::sharedInstance()->spriteBatchNode(kGameSheet, false);
  roost::Sprite* tipBar = roost::Sprite::createWithSpriteFrameName(kTipBarFrame);
  if (sheet && tipBar) {
    tipBar->setAnchorPoint({0, 0});
    tipBar->setPosition(160, 59);
    sheet->addChild(tipBar);
  }
  clock_ = GOClock::create(getClockTime());
  if (clock_) {
    addChild(clock_);
    clock_->setDelegate(this);
    clock_->setPosition(200, 364);
    // In leisure the clock starts out endless, and isTimeUp stays false for as long as that lasts.
    clock_->setInfinity(isGameModeLeisure(), false);
  }
  reminder_ = GOReminder::create(roost::Color4B{255, 0, 0, 90}, board_);
  if (reminder_) addChild(reminder_);
  setString(GOString::create(kStringLength));
  if (string_) string_->setPosition(171, 218);
}

bool GameLayer::addItemBar() {
  // The order here is also that of the number keys: 1 is the stop watch in a timed mode, but the
  // cut tail in leisure, where 3 then finds no item.
  std::vector<GOItem*> made;
  // The stop watch would halt a clock that leisure does not run.
  if (!isGameModeLeisure()) made.push_back(GOItemStopWatch::create(clock_));
  made.push_back(GOItemCutTail::create(string_));
  made.push_back(GOItemOmniEgg::create(string_));
  roost::Array* items = roost::Array::create();
  for (GOItem* item : made) {
    // One item that cannot be made fails the whole bar, and with it init.
    if (!item) return false;
    item->setDelegate(this);
    items->addObject(item);
  }
  itemBar_ = GOItemBar::create(items);
  if (!itemBar_) return false;
  addChild(itemBar_);
  itemBar_->setPosition(763, 239);
  return true;
}

bool GameLayer::addButtons() {
  pauseButton_ = GOButton::create(kPauseButtonFrame, [this](GOButton* button) {
    openOverlayAfterPulse(button, [this] { PauseLayer::openOver(this); });
  });
  storeButton_ = GOButton::create(kStoreButtonFrame, [this](GOButton* button) {
    openOverlayAfterPulse(button, [this] {
      if (StoreLayer* store = StoreLayer::create()) {
        store->setDelegate(this);
      } else {
        // Without a store the round simply goes on.
        restartInput();
      }
    });
  });
  if (!pauseButton_ || !storeButton_) return false;
  pauseButton_->setPosition(41, 34);
  storeButton_->setPosition(762, 34);
  roost::Menu* menu = roost::Menu::create({pauseButton_, storeButton_});
  menu->setPosition(0, 0);
  addChild(menu);
  return true;
}

void GameLayer::openOverlayAfterPulse(GOButton* button, std::function<void()> open) {
  // Input stops before the pulse, so no move can be laid and no second overlay asked for while it
  // runs. Both stay off when open() returns; whatever it shows has to bring them back, or
  // restartInput where nothing came up.
  enableClock(false);
  enableTouch(false);
  button->runActiveBlock([this, button, open = std::move(open)] {
    if (paused_) {
      button->setIsTouchEnabled(true);
      return;
    }
    open();
  });
}

void GameLayer::keyBackClicked() {
  enableClock(false);
  enableTouch(false);
  PauseLayer::openOver(this);
}

bool GameLayer::isDrawingByKeys() const {
  // Whatever empties the path (a pause, a string item, laying it) ends it.
  return keyDrawing_ && slidingPath_ && !slidingPath_->getPath()->empty();
}

void GameLayer::cancelDrawingByKeys() {
  if (isDrawingByKeys()) slidingPath_->cancelSliding();
  // Also after the path went another way (laid, or taken off by a pause):
  // a finger's path that follows is no path of the keys.
  keyDrawing_ = false;
}

// The order of the tests sets the priority: P and the item keys work even while a finger draws,
// the board's keys do not.
void GameLayer::keyPressed(const roost::KeyEvent& key) {
  using roost::KeyCode;
  if (key.isCharacter('p')) {
    keyBackClicked();
    return;
  }
  if (key.code == KeyCode::Character && key.character >= '1' && key.character <= '3') {
    // The digit becomes an index from zero: '1' gives 0 and '3' gives 2. useItemByKey checks it
    // against the items that exist.
    useItemByKey(static_cast<size_t>(key.character - '1'));
    return;
  }
  // The board belongs to the finger while one draws.
  if (drawingTouch_) return;
  boardKeyPressed(key);
}

bool GameLayer::boardKeyPressed(const roost::KeyEvent& key) {
  using roost::KeyCode;
  switch (key.code) {
    case KeyCode::Left:
      moveCursorBy(-1, 0);
      return true;
    case KeyCode::Right:
      moveCursorBy(1, 0);
      return true;
    case KeyCode::Up:
      moveCursorBy(0, 1);
      return true;
    case KeyCode::Down:
      moveCursorBy(0, -1);
      return true;
    case KeyCode::Space:
    case KeyCode::Enter:
      startOrLetGoByKeys();
      return true;
    case KeyCode::Backspace:
      takeBackByKeys();
      return true;
    default:
      return false;
  }
}

void GameLayer::placeCursor(const Index2i* cell) {
  // While the keys draw, the cursor marks the path's end and the next step is counted from there,
  // so it must not be moved from outside.
  if (!cell || isDrawingByKeys() || !board_->getColorMatrix()->isValidIndex(cell)) return;
  cursorX_ = cell->getX();
  cursorY_ = cell->getY();
  if (cursor_) showCursor();
}

void GameLayer::showCursor() {
  if (!cursor_) {
    cursor_ = roost::FocusFrame::create();
    // The ring lies inside the cell, clear of the neighbours' birds.
    const float inset = 2 * (roost::FocusFrame::kBandWidth + roost::FocusFrame::kEdgeWidth);
    // At least 1, so that a cell smaller than the inset cannot give the ring a zero or negative
    // size.
    const float side = std::max(board_->getCellSize() - inset, 1.0f);
    cursor_->setContentSize({side, side});
    cursor_->setAnchorPoint({0.5f, 0.5f});
    addChild(cursor_);
  }
  cursor_->setPosition(board_->birdPositionAtIndex(cursorX_, cursorY_));
}

void GameLayer::moveCursorBy(int dx, int dy) {
  if (!isDrawingByKeys()) {
    // A free cursor stops at the edge: Right in column 6 of 7 stays in column 6.
    cursorX_ = std::clamp(cursorX_ + dx, 0, board_->getWidth() - 1);
    cursorY_ = std::clamp(cursorY_ + dy, 0, board_->getHeight() - 1);
    showCursor();
    return;
  }
  // From the path's end, which the cursor stays on while the keys draw.
  const auto* end = static_cast<const Index2i*>(slidingPath_->getPath()->lastObject());
  const int x = end->getX() + dx;
  const int y = end->getY() + dy;
  // A step off the board is dropped here rather than clamped, since clamping would offer the path
  // its own last cell again.
  if (x < 0 || y < 0 || x >= board_->getWidth() || y >= board_->getHeight()) return;
  offerCellByKeys(Index2i::create(x, y));
}

// The sliding path may grow, shrink or refuse the cell. The cursor is therefore set from the
// path's end afterwards and not from the cell that was offered.
void GameLayer::offerCellByKeys(const Index2i* cell) {
  ObjectArray* path = slidingPath_->getPath();
  if (!keyPathRules_.accepts || keyPathRules_.accepts(cell, path->empty())) {
    slidingPath_->tryColorIndex(cell);
  }
  if (!path->empty()) {
    const auto* end = static_cast<const Index2i*>(path->lastObject());
    cursorX_ = end->getX();
    cursorY_ = end->getY();
  }
  showCursor();
  // The string's current size counts, not kStringLength: a string of 4 is let go at the fourth
  // cell, one shortened to 3 at the third. The test for an empty path keeps a refused first cell
  // from letting go of nothing.
  if (!path->empty() && static_cast<int>(path->count()) >= string_->getSize()) letGoByKeys();
}

void GameLayer::letGoByKeys() {
  // Cleared before the path is handed on, so that whatever laying it or the rules' letGo calls
  // already finds the keys no longer drawing.
  keyDrawing_ = false;
  if (keyPathRules_.letGo) {
    keyPathRules_.letGo();
  } else {
    layPath();
  }
}

void GameLayer::startOrLetGoByKeys() {
  if (isDrawingByKeys()) {
    letGoByKeys();
    showCursor();
    return;
  }
  // If the first cell is refused, the path stays empty and isDrawingByKeys still answers false, so
  // the next Space or Enter simply tries again.
  keyDrawing_ = true;
  offerCellByKeys(Index2i::create(cursorX_, cursorY_));
}

void GameLayer::takeBackByKeys() {
  if (!isDrawingByKeys()) return;
  ObjectArray* path = slidingPath_->getPath();
  // A path of one cell has none before its end to step back onto, so it is cancelled as a whole.
  if (path->count() < 2) {
    cancelDrawingByKeys();
    showCursor();
    return;
  }
  // Onto the cell before the end, as a finger sliding back.
  offerCellByKeys(static_cast<const Index2i*>(path->objectAtIndex(path->count() - 2)));
}

void GameLayer::useItemByKey(size_t index) {
  roost::Array* items = itemBar_ ? itemBar_->getItemArray() : nullptr;
  // The bar's touch flag stands for all input: enableTouch clears it during a pause, a pulse or a
  // string item, and the number keys are then refused just as taps are.
  if (!items || index >= items->count() || !itemBar_->getIsTouchEnabled()) return;
  auto* item = dynamic_cast<GOItem*>(items->objectAtIndex(index));
  // A disabled or hidden item must not be reachable by key when it cannot be tapped.
  if (!item || !item->isEnabled() || !roost::isVisibleWithAncestors(item)) return;
  // Its effect may take the layer down with the scene; the item lives until it returns.
  const roost::RefPtr<GOItem> keep(item);
  item->activate();
}

void GameLayer::setBoard(GOBoard* board) {
  roost::assignRetained(board_, board);
}

void GameLayer::setString(GOString* string) {
  roost::assignRetained(string_, string);
}

void GameLayer::setSlidingPath(SlidingPath* slidingPath) {
  roost::assignRetained(slidingPath_, slidingPath);
}

void GameLayer::setEliminationMode(EliminationMode* eliminationMode) {
  roost::assignRetained(eliminationMode_, eliminationMode);
}

void GameLayer::initEliminationMode() {
  if (!board_) return;
  setEliminationMode(OmniColorModeDecorator::create(
      AdjacencyMode::create(kEliminationThreshold, board_->getColorMatrix())));
}

void GameLayer::enableTouch(bool on) {
  setTouchEnabled(on);
  setKeypadEnabled(on);
  if (bladeLayer_) bladeLayer_->setTouchEnabled(on);
  if (pauseButton_) pauseButton_->setIsTouchEnabled(on);
  if (storeButton_) storeButton_->setIsTouchEnabled(on);
  if (itemBar_) itemBar_->setIsTouchEnabled(on);
}

void GameLayer::enableClock(bool on) {
  // A working stop watch takes the clock's place here. Resuming the clock itself would let it run
  // on while the stop watch is meant to hold it still.
  Pausable* timer = workingStopWatch_;
  if (!timer) timer = clock_;
  if (!timer) return;
  if (on) {
    timer->resume();
  } else {
    timer->pause();
  }
}

bool GameLayer::isTimeUp() const {
  const Clock* clock = clock_ ? clock_->getClock() : nullptr;
  // At or past the duration, since a time step can overshoot it: 15.02 s elapsed of 15 is up as
  // well. An endless clock is never up.
  return clock && !clock_->getInfinity() && clock->getElapse() >= clock->getDuration();
}

void GameLayer::registerWithTouchDispatcher() {
  touchDispatcher_->addTargetedDelegate(this, 0, false);
}

bool GameLayer::touchBegan(roost::Touch* touch) {
  if (drawingTouch_ || isDrawingByKeys()) return false;
  Index2i* cell = board_->birdIndexFromTouch(touch);
  // A touch that lands beside the cells is not claimed, so drawingTouch_ stays free for another
  // finger.
  if (!cell) return false;
  drawingTouch_ = touch;
  // The touch keeps the board even if this cell is not taken, and the cells it moves over later
  // are offered in turn.
  slidingPath_->tryColorIndex(cell);
  return true;
}

void GameLayer::touchMoved(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  // Sliding off the cells leaves the path as it is; the finger may come back and go on.
  if (Index2i* cell = board_->birdIndexFromTouch(touch)) slidingPath_->tryColorIndex(cell);
}

void GameLayer::touchEnded(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  // Given up before laying, because the scorer calls back into this layer and the next finger may
  // draw while the move is scored.
  drawingTouch_ = nullptr;
  layPath();
}

void GameLayer::layPath() {
  if (!slidingPath_->valid()) return;
  const roost::Array* paths = eliminationMode_->eliminationPaths();
  // The sizes are read before the scorer gets the paths. Moves of the tutorial are left out of the
  // totals.
  if (!globals::tutorial()) globals::playTotals()->addGroups(groupSizes(paths));
  scorer_->score(paths);
}

void GameLayer::touchCancelled(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  drawingTouch_ = nullptr;
  slidingPath_->cancelSliding();
}

void GameLayer::touchInputDidStop() {
  if (drawingTouch_) touchCancelled(drawingTouch_.get());
  // Called even when no path of the keys is under way, since it also clears a keyDrawing_ left set
  // by a path that ended another way.
  cancelDrawingByKeys();
}

void GameLayer::onEnter() {
  roost::Layer::onEnter();
  if (!showReadyGo_) return;
  // Cleared before the banner is made, so entering the layer again does not show it a second time.
  showReadyGo_ = false;
  GOReadyGo* banner = GOReadyGo::create();
  banner->setDelegate(this);
  banner->setPosition(board_->birdPositionAtIndex(kCentreCell, kCentreCell));
}

void GameLayer::scorerWillBeginScoring(GOScorer* /*scorer*/) {
  // A count and not a flag, because a second move can be laid while the first is still being
  // scored: it then goes 2, 1, 0, and a save treats the clock as fresh until it is back at 0.
  ++movesBeingScored_;
  enableClock(false);
}

void GameLayer::scorerDidFinishScoring(GOScorer* /*scorer*/) {
  if (movesBeingScored_ > 0) --movesBeingScored_;
  clock_->reset();
  // The next path may already be under the finger (touches stay on while
  // scoring); its cells are the string's room, not taken.
  const bool fits = MoveChecker::willBoardContainString(board_, string_, slidingPath_->getPath());
  if (!fits) tipNoPlace();
  // Leisure has no time limit while the string fits. Once it does not, the clock begins to run
  // with its 15 s, and a later move that makes room turns it endless again.
  if (isGameModeLeisure()) clock_->setInfinity(fits, false);
  restartMoveClock();
}

void GameLayer::restartMoveClock() {
  if (!paused_) {
    // The item's end starts it.
    if (!stringItemWorking_) enableClock(true);
    return;
  }
  // Under an overlay: the saved round must show what resuming it will, and a
  // round already over (its save cleared) stays over.
  if (globals::gameState()->loadable()) save();
}

void GameLayer::itemWillStart(GOItem* item) {
  if (auto* stopWatch = dynamic_cast<GOItemStopWatch*>(item)) {
    workingStopWatch_ = stopWatch;
  } else if (isStringItem(item)) {
    // Set before input stops, so that a move whose scoring ends during the item finds the flag and
    // leaves the clock off. If a stop watch is at work, enableClock(false) pauses that instead of
    // the clock.
    stringItemWorking_ = true;
    enableClock(false);
    enableTouch(false);
  }
}

void GameLayer::itemDidFinish(GOItem* item) {
  if (dynamic_cast<GOItemStopWatch*>(item)) {
    workingStopWatch_ = nullptr;
  } else if (isStringItem(item)) {
    // Cleared before the pause is looked at: under an overlay the input stays off here, and the
    // later resume() switches it on only if this flag is down.
    stringItemWorking_ = false;
    clock_->reset();
    if (paused_) {
      restartMoveClock();
      return;
    }
    restartInput();
  }
}

void GameLayer::restartInput() {
  enableClock(true);
  enableTouch(true);
}

void GameLayer::clockDidRemind(GOClock* /*clock*/) {
  reminder_->remind();
}

void GameLayer::clockDidReset(GOClock* /*clock*/) {
  reminder_->stopRemind();
}

void GameLayer::clockDidTimeUp(GOClock* /*clock*/) {
  reminder_->stopRemind();
  // The panel pauses the layer before the round is counted. A save of the
  // finished round then would replace the saved round by one that cannot be
  // resumed, and a kill before the count would lose the round unpaid; the
  // count clears the saved round itself.
  over_ = true;
  const float score = scorer_->getScore()->getValue();
  // Made before the round is counted: the panel compares it with the history
  // as it was before this round.
  if (GORoundOver* panel = GORoundOver::create(score)) {
    panel->setDelegate(this);
  } else {
    // Without a panel nothing else would stop the layer. over_ is already set, so this pause does
    // not save.
    pause();
  }
  globals::gameManager()->roundOverWithScore(score);
}

void GameLayer::clockDidPause(GOClock* /*clock*/) {
  reminder_->stopRemind();
}

void GameLayer::clockDidResume(GOClock* clock) {
  // clockDidPause stopped the reminder, so a clock that resumes within its remind time has to
  // start it again here.
  if (clock->isRemindTime()) reminder_->remind();
}

void GameLayer::tipNoPlace() {
  const bool chinese = util::getLanguage() == roost::LanguageType::Chinese;
  RoundedRectangle* tip = RoundedRectangle::create(COLOR3B(COLOR_PURPLE), kTipOpacity,
                                                   util::localizedStringForKey(kNoPlaceKey),
                                                   chinese ? kTipWrapChinese : kTipWrapLatin);
  if (!tip) return;
  addChild(tip);
  tip->setPosition(board_->birdPositionAtIndex(kCentreCell, kCentreCell));
  // Hidden until the move-in action takes over, so the tip does not stand at its final place
  // before it slides in.
  tip->setVisible(false);
  globals::audioManager()->playEffectWithName(kTipEffect);
  // 1.2 s in and 0.3 s out, after which the tip removes itself; the layer keeps no pointer to it.
  tip->runAction(roost::Sequence::create(
      {roost::EaseBackOut::create(util::moveIn(tip, kTipMoveInDuration, MOVE_UP)),
       roost::EaseExponentialIn::create(util::moveOut(tip, kTipMoveOutDuration, MOVE_LEFT)),
       roost::RemoveSelf::create(true)}));
}

void GameLayer::pause() {
  if (paused_) return;
  // Done before save(), which writes the board's colour matrix, so that no half-drawn path is
  // stored with the round.
  slidingPath_->cancelSliding();
  enableClock(false);
  enableTouch(false);
  save();
  paused_ = true;
}

void GameLayer::resume() {
  if (!paused_) return;
  // With a string item still at work the input stays off. Its itemDidFinish then finds paused_
  // false and restarts the input itself.
  if (!stringItemWorking_) restartInput();
  itemBar_->updateUI();
  paused_ = false;
}

void GameLayer::load() {
  GameState* state = globals::gameState();
  // Without a saved round the layer keeps the board and the string that init dealt.
  if (!state->loadable()) return;
  board_->setColorMatrix(Matrixi::create(state->getColorMatrix()));
  initEliminationMode();
  loadColorArray(state->getColorArray());
  clock_->setClock(Clock::create(state->getClock()));
  if (isGameModeLeisure()) {
    // Asked only after both board and string are loaded, since the answer depends on the two
    // together. A saved leisure round without room thus comes back with its clock running.
    clock_->setInfinity(MoveChecker::willBoardContainString(board_, string_), false);
  }
  scorer_->setScore(Score::create(state->getScore()));
}

void GameLayer::save() {
  if (over_) return;
  // A score of 1200 with 300 points still on their way is saved as 1500, because the scorer would
  // not add them to a round that has been left.
  Score* score = Score::create(scorer_->getScore()->getValue() + scorer_->getPendingPoints());
  globals::gameState()->save(board_->getColorMatrix(), savedColorArray(), savedClock(), score);
}

Clock* GameLayer::savedClock() const {
  Clock* clock = Clock::create(clock_->getClock());
  // Only the copy is changed: 9 s elapsed during scoring is saved as 0, while the clock on screen
  // keeps its value.
  if (movesBeingScored_ > 0) clock->setElapse(0);
  return clock;
}

Arrayi* GameLayer::savedColorArray() const {
  Arrayi* colors = Arrayi::create(string_->getColorArray());
  // A string of size 3 in an array of 4 gets kEmptyCell at index 3. This is done on a copy, so the
  // string in play keeps its own colours.
  for (int i = string_->getSize(); i < colors->getSize(); ++i) colors->setValue(kEmptyCell, i);
  return colors;
}

void GameLayer::loadColorArray(const Arrayi* colors) {
  Arrayi* copy = Arrayi::create(colors);
  // Colours 2, 0, 3, -1 give a size of 3; a 0 is a colour like the others and does not end the
  // string.
  const int size = GameState::stringSize(*copy);
  if (size == 0) {
    roost::logWarning("GameLayer: the saved string holds no colour; it is dealt afresh");
    string_->resetColors();
    return;
  }
  string_->setColorArray(copy);
  // Only ever shortens, and only after the colours are in place; a full saved string leaves the
  // size alone.
  if (size < string_->getSize()) string_->setSize(size);
}
