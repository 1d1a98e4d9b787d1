#include "GameLayer.h"

#include "ActionUtil.h"
#include "AdjacencyMode.h"
#include "AudioManager.h"
#include "BatchNodeCache.h"
#include "BladeLayer.h"
#include "Clock.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOItemStopWatch.h"
#include "GOReadyGo.h"
#include "GOReminder.h"
#include "GOScorer.h"
#include "GOString.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Localization.h"
#include "MoveChecker.h"
#include "ObjectArray.h"
#include "OmniColorModeDecorator.h"
#include "ParticleSystemCache.h"
#include "RoundedRectangle.h"
#include "SlidingPath.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kCentreCell = 3;
constexpr float kTipWrapChinese = 6;
constexpr float kTipWrapLatin = 7;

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
  setBoard(nullptr);
  setString(nullptr);
  setSlidingPath(nullptr);
  setEliminationMode(nullptr);
}

bool GameLayer::isGameModeLeisure() {
  return globals::gameSetting()->getGameMode() == GAME_MODE_LEISURE;
}

float GameLayer::getClockTime() {
  return globals::gameSetting()->getGameMode() == GAME_MODE_INSANE ? kInsaneClockTime
                                                                   : kClassicClockTime;
}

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
  if (!clock_ || !reminder_ || !string_) return false;
  setSlidingPath(SlidingPath::create(board_, string_));
  scorer_ = GOScorer::create(board_);
  if (!scorer_ || !slidingPath_) return false;
  scorer_->setDelegate(this);
  addChild(scorer_);
  scorer_->setPosition(105, 366);
  bladeLayer_ = BladeLayer::create();
  if (!bladeLayer_) return false;
  addChild(bladeLayer_);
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
    clock_->setInfinity(isGameModeLeisure(), false);
  }
  reminder_ = GOReminder::create(roost::Color4B{255, 0, 0, 90}, board_);
  if (reminder_) addChild(reminder_);
  setString(GOString::create(kStringLength));
  if (string_) string_->setPosition(171, 218);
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
}

void GameLayer::enableClock(bool on) {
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
  return clock && !clock_->getInfinity() && clock->getElapse() >= clock->getDuration();
}

void GameLayer::registerWithTouchDispatcher() {
  touchDispatcher_->addTargetedDelegate(this, 0, false);
}

bool GameLayer::touchBegan(roost::Touch* touch) {
  if (drawingTouch_) return false;
  Index2i* cell = board_->birdIndexFromTouch(touch);
  if (!cell) return false;
  drawingTouch_ = touch;
  slidingPath_->tryColorIndex(cell);
  return true;
}

void GameLayer::touchMoved(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  if (Index2i* cell = board_->birdIndexFromTouch(touch)) slidingPath_->tryColorIndex(cell);
}

void GameLayer::touchEnded(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  drawingTouch_ = nullptr;
  if (!slidingPath_->valid()) return;
  scorer_->score(eliminationMode_->eliminationPaths());
}

void GameLayer::touchCancelled(roost::Touch* touch) {
  if (touch != drawingTouch_.get()) return;
  drawingTouch_ = nullptr;
  slidingPath_->cancelSliding();
}

void GameLayer::touchInputDidStop() {
  if (drawingTouch_) touchCancelled(drawingTouch_.get());
}

void GameLayer::onEnter() {
  roost::Layer::onEnter();
  if (!showReadyGo_) return;
  showReadyGo_ = false;
  GOReadyGo* banner = GOReadyGo::create();
  banner->setDelegate(this);
  banner->setPosition(board_->birdPositionAtIndex(kCentreCell, kCentreCell));
}

void GameLayer::scorerWillBeginScoring(GOScorer* /*scorer*/) {
  enableClock(false);
}

void GameLayer::scorerDidFinishScoring(GOScorer* /*scorer*/) {
  clock_->reset();
  enableClock(true);
  // The next path may already be under the finger (touches stay on while
  // scoring); its cells are the string's room, not taken.
  const bool fits = MoveChecker::willBoardContainString(board_, string_, slidingPath_->getPath());
  if (!fits) tipNoPlace();
  if (isGameModeLeisure()) clock_->setInfinity(fits, false);
}

void GameLayer::clockDidRemind(GOClock* /*clock*/) {
  reminder_->remind();
}

void GameLayer::clockDidReset(GOClock* /*clock*/) {
  reminder_->stopRemind();
}

void GameLayer::clockDidTimeUp(GOClock* /*clock*/) {
  reminder_->stopRemind();
  // Where the round-over panel will pause the layer, the round simply stops.
  pause();
}

void GameLayer::clockDidPause(GOClock* /*clock*/) {
  reminder_->stopRemind();
}

void GameLayer::clockDidResume(GOClock* clock) {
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
  tip->setVisible(false);
  globals::audioManager()->playEffectWithName(kTipEffect);
  tip->runAction(roost::Sequence::create(
      {roost::EaseBackOut::create(util::moveIn(tip, kTipMoveInDuration, MOVE_UP)),
       roost::EaseExponentialIn::create(util::moveOut(tip, kTipMoveOutDuration, MOVE_LEFT)),
       roost::RemoveSelf::create(true)}));
}

void GameLayer::pause() {
  if (paused_) return;
  slidingPath_->cancelSliding();
  enableClock(false);
  enableTouch(false);
  paused_ = true;
}

void GameLayer::resume() {
  if (!paused_) return;
  enableClock(true);
  enableTouch(true);
  paused_ = false;
}
