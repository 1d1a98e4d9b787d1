/*
 * Builds a dialog of two volume sliders and an OK button, and carries each slider movement into
 * the stored settings and the sound. init makes the panel first, then runs addSliderGroup once per
 * volume, which joins sliderWithColor and sliderGroupWithSlider and hooks up the matching handler.
 * From then on a moving slider calls that handler, which writes GameSetting, passes the value to
 * the AudioManager and redraws the percentage. The percentages are read back from GameSetting, not
 * from the sliders, so the store has to be written before the label is refreshed.
 */
#include "GOSetting.h"

#include "AudioManager.h"
#include "GOButtonWithLabel.h"
#include "GameSetting.h"
#include "Globals.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "RoundedRectangle.h"
#include "StringUtil.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/SpriteSlider.h"

namespace {

constexpr roost::Color3B kPanelColor{68, 148, 53};
constexpr uint8_t kPanelOpacity = 240;
constexpr roost::Size kPanelSize{380, 260};
constexpr roost::Color3B kMusicColor{110, 218, 246};
constexpr roost::Color3B kEffectColor{28, 197, 235};
constexpr roost::Size kOkSize{113, 41};
constexpr float kGroupTextY = 27;
constexpr float kValueGap = 22;

// The x at which a title ends: the Chinese titles are shorter.
float titleEnd() {
  return util::getLanguage() == roost::LanguageType::Chinese ? 22 : 53;
}

// Volumes run from 0 to 1 and are shown as whole percents: 0.256 becomes "26%". A null label is
// skipped, so init can call this before it has checked what it built.
void showVolumn(roost::Label* label, float volumn) {
  if (label) label->setString(util::stringWithFormat("%.0f%%", static_cast<double>(volumn) * 100));
}

}  // namespace

GOSetting* GOSetting::create() {
  auto* dialog = new GOSetting();
  return roost::finishCreate(dialog, dialog->init());
}

roost::ControlSlider* GOSetting::sliderWithColor(roost::Color3B color) {
  roost::SpriteSlider* slider = roost::SpriteSlider::create(kTrackFrame, kTrackFrame, kThumbFrame);
  if (!slider) return nullptr;
  // The tint needs a fill that carries a colour; with any other kind of node the cast gives null
  // and the fill keeps its own look.
  if (auto* fill = dynamic_cast<roost::ColorOpacity*>(slider->getFill())) fill->setColor(color);
  // The range is in place before addSliderGroup puts the stored volume in.
  slider->setMinimumValue(0);
  slider->setMaximumValue(1);
  return slider;
}

roost::Node* GOSetting::sliderGroupWithSlider(roost::ControlSlider* slider,
                                              const std::string& title, roost::Label* valueLabel) {
  roost::Label* titleLabel = roost::Label::create(title, util::languageFont(), kFontSize);
  // All three parts are checked before the group is made, so a failure leaves nothing half
  // attached.
  if (!slider || !titleLabel || !valueLabel) return nullptr;
  roost::Node* group = roost::Node::create();
  group->addChild(slider);
  slider->setPosition(0, 0);
  // The title ends at x0 and the value starts 22 further right, at 53 and 75, or at 22 and 44 in
  // Chinese. With these anchors a value growing from "5%" to "100%" extends to the right and never
  // shifts the title.
  const float x0 = titleEnd();
  titleLabel->setAnchorPoint({1, 0.5f});
  titleLabel->setPosition(x0, kGroupTextY);
  group->addChild(titleLabel);
  valueLabel->setAnchorPoint({0, 0.5f});
  valueLabel->setPosition(x0 + kValueGap, kGroupTextY);
  group->addChild(valueLabel);
  return group;
}

roost::ControlSlider* GOSetting::addSliderGroup(roost::Color3B color, float value,
                                                const char* titleKey, roost::Label* valueLabel,
                                                float y,
                                                void (GOSetting::*changed)(roost::ControlSlider*)) {
  roost::ControlSlider* slider = sliderWithColor(color);
  if (!slider) return nullptr;
  // Set before the callback is attached, so showing the stored volume does not run the handler and
  // write it back.
  slider->setValue(value);
  slider->setValueChangedCallback(
      [this, changed](roost::ControlSlider* s) { (this->*changed)(s); });
  roost::Node* group =
      sliderGroupWithSlider(slider, util::localizedStringForKey(titleKey), valueLabel);
  // Null here stands for a failed group as well as a failed slider, so init needs to test only the
  // two slider pointers.
  if (!group) return nullptr;
  addChild(group);
  group->setPosition(0, y);
  return slider;
}

bool GOSetting::init() {
  if (!initWithShadow(kShadowColor)) return false;
  RoundedRectangle* panel = RoundedRectangle::create(kPanelColor, kPanelOpacity);
  if (!panel) return false;
  addChild(panel);
  panel->setPreferredSize(kPanelSize);
  GameSetting* setting = globals::gameSetting();
  // The label starts empty because addSliderGroup places it; updateMusicVolumnUI fills in the text
  // afterwards.
  musicVolumnLabel_ = roost::Label::create("", util::languageFont(), kFontSize);
  musicSlider_ = addSliderGroup(kMusicColor, setting->getMusicVolumn(), "MusicVolumnLabel",
                                musicVolumnLabel_, 53, &GOSetting::musicVolumnChanged);
  updateMusicVolumnUI();
  effectVolumnLabel_ = roost::Label::create("", util::languageFont(), kFontSize);
  effectSlider_ = addSliderGroup(kEffectColor, setting->getEffectVolumn(), "EffectVolumnLabel",
                                 effectVolumnLabel_, -10, &GOSetting::effectVolumnChanged);
  updateEffectVolumnUI();
  if (!musicSlider_ || !effectSlider_) return false;
  okButton_ = createDialogButton(util::localizedStringForKey("OK"), kOkSize,
                                 [this](GOButton* button) { closeAfterPulse(button); });
  if (!okButton_) return false;
  menuFocus_.setFirst(okButton_);
  roost::Menu* menu = roost::Menu::create({okButton_});
  addChild(menu);
  menu->setPosition(0, -75);
  setKeypadEnabled(true);
  return true;
}

void GOSetting::updateMusicVolumnUI() {
  showVolumn(musicVolumnLabel_, globals::gameSetting()->getMusicVolumn());
}

void GOSetting::updateEffectVolumnUI() {
  showVolumn(effectVolumnLabel_, globals::gameSetting()->getEffectVolumn());
}

void GOSetting::musicVolumnChanged(roost::ControlSlider* slider) {
  const float volumn = slider->getValue();
  globals::gameSetting()->setMusicVolumn(volumn);
  globals::audioManager()->setMusicVolumn(volumn);
  updateMusicVolumnUI();
}

void GOSetting::effectVolumnChanged(roost::ControlSlider* slider) {
  const float volumn = slider->getValue();
  globals::gameSetting()->setEffectVolumn(volumn);
  globals::audioManager()->setEffectVolumn(volumn);
  updateEffectVolumnUI();
}
