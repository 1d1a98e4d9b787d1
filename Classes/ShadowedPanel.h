#pragma once

#include <string>

#include "GOButton.h"
#include "PausableDelegate.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuFocus.h"

class GOButtonWithLabel;

namespace roost {
class ColorLayer;
}

// A panel in the middle of the screen over a full-screen shadow, standing over
// its delegate (the layer it pauses): the settings and quit dialogs and the
// round-over panel. The shadow is kept apart from the panel (retained) and both
// join the delegate's parent, the shadow one z order and the panel two above
// the delegate.
//
// The panel is a layer placed at the centre of the window whose origin is that
// centre: children are placed around it, and scaling it grows it from there.
class ShadowedPanel : public roost::Layer {
 public:
  static constexpr float kAppearDuration = 0.5f;

  ~ShadowedPanel() override;

  virtual roost::Node* getDelegate() const { return delegate_.node(); }
  virtual roost::ColorLayer* getShadow() const { return shadow_; }
  // Retained; released when the panel goes.
  virtual void setShadow(roost::ColorLayer* shadow);

  // A node that is not Pausable is reported and kept. Pauses it and shows the panel.
  void setDelegate(roost::Node* delegate);
  // The delegate paused; the shadow fades in and the panel grows in above it.
  virtual void pauseDelegate();
  // The shadow and the panel removed (with clean-up); the delegate resumed.
  void resumeDelegate();
  // Closes the panel at once.
  void keyBackClicked() override { resumeDelegate(); }
  // Tab, Shift+Tab and the arrows move the focus over the buttons; Enter and
  // Space press the one in focus.
  void keyPressed(const roost::KeyEvent& key) override { menuFocus_.handleKey(key); }
  const roost::MenuFocus& getMenuFocus() const { return menuFocus_; }

  // A button on a rounded panel of `color` and `size` with `label` centred on it.
  static GOButtonWithLabel* createPanelButton(roost::Color3B color, roost::Size size,
                                              roost::Node* label, GOButton::Selector selector);
  // The dialogs' button: white, with `text` in the language's font, size 26, green.
  static GOButtonWithLabel* createDialogButton(const std::string& text, roost::Size size,
                                               GOButton::Selector selector);

 protected:
  ShadowedPanel() = default;
  // The layer, its shadow of `shadowColor`, and its place at the window's centre.
  bool initWithShadow(roost::Color4B shadowColor);
  // The source file named in the panel's reports.
  virtual const char* sourceFile() const = 0;
  // The delegate paused; the shadow and the panel above it.
  void showOverDelegate();
  // The shadow fades in and the panel grows in, slightly overshooting, in `duration`.
  void appear(float duration);
  // The shadow and the panel leave their parent (with clean-up).
  void removeWithShadow();
  // A button's press that closes the panel: the back key off, the button's
  // pulse, then resumeDelegate().
  void closeAfterPulse(GOButton* button);

  PausableDelegate delegate_;
  roost::MenuFocus menuFocus_{this};

 private:
  roost::ColorLayer* shadow_ = nullptr;  // retained
};
