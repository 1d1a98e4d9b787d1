#pragma once

#include <string>

#include "ShadowedPanel.h"

namespace roost {
class ControlSlider;
class Label;
}  // namespace roost

// The settings dialog over the menu: two sliders, for the music and the effect
// volume, each with its title and its value in percent, and an OK button.
// A volume takes effect and is stored while its slider moves. OK (after its
// pulse) and the back key (at once) close the dialog and resume the menu.
class GOSetting : public ShadowedPanel {
 public:
  static constexpr const char* kSource = "Classes/GOSetting";
  static constexpr roost::Color4B kShadowColor{0, 0, 0, 40};
  static constexpr const char* kTrackFrame = "slider-bar.png";
  static constexpr const char* kThumbFrame = "slider-thumb.png";
  static constexpr int kFontSize = 26;

  static GOSetting* create();

  // A slider from 0 to 1 whose filled part is tinted `color`.
  static roost::ControlSlider* sliderWithColor(roost::Color3B color);
  // The slider at the origin of a new node, with the title (right aligned)
  // and the value label (left aligned) above its middle.
  static roost::Node* sliderGroupWithSlider(roost::ControlSlider* slider, const std::string& title,
                                            roost::Label* valueLabel);

  void updateMusicVolumnUI();
  void updateEffectVolumnUI();
  void musicVolumnChanged(roost::ControlSlider* slider);
  void effectVolumnChanged(roost::ControlSlider* slider);

  roost::Label* getMusicVolumnLabel() const { return musicVolumnLabel_; }
  roost::Label* getEffectVolumnLabel() const { return effectVolumnLabel_; }
  roost::ControlSlider* getMusicSlider() const { return musicSlider_; }
  roost::ControlSlider* getEffectSlider() const { return effectSlider_; }
  GOButtonWithLabel* getOkButton() const { return okButton_; }

 protected:
  GOSetting() = default;
  bool init();
  const char* sourceFile() const override { return kSource; }

 private:
  // A slider group of `color`, the title of `titleKey` and `value` added at `y`.
  roost::ControlSlider* addSliderGroup(roost::Color3B color, float value, const char* titleKey,
                                       roost::Label* valueLabel, float y,
                                       void (GOSetting::*changed)(roost::ControlSlider*));

  roost::Label* musicVolumnLabel_ = nullptr;   // in a slider group
  roost::Label* effectVolumnLabel_ = nullptr;  // in a slider group
  roost::ControlSlider* musicSlider_ = nullptr;
  roost::ControlSlider* effectSlider_ = nullptr;
  GOButtonWithLabel* okButton_ = nullptr;
};
