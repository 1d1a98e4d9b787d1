#pragma once

#include "Pausable.h"
#include "engine/node/Node.h"

class Clock;
class GOClockDelegate;

namespace roost {
class Label;
class ProgressTimer;
class Scheduler;
class Sprite;
}  // namespace roost

// The move timer on screen: a dial whose ring drains over the time left, with
// the whole seconds left in its middle, or an infinity sign while it does not run.
//
// Time advances by a tick once every second of play (the real time since the
// last tick), not every frame, so the elapsed time moves in steps of about a
// second and the ring's own animation covers the time between ticks.
//
// Pausing takes the clock out of the running state as leaving the scene would:
// its tick and the ring's animation stand still and go on from there on
// `resume()`. A paused clock stays paused when its scene is entered again.
// Reaching the duration pauses the clock by itself.
//
// The frames come from the game sheet, which the clock loads itself; its
// sprites are its own children, outside any batch node.
class GOClock : public roost::Node, public Pausable {
 public:
  static constexpr const char* kSheet = "Sheets/game-scene.plist";
  static constexpr const char* kBackgroundFrame = "clock-bg.png";
  static constexpr const char* kRingFrame = "clock-fg.png";
  static constexpr const char* kInfinityFrame = "infinity.png";
  static constexpr const char* kFontFile = "Fonts/LilitaOne.ttf";
  static constexpr int kFontSize = 20;
  static constexpr float kTickInterval = 1.0f;

  // A running clock of `duration` seconds, nothing elapsed.
  static GOClock* create(float duration);
  ~GOClock() override;

  virtual Clock* getClock() const { return clock_; }
  virtual bool getInfinity() const { return infinity_; }
  // Not retained.
  virtual GOClockDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(GOClockDelegate* delegate) { delegate_ = delegate; }
  // The draining ring (retained).
  virtual roost::ProgressTimer* getCircle() const { return circle_; }
  virtual void setCircle(roost::ProgressTimer* circle);
  // The seconds left (retained).
  virtual roost::Label* getLabel() const { return label_; }
  virtual void setLabel(roost::Label* label);
  // The infinity sign (retained).
  virtual roost::Sprite* getImage() const { return image_; }
  virtual void setImage(roost::Sprite* image);
  // Whether the reminder may still come in this move.
  virtual bool getCanRemind() const { return canRemind_; }
  virtual GOClock* setCanRemind(bool canRemind);
  // The flag alone; `pause()` and `resume()` are what stop and start the clock.
  virtual bool getPaused() const { return paused_; }
  virtual GOClock* setPaused(bool paused);
  // Stops the clock where it stands and tells the delegate; nothing when paused.
  void pause() override;
  // Lets a paused clock go on and tells the delegate; nothing when running. A
  // clock whose parent is not running goes on when its scene is entered.
  void resume() override;

  // The tick: `dt` seconds more elapsed, then time-up or the reminder, then the dial.
  void update(float dt) override;
  // Stays out of the running state while paused.
  void onEnter() override;

  // Takes the clock (retained) and re-arms the reminder; the dial follows at
  // once. A paused clock stays paused. Null is refused with a log line.
  void setClock(Clock* clock);
  // Shows the infinity sign and stops ticking (on), or ticks again (off).
  // Without `force` nothing happens when `on` is the current state.
  void setInfinity(bool on, bool force = false);
  // Nothing elapsed, the delegate told, the reminder re-armed, and a whole
  // second to the next tick. A paused clock stays paused.
  void reset();
  // True while less than the delegate's remind time is left but not nothing;
  // always false without a delegate.
  bool isRemindTime() const;
  void updateUI();

 protected:
  GOClock() = default;
  bool init(float duration);

 private:
  static roost::Sprite* frameSprite(const char* frame);
  // The next tick one interval from now.
  void startTickInterval();

  Clock* clock_ = nullptr;
  bool infinity_ = false;
  GOClockDelegate* delegate_ = nullptr;
  roost::ProgressTimer* circle_ = nullptr;
  roost::Label* label_ = nullptr;
  roost::Sprite* image_ = nullptr;
  bool canRemind_ = true;
  bool paused_ = false;
  roost::Scheduler* scheduler_ = nullptr;
};
