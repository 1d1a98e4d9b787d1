#pragma once

#include "PausableDelegate.h"
#include "engine/node/Node.h"

namespace roost {
class Sprite;
}

// The announcement at the start of a round: it pauses its delegate (the play
// layer), shows "ready" and then "go" above it, half a second each, with one
// sound, then resumes the delegate and removes itself.
//
// The delegate is a node that is also Pausable, not retained. The banner goes
// into the delegate's parent, one z order above the delegate; whoever sets the
// delegate places the banner afterwards.
class GOReadyGo : public roost::Node {
 public:
  static constexpr const char* kReadyFrame = "ready.png";
  static constexpr const char* kGoFrame = "go.png";
  static constexpr const char* kEffect = "READY_GO";
  // Each picture grows from half size and opacity 50 to full in this time.
  static constexpr float kPictureDuration = 0.5f;
  static constexpr float kStartScale = 0.5f;
  static constexpr float kStartOpacity = 50;

  // No delegate and no children.
  static GOReadyGo* create();

  virtual roost::Node* getDelegate() const { return delegate_.node(); }
  // A node that is not Pausable is reported and kept all the same. Pauses the
  // delegate and shows the banner.
  void setDelegate(roost::Node* delegate);
  // Pauses the delegate, joins its parent and shows the banner.
  void pauseDelegate();
  // Resumes the delegate and removes the banner from its parent (with clean-up).
  void resumeDelegate();
  void show();

 protected:
  GOReadyGo() = default;

 private:
  // Adds a sprite of the frame at the origin and grows it; `then` runs when
  // it has grown. A frame that is not loaded goes straight on.
  void showPicture(const char* frame, const char* logLine, void (GOReadyGo::*then)());
  void showGo();
  void finish();

  PausableDelegate delegate_;
  roost::Sprite* picture_ = nullptr;  // the child on show, owned by the children
};
