#pragma once

#include "ShadowedPanel.h"

// The dialog that asks whether to leave the game, over the menu. Yes ends the
// program at once (quitApp: the phone's activity finishes); no (after its pulse) and the back key
// (at once) close the dialog and resume the menu. The host app's advertisement shows while the
// dialog exists.
class GOQuit : public ShadowedPanel {
 public:
  static constexpr const char* kSource = "Classes/GOQuit";
  static constexpr roost::Color4B kShadowColor{0, 0, 0, 40};
  static constexpr int kQuestionFontSize = 28;

  static GOQuit* create();
  ~GOQuit() override;

  GOButtonWithLabel* getYesButton() const { return yesButton_; }
  GOButtonWithLabel* getNoButton() const { return noButton_; }

 protected:
  GOQuit();
  bool init();
  const char* sourceFile() const override { return kSource; }

 private:
  GOButtonWithLabel* yesButton_ = nullptr;  // in the dialog's menu
  GOButtonWithLabel* noButton_ = nullptr;
};
