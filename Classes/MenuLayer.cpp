/*
 * Builds the menu screen piece by piece in init(), then turns button presses and keys into scene
 * changes, dialogs or setting changes. A press goes through the callback made by pressThen, which
 * switches input off and runs the chosen method once the button's pulse is over. That method must
 * then leave the scene, hand over to a dialog or store that calls resume(), or switch input on
 * itself, or the menu stays dead. The mode shown and the state of the resume button are read from
 * the globals each time they are refreshed, not kept here.
 */
#include "MenuLayer.h"

#include "ActionUtil.h"
#include "BatchNodeCache.h"
#include "GOButtonWithLabel.h"
#include "GOCredits.h"
#include "GOQuit.h"
#include "GOScores.h"
#include "GOSetting.h"
#include "GameManager.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "HostBridge.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "StoreLayer.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace {

// Duration of one full turn of the wheel, which repeats without end.
constexpr float kWheelTurn = 15;
constexpr float kPulse = 1;
constexpr float kPulseScale = 0.97f;
// The nest swells by more than the birds breathe, so that it looks like
// something to tap.
constexpr float kNestPulseScale = 1.1f;
constexpr float kEntrance = 1;

// One bird on the wheel: its sprite frame and its place relative to the wheel's centre node.
struct WheelBird {
  const char* frame;
  roost::Vec2 position;
};

constexpr WheelBird kWheelBirds[] = {
    {"menu-bird-blue.png", {50, 57}},    {"menu-bird-purple.png", {68, -32}},
    {"menu-bird-orange.png", {-6, -70}}, {"menu-bird-omni.png", {-75, -18}},
    {"menu-bird-green.png", {-35, 65}},
};

// This table and the next are indexed by the GameMode value, so their order must follow the enum,
// and a new mode needs an entry in both.
constexpr const char* kModeKeys[] = {"ClassicMode", "InsaneMode", "LeisureMode"};
constexpr const char* kModeRuleKeys[] = {"ClassicModeRule", "InsaneModeRule", "LeisureModeRule"};
constexpr int kModeRuleFontSize = 20;
constexpr float kModeRuleGap = 8;
// The brown of the title's outline: it reads on the sky and on the sun's glow.
constexpr roost::Color3B kModeRuleColor{92, 50, 20};

roost::Action* pulseForEver(float scale = kPulseScale) {
  return util::pulse(kPulse, scale, 1.0f, -1);
}

// A menu at the origin of `parent` holding the one button.
void addMenuWith(roost::Node* parent, GOButton* button) {
  roost::Menu* menu = roost::Menu::create({button});
  menu->setPosition(0, 0);
  parent->addChild(menu);
}

}  // namespace

MenuLayer* MenuLayer::create() {
  auto* layer = new MenuLayer();
  return roost::finishCreate(layer, layer->init());
}

void MenuLayer::prefetchPictures() {
  roost::TextureCache::current().addImage(kBackgroundPicture);
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(kSheet);
}

// A missing background, sheet or title is tolerated, but a missing button or rule label fails the
// whole layer. The order matters: addModeRule reads the place of the mode button that addMainMenu
// has laid out, and enableTouch uses both menus, the eggs and the store button without null
// checks, so it comes last.
bool MenuLayer::init() {
  if (!roost::Layer::init()) return false;
  if (roost::Sprite* background = roost::Sprite::create(kBackgroundPicture)) {
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background);
  }
  if (roost::Node* sheet = BatchNodeCache::sharedInstance()->spriteBatchNode(kSheet, true)) {
    addChild(sheet);
  }
  addTitle();
  if (!addWheel() || !addEggs() || !addMainMenu() || !addModeRule() || !addSmallButtons())
    return false;
  enableTouch(true);
  return true;
}

void MenuLayer::addTitle() {
  roost::Sprite* title = roost::Sprite::createWithSpriteFrameName("menu-title.png");
  if (!title) return;
  addChild(title);
  title->setPosition(400, 382);
  title->setVisible(false);
  title->runAction(util::scaleFadeIn(title, kEntrance));
}

// Only the wheel picture rotates. The birds and the store button are its siblings under the same
// node, so they stay upright while sharing the node's scale and its entrance from the side.
bool MenuLayer::addWheel() {
  roost::Node* wheel = roost::Node::create();
  addChild(wheel);
  wheel->setScale(0.9f);
  wheel->setPosition(675, 362);
  if (roost::Sprite* turning = roost::Sprite::createWithSpriteFrameName("wheel.png")) {
    wheel->addChild(turning);
    turning->runAction(roost::RepeatForever::create(roost::RotateBy::create(kWheelTurn, -360)));
  }
  for (const WheelBird& bird : kWheelBirds) {
    roost::Sprite* sprite = roost::Sprite::createWithSpriteFrameName(bird.frame);
    if (!sprite) continue;
    wheel->addChild(sprite);
    sprite->setPosition(bird.position);
    sprite->runAction(pulseForEver());
  }
  storeButton_ = GOButton::create("menu-button-store.png", pressThen(&MenuLayer::openStore));
  if (!storeButton_) return false;
  addMenuWith(wheel, storeButton_);
  wheel->setVisible(false);
  wheel->runAction(roost::EaseBackOut::create(util::moveIn(wheel, kEntrance, MOVE_LEFT)));
  return true;
}

