#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/Node.h"

namespace roost {

// A horizontal slider made of three nodes given at creation: the track, the
// filled part (how much of the range the value covers) and the thumb.
//
// Geometry, in the slider's own space: the content is the track's scaled size
// W × H, and the slider is anchored at its centre, so its position places the
// middle of the track. The track is centred in the content; the filled part is
// anchored at its left middle at (0, H/2) and stretched along x (`showShare`) so
// that it is share × W wide; the thumb is centred at (share × W, H/2). The share
// is (value − minimum) / (maximum − minimum).
//
// Touches: while it is running, enabled and touch-enabled, the slider is a
// swallowing targeted handler at `kDefaultTouchPriority` (just before menus,
// which lie beside sliders, never under them). It claims only touches that land
// on the track, on the thumb, or where the thumb would be at either end (it
// sticks out there, so a press just past an end sets that end's value), with
// the slider and all its ancestors visible. From then on the touch's x sets the
// value: touch began (a tap on the track jumps there), every move, and the end.
// A thumb that is a menu item shows as selected while the finger is down.
//
// The value-changed callback runs whenever the value changes, by touch or by
// code, after the nodes have been laid out; setting the value it already has
// runs nothing.
class ControlSlider : public Node, public TargetedTouchDelegate {
 public:
  using Callback = std::function<void(ControlSlider* slider)>;

  static constexpr int kDefaultTouchPriority = kMenuTouchPriority - 2;

  // All three nodes are required (a null one answers null with a log line);
  // they become children of the slider.
  static ControlSlider* create(Node* track, Node* fill, Node* thumb);
  ~ControlSlider() override;

  float getValue() const { return value_; }
  // Clamped into minimum … maximum; lays the nodes out.
  void setValue(float value);
  float getMinimumValue() const { return minimumValue_; }
  // Raises the maximum to it when needed, then clamps the value again.
  void setMinimumValue(float minimum);
  float getMaximumValue() const { return maximumValue_; }
  // Lowers the minimum to it when needed, then clamps the value again.
  void setMaximumValue(float maximum);
  // The value's place in the range, 0 … 1 (0 for an empty range).
  float getShare() const;
  // The value that a touch at this point in design space stands for.
  float valueForLocation(Vec2 worldPoint) const;

  void setValueChangedCallback(Callback callback) { valueChanged_ = std::move(callback); }

  Node* getTrack() const { return track_.get(); }
  Node* getFill() const { return fill_.get(); }
  Node* getThumb() const { return thumb_.get(); }

  // A disabled slider takes no touches; a thumb that is a menu item shows its
  // disabled look.
  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // Takes effect at once when registered.
  void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  // Whether a finger is on the slider now.
  bool isTracking() const { return trackedTouch_ != nullptr; }
  // Whether a touch at this point in design space would be claimed: it lies on
  // the track, on the thumb or on the thumb's place at either end (thumb boxes
  // may stick out of the track).
  bool isOnSlider(Vec2 worldPoint) const;

  void onEnter() override;
  void onExit() override;
  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

 protected:
  ControlSlider() = default;
  bool init(Node* track, Node* fill, Node* thumb);
  // Shows `share` of the filled part; by default through its x scale. A
  // renderer may crop a sprite's texture instead.
  virtual void showShare(Node* fill, float share);

 private:
  void layout();
  void updateRegistration();
  void endTracking();
  void setThumbSelected(bool selected);

  RefPtr<Node> track_;
  RefPtr<Node> fill_;
  RefPtr<Node> thumb_;
  Callback valueChanged_;
  float value_ = 0;
  float minimumValue_ = 0;
  float maximumValue_ = 1;
  bool enabled_ = true;
  bool touchEnabled_ = true;
  bool registered_ = false;
  int touchPriority_ = kDefaultTouchPriority;
  Touch* trackedTouch_ = nullptr;  // compared by identity only
};

}  // namespace roost
