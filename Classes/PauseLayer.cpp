/*
 * Builds the pause overlay and runs it from opening to closing. Setting the delegate is what shows
 * it: the backdrop is tinted, the menu slides in, the delegate is paused and the overlay joins its
 * parent. Each button turns input off and acts once its pulse is done, while the back key resumes
 * at once.
 */
#include "PauseLayer.h"

#include "ActionUtil.h"
#include "Color.h"
#include "GOButton.h"
#include "GameManager.h"
#include "Globals.h"
#include "GradientLayer.h"
#include "HostBridge.h"
#include "engine/actions/EaseActions.h"
#include "engine/ui/Menu.h"

PauseLayer::PauseLayer() {
  // Tied to construction and destruction, so the advertisement is also hidden when init fails and
  // the layer is thrown away.
  showAd();
}

PauseLayer::~PauseLayer() {
  hideAd();
}

PauseLayer* PauseLayer::create() {
  auto* layer = new PauseLayer();
  return roost::finishCreate(layer, layer->init());
}

PauseLayer* PauseLayer::openOver(roost::Node* delegate) {
  PauseLayer* layer = create();
  if (layer) layer->setDelegate(delegate);
  return layer;
}

bool PauseLayer::init() {
  if (!roost::Layer::init()) return false;
  background_ = GradientLayer::create({0, 0, 0, 0});
  if (!background_) return false;
  addChild(background_);
  restartButton_ =
      GOButton::create(kRestartFrame, [this](GOButton* b) { press(b, &PauseLayer::restart); });
  homeButton_ = GOButton::create(kHomeFrame, [this](GOButton* b) { press(b, &PauseLayer::home); });
  resumeButton_ = GOButton::create(kResumeFrame,
                                   [this](GOButton* b) { press(b, &PauseLayer::resumeDelegate); });
  if (!restartButton_ || !homeButton_ || !resumeButton_) return false;
  menuFocus_.setFirst(resumeButton_);
  menu_ = roost::Menu::create({restartButton_, homeButton_, resumeButton_});
  addChild(menu_);
  menu_->alignItemsHorizontallyWithPadding(kButtonPadding);
  // Hidden at first, so that the buttons do not stand in their final place before pauseDelegate
  // starts the slide.
  menu_->setVisible(false);
  // Needs the menu, so it comes after the menu is made.
  enableTouch(true);
  return true;
}

void PauseLayer::setDelegate(roost::Node* delegate) {
  delegate_.set(delegate, kSource);
  pauseDelegate();
}

void PauseLayer::pauseDelegate() {
  const roost::Color3B tint = COLOR3B_RANDOM();
  // An opacity of 247 out of 255 lets a trace of the round show through.
  background_->setColor({tint.r, tint.g, tint.b, kBackdropOpacity});
  menu_->runAction(
      roost::EaseElasticOut::create(util::moveIn(menu_, kSlideDuration, MOVE_RIGHT), kSlidePeriod));
  delegate_.pause();
  delegate_.addAbove(this, 1);
}

void PauseLayer::resumeDelegate() {
  delegate_.resume();
  // Kept last: the removal may release the final reference to this layer, so no member may be
  // touched after it.
  removeFromParentAndCleanup(true);
}

void PauseLayer::enableTouch(bool on) {
  menu_->setTouchEnabled(on);
  setKeypadEnabled(on);
}

void PauseLayer::keyBackClicked() {
  enableTouch(false);
  resumeDelegate();
}

void PauseLayer::press(GOButton* button, void (PauseLayer::*action)()) {
  // Off before the pulse starts, so that a second press or the back key cannot start another
  // action while it runs.
  enableTouch(false);
  button->runActiveBlock([this, action] { (this->*action)(); });
}

void PauseLayer::restart() {
  globals::gameManager()->restartScene();
}

void PauseLayer::home() {
  globals::gameManager()->runScene(SCENE_MENU);
}
