/*
 * Builds the quit question from a green rounded panel, a line of text and two stacked buttons, all
 * put together in init. The yes button's handler calls quitApp directly, while the no button's
 * goes through closeAfterPulse. Constructor and destructor bracket the advertisement, which ties
 * it to the object's life and not to init succeeding.
 */
#include "GOQuit.h"

#include "GOButtonWithLabel.h"
#include "HostBridge.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "RoundedRectangle.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace {

constexpr roost::Color3B kPanelColor{68, 148, 53};
constexpr uint8_t kPanelOpacity = 240;
constexpr roost::Size kPanelSize{350, 240};
constexpr roost::Size kButtonSize{170, 40};
constexpr float kButtonPadding = 15;

}  // namespace

GOQuit::GOQuit() {
  showAd();
}

GOQuit::~GOQuit() {
  hideAd();
}

GOQuit* GOQuit::create() {
  auto* dialog = new GOQuit();
  return roost::finishCreate(dialog, dialog->init());
}

bool GOQuit::init() {
  if (!initWithShadow(kShadowColor)) return false;
  RoundedRectangle* panel = RoundedRectangle::create(kPanelColor, kPanelOpacity);
  if (!panel) return false;
  addChild(panel);
  panel->setPreferredSize(kPanelSize);
  const bool chinese = util::getLanguage() == roost::LanguageType::Chinese;
  roost::Label* question = util::createLabel(
      util::localizedStringForKey("QuitQuestion"), util::languageFont(), kQuestionFontSize,
      chinese ? 0 : 8, roost::TextAlignment::Center, roost::VerticalTextAlignment::Center);
  if (!question) return false;
  addChild(question);
  question->setPosition(chinese ? 13 : 0, 60);
  yesButton_ = createDialogButton(util::localizedStringForKey("Yes"), kButtonSize,
                                  [](GOButton*) { quitApp(); });
  noButton_ = createDialogButton(util::localizedStringForKey("No"), kButtonSize,
                                 [this](GOButton* button) { closeAfterPulse(button); });
  // Both buttons must exist before the focus and the menu take them; a missing one fails init, as
  // a missing panel or question does.
  if (!yesButton_ || !noButton_) return false;
  // Two presses of Enter must not end the game.
  menuFocus_.setFirst(noButton_);
  roost::Menu* menu = roost::Menu::create({yesButton_, noButton_});
  addChild(menu);
  menu->alignItemsVerticallyWithPadding(kButtonPadding);
  menu->setPosition(0, -40);
  // Comes last, so the keypad is turned on here only for a dialog built in full.
  setKeypadEnabled(true);
  return true;
}