bool MenuLayer::addEggs() {
  roost::Node* eggs = roost::Node::create();
  addChild(eggs);
  eggs->setPosition(140, 228);
  if (roost::Sprite* shine = roost::Sprite::createWithSpriteFrameName("shinning.png")) {
    eggs->addChild(shine);
    shine->setVisible(false);
    shine->runAction(util::fadeIn(shine, kEntrance));
  }
  eggsButton_ = GOButton::create("eggs.png", pressThen(&MenuLayer::openCredits));
  if (!eggsButton_) return false;
  addMenuWith(eggs, eggsButton_);
  eggsButton_->setPosition(-24, -54);
  eggsButton_->setVisible(false);
  eggsButton_->runAction(util::fadeIn(eggsButton_, kEntrance));
  // Runs alongside the fade above: one action changes the opacity, the other the scale.
  eggsButton_->runAction(pulseForEver(kNestPulseScale));
  return true;
}

GOButtonWithLabel* MenuLayer::createWideButton(const std::string& text,
                                               void (MenuLayer::*action)()) {
  roost::Label* label = roost::Label::create(text, util::languageFont(), kFontSize);
  if (!label) return nullptr;
  GOButtonWithLabel* button =
      GOButtonWithLabel::create("menu-button.png", label, pressThen(action));
  if (button) button->setActiveSound(kButtonSound);
  return button;
}

bool MenuLayer::addMainMenu() {
  // Created without text because the label depends on the current mode; updateModeButtonUI fills
  // it in below, before the column is aligned.
  modeButton_ = createWideButton("", &MenuLayer::nextMode);
  playButton_ = createWideButton(util::localizedStringForKey("PlayGame"), &MenuLayer::play);
  resumeButton_ =
      createWideButton(util::localizedStringForKey("ResumeGame"), &MenuLayer::resumeRound);
  if (!modeButton_ || !playButton_ || !resumeButton_) return false;
  menuFocus_.setFirst(playButton_);
  // The rule label does not exist yet, so this call sets only the button's text.
  updateModeButtonUI(modeButton_);
  updateResumeButtonUI(resumeButton_);
  std::vector<roost::MenuItem*> column = {modeButton_, playButton_, resumeButton_};
  const bool reviewed = util::currentChannelHasReviewed();
  if (reviewed) {
    earnButton_ = createWideButton(util::localizedStringForKey("EarnCoins"), &MenuLayer::earnCoins);
    if (!earnButton_) return false;
    column.push_back(earnButton_);
  }
  mainMenu_ = roost::Menu::create(column);
  addChild(mainMenu_);
  // Four buttons need tighter spacing and a lower centre than three: padding 5 at y 220 instead of
  // 10 at y 240.
  mainMenu_->alignItemsVerticallyWithPadding(reviewed ? 5 : 10);
  mainMenu_->setPosition(394, reviewed ? 220 : 240);
  return true;
}

bool MenuLayer::addModeRule() {
  modeRuleLabel_ = roost::Label::create("", util::languageFont(), kModeRuleFontSize);
  if (!modeRuleLabel_) return false;
  // Left of the mode button on its middle line, ending short of it: the sky
  // there is clear from the screen's edge to the button.
  const roost::Vec2 button = mainMenu_->getPosition() + modeButton_->getPosition();
  const roost::Size size = modeButton_->getContentSize();
  modeRuleLabel_->setColor(kModeRuleColor);
  modeRuleLabel_->setAnchorPoint({1, 0.5f});
  // The anchor is the label's right middle, so longer rules grow to the left, away from the
  // button. With the button's centre at x 394 and a width of 200, the text would end at 394 - 100
  // - 8 = 286.
  modeRuleLabel_->setPosition(button.x - size.width / 2 - kModeRuleGap, button.y);
  addChild(modeRuleLabel_);
  // Called a second time now that the label exists, to give it the current mode's rule.
  updateModeButtonUI(modeButton_);
  return true;
}

bool MenuLayer::addSmallButtons() {
  settingsButton_ =
      GOButton::create("menu-button-setting.png", pressThen(&MenuLayer::openSettings));
  tutorialButton_ =
      GOButton::create("menu-button-tutorial.png", pressThen(&MenuLayer::openTutorial));
  scoresButton_ = GOButton::create("menu-button-scores.png", pressThen(&MenuLayer::openScores));
  if (!settingsButton_ || !tutorialButton_ || !scoresButton_) return false;
  scoresButton_->setPosition(575, 52);
  settingsButton_->setPosition(658, 52);
  tutorialButton_->setPosition(741, 52);
  buttonsMenu_ = roost::Menu::create({scoresButton_, settingsButton_, tutorialButton_});
  addChild(buttonsMenu_);
  buttonsMenu_->setPosition(0, 0);
  return true;
}

