#pragma once

#include "PausableDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuFocus.h"

class GOButton;
class GradientLayer;
class RoundedRectangle;

namespace roost {
class Label;
class Menu;
class MenuItem;
}  // namespace roost

// The overlay that stops a round: a tinted backdrop over the whole screen and
// three buttons, restart, home and resume, that slide in from the left.
//
// Under the buttons a line names the one in focus or under a pressing
// pointer. Over a round that has points, restart asks first: its first press
// only says, on that line, that a second one loses the round's points.
//
// It pauses the layer that opened it (its delegate, which for the play layer
// also saves the round) and joins the delegate's parent one z order above it.
// Resume and the back key resume the delegate and remove the overlay; restart
// and home switch the scene while the round stays paused. After the first
// press it takes no more input. The host app's advertisement shows while the
// overlay exists.
class PauseLayer : public roost::Layer {
 public:
  static constexpr const char* kSource = "Classes/PauseLayer";
  static constexpr const char* kRestartFrame = "button-restart.png";
  static constexpr const char* kHomeFrame = "button-home.png";
  static constexpr const char* kResumeFrame = "button-resume.png";
  static constexpr float kButtonPadding = 30;
  static constexpr float kSlideDuration = 0.7f;
  static constexpr float kSlidePeriod = 0.3f;
  static constexpr uint8_t kBackdropOpacity = 247;
  static constexpr int kNameFontSize = 26;
  static constexpr float kNameBelowButtons = 100;
  // A dark panel under the name keeps white text readable on every backdrop
  // tint (the light green one alone gives white less than 4.5 : 1).
  static constexpr uint8_t kNamePanelOpacity = 90;

  // Null when the layer cannot be built.
  static PauseLayer* create();
  // A new pause layer shown over `delegate`; null when none could be built.
  static PauseLayer* openOver(roost::Node* delegate);
  ~PauseLayer() override;

  virtual roost::Node* getDelegate() const { return delegate_.node(); }
  // A node that is not Pausable is reported and kept. Pauses it and shows the overlay.
  void setDelegate(roost::Node* delegate);
  // A random bird colour for the backdrop, the buttons sliding in, the
  // delegate paused, the overlay above it.
  void pauseDelegate();
  // The delegate resumed, the overlay removed (with clean-up).
  void resumeDelegate();
  // The buttons' menu and the back key together.
  void enableTouch(bool on);

  void keyBackClicked() override;
  // Tab, Shift+Tab and the arrows move the focus over the buttons; Enter and
  // Space press the one in focus.
  void keyPressed(const roost::KeyEvent& key) override;
  const roost::MenuFocus& getMenuFocus() const { return menuFocus_; }
  // Keeps the name line up with the pointer.
  void update(float dt) override;

  // Whether restart asks first: set from the delegate's score by setDelegate.
  bool getAsksBeforeRestart() const { return asksBeforeRestart_; }
  void setAsksBeforeRestart(bool asks) { asksBeforeRestart_ = asks; }
  // The button pressed or in focus, else null.
  roost::MenuItem* shownItem() const;
  // Names shownItem(); while a restart waits for its second press, the warning.
  void updateNameLabel();
  roost::Label* getNameLabel() const { return nameLabel_; }

  GradientLayer* getBackground() const { return background_; }
  roost::Menu* getMenu() const { return menu_; }
  GOButton* getRestartButton() const { return restartButton_; }
  GOButton* getHomeButton() const { return homeButton_; }
  GOButton* getResumeButton() const { return resumeButton_; }

 protected:
  PauseLayer();
  bool init();

 private:
  // Input off, then `action` after the button's pulse.
  void press(GOButton* button, void (PauseLayer::*action)());
  void restart();
  void home();
  void pressRestart(GOButton* button);

  PausableDelegate delegate_;
  GradientLayer* background_ = nullptr;  // a child
  roost::Menu* menu_ = nullptr;          // a child
  roost::MenuFocus menuFocus_{this};
  GOButton* restartButton_ = nullptr;  // in the menu
  GOButton* homeButton_ = nullptr;
  GOButton* resumeButton_ = nullptr;
  roost::Label* nameLabel_ = nullptr;      // a child
  RoundedRectangle* namePanel_ = nullptr;  // a child, behind the name
  bool asksBeforeRestart_ = false;
  bool restartArmed_ = false;
};
