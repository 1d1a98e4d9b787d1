/*
 * Runs the overlay that holds a round: openOver builds the layer, then setDelegate decides whether
 * restart must ask, pauses the node below and hooks the overlay in above it. Home, resume and a
 * confirmed restart go through press, which shuts input off until the button's block runs the
 * action; the back key resumes at once. The name line is worked out afresh from the menu and focus
 * state on each update, so nothing has to report a change to it.
 */
#include "PauseLayer.h"

#include "ActionUtil.h"
#include "Color.h"
#include "GOButton.h"
#include "GOScorer.h"
#include "GameLayer.h"
#include "GameManager.h"
#include "Globals.h"
#include "GradientLayer.h"
#include "HostBridge.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "engine/actions/EaseActions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

PauseLayer::PauseLayer() {
  // Paired with hideAd in the destructor, not with init, so a layer whose init gives up halfway
  // still takes the advertisement down when it is destroyed.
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
  // Until this call the layer has no parent and its menu is hidden.
  if (layer) layer->setDelegate(delegate);
  return layer;
}

bool PauseLayer::init() {
  if (!roost::Layer::init()) return false;
  background_ = GradientLayer::create({0, 0, 0, 0});
  if (!background_) return false;
  addChild(background_);
  restartButton_ = GOButton::create(kRestartFrame, [this](GOButton* b) { pressRestart(b); });
  homeButton_ = GOButton::create(kHomeFrame, [this](GOButton* b) { press(b, &PauseLayer::home); });
  resumeButton_ = GOButton::create(kResumeFrame,
                                   [this](GOButton* b) { press(b, &PauseLayer::resumeDelegate); });
  if (!restartButton_ || !homeButton_ || !resumeButton_) return false;
  menuFocus_.setFirst(resumeButton_);
  menu_ = roost::Menu::create({restartButton_, homeButton_, resumeButton_});
  addChild(menu_);
  menu_->alignItemsHorizontallyWithPadding(kButtonPadding);
  menu_->setVisible(false);
  nameLabel_ = roost::Label::create("", util::languageFont(), kNameFontSize);
  namePanel_ = RoundedRectangle::create({0, 0, 0}, kNamePanelOpacity);
  if (!nameLabel_ || !namePanel_) return false;
  const roost::Size window = roost::Director::current()->getWinSize();
  const roost::Vec2 nameAt{window.width / 2, window.height / 2 - kNameBelowButtons};
  namePanel_->setPosition(nameAt);
  namePanel_->setVisible(false);
  // Added before the label so that the text is drawn over it.
  addChild(namePanel_);
  nameLabel_->setPosition(nameAt);
  addChild(nameLabel_);
  scheduleUpdate();
  // Uses menu_, so it has to come after the menu is created.
  enableTouch(true);
  return true;
}

void PauseLayer::keyPressed(const roost::KeyEvent& key) {
  menuFocus_.handleKey(key);
  updateNameLabel();
}

void PauseLayer::update(float /*dt*/) {
  updateNameLabel();
}

roost::MenuItem* PauseLayer::shownItem() const {
  // A button held down wins over the one in focus.
  if (roost::MenuItem* pressed = menu_->getSelectedItem()) return pressed;
  roost::MenuItem* focused = menuFocus_.getFocused();
  return roost::MenuFocus::isPressable(focused) ? focused : nullptr;
}

void PauseLayer::updateNameLabel() {
  const roost::MenuItem* item = shownItem();
  const char* key = "";
  // Once armed, the warning also stands when no button is pressed or in focus. Moving to home
  // shows home's name, and leaving it brings the warning back, since the flag is never cleared
  // here.
  if (restartArmed_ && (!item || item == restartButton_)) {
    key = "RestartAgainToLose";
  } else if (item == restartButton_) {
    key = "RestartButtonName";
  } else if (item == homeButton_) {
    key = "HomeButtonName";
  } else if (item == resumeButton_) {
    key = "ResumeButtonName";
  }
  const std::string text = *key ? util::localizedStringForKey(key) : std::string();
  // Runs every frame, so unchanged text skips the measuring and resizing below.
  if (nameLabel_->getString() == text) return;
  nameLabel_->setString(text);
  namePanel_->setVisible(!text.empty());
  const roost::Size size = nameLabel_->getContentSize();
  namePanel_->setPreferredSize(
      {size.width + 2 * RoundedRectangle::kMarginX, size.height + RoundedRectangle::kMarginX});
}

void PauseLayer::setDelegate(roost::Node* delegate) {
  // Only the play layer's round has points that a restart could lose.
  const auto* round = dynamic_cast<const GameLayer*>(delegate);
  // A delegate of another type, a missing score or 0 points leaves the flag false, and restart
  // then acts on its first press.
  setAsksBeforeRestart(round && round->getScorer() && round->getScorer()->getScore() &&
                       round->getScorer()->getScore()->getValue() > 0);
  delegate_.set(delegate, kSource);
  pauseDelegate();
}

void PauseLayer::pauseDelegate() {
  const roost::Color3B tint = COLOR3B_RANDOM();
  background_->setColor({tint.r, tint.g, tint.b, kBackdropOpacity});
  menu_->runAction(
      roost::EaseElasticOut::create(util::moveIn(menu_, kSlideDuration, MOVE_RIGHT), kSlidePeriod));
  delegate_.pause();
  delegate_.addAbove(this, 1);
}

void PauseLayer::resumeDelegate() {
  delegate_.resume();
  // Stays last: removal may free this layer.
  removeFromParentAndCleanup(true);
}

void PauseLayer::enableTouch(bool on) {
  menu_->setTouchEnabled(on);
  setKeypadEnabled(on);
}

void PauseLayer::keyBackClicked() {
  // Input goes off first so that no button can start a second action while the overlay closes.
  enableTouch(false);
  resumeDelegate();
}

void PauseLayer::press(GOButton* button, void (PauseLayer::*action)()) {
  enableTouch(false);
  button->runActiveBlock([this, action] { (this->*action)(); });
}

void PauseLayer::pressRestart(GOButton* button) {
  if (!asksBeforeRestart_ || restartArmed_) {
    press(button, &PauseLayer::restart);
    return;
  }
  // Set before the name line is refreshed, so this very press brings up the warning.
  restartArmed_ = true;
  updateNameLabel();
  enableTouch(false);
  button->runActiveBlock([this, button] {
    // Unlike the presses that leave the overlay, this one keeps it open, so both the button and
    // the menu must accept input again for the second press.
    button->setIsTouchEnabled(true);
    enableTouch(true);
  });
}

void PauseLayer::restart() {
  globals::gameManager()->restartScene();
}

void PauseLayer::home() {
  globals::gameManager()->runScene(SCENE_MENU);
}