// The callback captures this layer, so the layer must still be alive when the pulse ends. Input
// goes off before the pulse starts, which keeps a second button from being pressed meanwhile.
GOButton::Selector MenuLayer::pressThen(void (MenuLayer::*action)()) {
  return [this, action](GOButton* button) {
    enableTouch(false);
    button->runActiveBlock([this, action] { (this->*action)(); });
  };
}

// The column and the small buttons are switched through their menus, leaving each button's own
// flag alone; that is how the resume button stays unusable when input comes back and there is no
// saved round. The eggs and the store button sit in menus that are not kept, so their own flags
// are set instead.
void MenuLayer::enableTouch(bool on) {
  mainMenu_->setTouchEnabled(on);
  buttonsMenu_->setTouchEnabled(on);
  eggsButton_->setIsTouchEnabled(on);
  storeButton_->setIsTouchEnabled(on);
  setKeypadEnabled(on);
}

void MenuLayer::updateModeButtonUI(GOButtonWithLabel* button) {
  // The mode the round will play in: a stored value outside the three is classic.
  const GameMode mode = globals::currentGameMode();
  button->setLabelString(util::localizedStringForKey(modeTextKey(mode)));
  if (modeRuleLabel_) modeRuleLabel_->setString(util::localizedStringForKey(kModeRuleKeys[mode]));
  button->setIsTouchEnabled(true);
}

// Indexes the table without a check, so the mode must be one of the three.
const char* MenuLayer::modeTextKey(GameMode mode) {
  return kModeKeys[mode];
}

void MenuLayer::updateResumeButtonUI(GOButtonWithLabel* button) {
  button->setIsTouchEnabled(globals::gameState()->loadable());
}

// Input has not been switched off on this path, so nothing needs restoring when the dialog cannot
// be made.
void MenuLayer::keyBackClicked() {
  if (GOQuit* quit = GOQuit::create()) quit->setDelegate(this);
}

void MenuLayer::keyPressed(const roost::KeyEvent& key) {
  // A key that stands for a button presses it as a tap would: nothing while
  // the menu takes no input.
  GOButton* button = nullptr;
  if (key.isCharacter('s')) {
    button = scoresButton_;
  } else if (key.code == roost::KeyCode::Help) {
    button = tutorialButton_;
  }
  // A key matched to a button never reaches the focus, even when that button cannot be pressed at
  // the moment.
  if (!button) {
    menuFocus_.handleKey(key);
  } else if (roost::MenuFocus::isPressable(button)) {
    button->activate();
  }
}

// Stores the new mode before refreshing, since both updates read it back from the globals. The
// last mode wraps round: from 2, (2 + 1) % 3 gives 0. The resume button is refreshed too because
// saved rounds belong to a mode.
void MenuLayer::nextMode() {
  // The mode after the one shown, so a damaged stored value goes on from classic.
  const int next = (globals::currentGameMode() + 1) % kGameModeCount;
  globals::gameSetting()->setGameMode(static_cast<GameMode>(next));
  updateModeButtonUI(modeButton_);
  updateResumeButtonUI(resumeButton_);
  enableTouch(true);
}

// Input is left off, as the menu is being replaced by the game scene.
void MenuLayer::play() {
  globals::gameManager()->runScene(SCENE_GAME);
}

void MenuLayer::resumeRound() {
  globals::gameManager()->runScene(SCENE_GAME, true);
}

// No delegate reports back from the offers, so input is restored at once.
void MenuLayer::earnCoins() {
  showOffers();
  earnButton_->setIsTouchEnabled(true);
  enableTouch(true);
}

void MenuLayer::openSettings() {
  if (GOSetting* setting = GOSetting::create()) {
    setting->setDelegate(this);
  } else {
    resume();
  }
  // The button's own flag is separate from its menu's, which resume() sets, so it is restored
  // here. While the dialog shows, the menu's flag still blocks the button.
  settingsButton_->setIsTouchEnabled(true);
}

void MenuLayer::openTutorial() {
  globals::gameManager()->runScene(SCENE_TUTORIAL);
}

// The eggs' own flag is restored by enableTouch when the dialog closes, so nothing is re-enabled
// here, unlike in openSettings and openScores.
void MenuLayer::openCredits() {
  if (GOCredits* credits = GOCredits::create()) {
    credits->setDelegate(this);
  } else {
    resume();
  }
}

void MenuLayer::openScores() {
  if (GOScores* scores = GOScores::create()) {
    scores->setDelegate(this);
  } else {
    resume();
  }
  scoresButton_->setIsTouchEnabled(true);
}

// When the store cannot be built nobody would call resume() later, so it is called here to undo
// the switch-off made by the press.
void MenuLayer::openStore() {
  if (StoreLayer* store = StoreLayer::create()) {
    store->setDelegate(this);
  } else {
    resume();
  }
}
