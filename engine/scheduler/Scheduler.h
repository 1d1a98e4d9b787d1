#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scheduler/TargetTable.h"

namespace roost {

class Object;

// Timers and per-frame updates, grouped by target.
//
// - Targets are not retained: whoever schedules must unschedule before the target
//   is freed (nodes do it on clean-up and in their destructor).
// - Timers are named by (target, key). Scheduling a key that is already scheduled
//   replaces that timer, starting it afresh with the new settings.
// - A timer fires for the first time after `delay` seconds when delay > 0, else
//   after one `interval`; after that once every `interval`. Interval 0 fires every
//   frame. `repeat` counts the fires after the first: 0 fires once, n fires n + 1
//   times, kRepeatForever never stops. A timer that has fired its last time is
//   unscheduled before that last call.
// - Due times are kept exactly (time left over after a fire counts towards the
//   next), so a 1 s timer driven by steps of 1/60 s fires at steps 60, 120, ...
//   When one long frame makes up for several fires they all run in that frame.
//   The callback receives the time since its previous call (since scheduling for
//   the first); when several calls catch up in one frame, all but the last get one
//   interval each and the last the rest.
// - Everything may be scheduled, unscheduled, paused or resumed from inside any
//   callback, including the running timer itself and all of its target.
// - Each frame runs the per-frame updates first, by priority (lower first, equal
//   priorities in the order they were scheduled), then the timers, by target in the
//   order the targets were first registered and by key in the order scheduled.
//   Work scheduled during a frame starts in the next one.
class Scheduler {
 public:
  using Callback = std::function<void(float elapsed)>;
  static constexpr unsigned kRepeatForever = UINT_MAX;

  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The process-wide scheduler, made on first use and never destroyed (objects
  // freed during exit may still unschedule themselves). The director drives it.
  static Scheduler& current();

  // `paused` applies when the target has no pause state yet (no timers, no update
  // and no pause mark); otherwise the target's state wins.
  void schedule(Object* target, const std::string& key, Callback callback, float interval,
                unsigned repeat, float delay, bool paused);
  // Every `interval` seconds for ever, starting one interval from now.
  void schedule(Object* target, const std::string& key, Callback callback, float interval,
                bool paused);
  void unschedule(Object* target, const std::string& key);
  bool isScheduled(const Object* target, const std::string& key) const;

  // Calls `target->update(dt)` every frame.
  void scheduleUpdate(Object* target, int priority, bool paused);
  void unscheduleUpdate(Object* target);
  bool isUpdateScheduled(const Object* target) const;

  // Timers, update and pause mark of the target.
  void unscheduleAllForTarget(Object* target);
  void unscheduleAll();

  // A paused target's timers and update stand still and keep their progress. The
  // mark is kept, even for a target with nothing scheduled, until it is resumed or
  // everything of the target is unscheduled.
  void pauseTarget(Object* target);
  void resumeTarget(Object* target);
  bool isTargetPaused(const Object* target) const;

  void update(float dt);

  // Updates and timer callbacks made so far, for a director that draws only
  // after something may have changed.
  uint64_t getCallsMade() const { return callsMade_; }
  // Time until the next call that an update would make: 0 with a per-frame
  // update, or a timer of no interval past its delay, that is not paused, else
  // the least time until a timer is due, else infinity.
  double secondsUntilNextCall() const;

  // Targets with timers, an update or a pause mark (for leak checks).
  size_t targetCount() const { return table_.size(); }

 private:
  struct Timer;
  struct Entry {
    bool paused = false;
    std::vector<std::shared_ptr<Timer>> timers;
    bool updates = false;
    int priority = 0;
    uint64_t updateOrder = 0;
  };
  using Table = TargetTable<Object, Entry>;

  void runUpdates(float dt);
  void runTimer(uint64_t serial, const std::shared_ptr<Timer>& timer, float dt);
  void removeTimer(Table::Slot& slot, const Timer* timer);
  void eraseIfIdle(Object* target);

  Table table_;
  uint64_t nextTimerId_ = 1;
  uint64_t nextUpdateOrder_ = 1;
  uint64_t callsMade_ = 0;
};

}  // namespace roost
