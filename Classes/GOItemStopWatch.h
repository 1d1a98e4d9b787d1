#pragma once

#include "GOItem.h"
#include "Pausable.h"
#include "engine/actions/PercentageTarget.h"

class GOClock;

namespace roost {
class Label;
class Sprite;
}  // namespace roost

// The stop watch (key "stop-watch"): the move clock stands still for a minute
// of play while a dial over the button turns its hand once round, backwards.
// The board and the other items stay usable meanwhile. On the dial the
// whole seconds left of the minute count down.
//
// The minute counts play only: whoever holds the round pauses this item
// instead of the clock while it works (overlays, the background, scoring).
// Pausing takes the item out of the running state as leaving the scene would,
// so its pulse, tint and countdown stand still and go on from there; a paused
// item stays paused when its scene is entered again.
class GOItemStopWatch : public GOItem, public Pausable, public roost::PercentageTarget {
 public:
  static constexpr const char* kKey = "stop-watch";
  static constexpr const char* kBackgroundFrame = "item-stop-watch-bg.png";
  static constexpr const char* kForegroundFrame = "item-stop-watch-fg.png";
  // The point of the dial that the hand turns about.
  static constexpr roost::Vec2 kPivot{0.45f, 0.43f};
  static constexpr roost::Color3B kRunningColor{207, 91, 0};
  static constexpr float kCountdown = 60;

  static GOItemStopWatch* create(GOClock* clock);
  ~GOItemStopWatch() override;

  // The move clock (retained).
  virtual GOClock* getClock() const { return clock_; }
  virtual void setClock(GOClock* clock);
  // The dial's face and hand, children of the item.
  virtual roost::Sprite* getBackground() const { return background_; }
  virtual void setBackground(roost::Sprite* background);
  virtual roost::Sprite* getForeground() const { return foreground_; }
  virtual void setForeground(roost::Sprite* foreground);
  // The seconds left, shown only while the dial is (a child of the item).
  roost::Label* getTimeLabel() const { return timeLabel_; }
  // The hand at `fraction` × 360 degrees (1 a full turn, 0 upright), and the
  // seconds left of the minute rounded up.
  void setPercentage(float fraction) override;
  float getPercentage() const override;
  // Twice is once; resume() without a pause does nothing.
  void pause() override;
  void resume() override;

  // Nothing while in use; otherwise enabled when a unit is owned.
  void updateEnabled() override;
  // Stays out of the running state while paused.
  void onEnter() override;

  // From the end of the pulse to the end of the countdown.
  bool getRunning() const { return running_; }
  bool getPaused() const { return paused_; }

 protected:
  GOItemStopWatch() = default;
  bool init(GOClock* clock);
  // The dial's sprites, hidden, turning about kPivot.
  bool initStopWatch();

 private:
  void itemCallback();
  void finish();
  roost::Sprite* dialSprite(const char* frame);
  bool initTimeLabel();
  void showDial(bool on);

  GOClock* clock_ = nullptr;  // retained
  roost::Sprite* background_ = nullptr;
  roost::Sprite* foreground_ = nullptr;
  roost::Label* timeLabel_ = nullptr;
  bool running_ = false;
  bool paused_ = false;
};
