/*
 * Turns each `update` into calls on targets: `runUpdates` first, then `runTimer` for the timers of
 * targets that are not paused. Both work from lists copied beforehand and look the slot up again
 * by serial before a call, because game code may have erased it meanwhile. Timers are shared
 * between the table and that list, so taking one out of the table also sets its `cancelled` flag,
 * which is how a running loop learns of it. A slot lives as long as it has a timer, an update or a
 * pause mark.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/scheduler/TimeTolerance.h"

namespace roost {

struct Scheduler::Timer {
  uint64_t id = 0;
  std::string key;
  Callback callback;
  double interval = 0;
  unsigned repeat = 0;
  unsigned fired = 0;
  // Time left until the next fire; negative while a fire is overdue.
  double untilDue = 0;
  // Time since the previous fire, handed to the callback.
  double sinceFire = 0;
  bool cancelled = false;
};

Scheduler& Scheduler::current() {
  static Scheduler* const instance = new Scheduler();
  return *instance;
}

void Scheduler::schedule(Object* target, const std::string& key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
  if (!target || !callback) {
    logWarning("Scheduler: schedule \"%s\" without a target or a callback", key.c_str());
    return;
  }
  if (interval < 0 || delay < 0) {
    logWarning("Scheduler: negative interval or delay for \"%s\", using 0", key.c_str());
    interval = std::max(interval, 0.0f);
    delay = std::max(delay, 0.0f);
  }
  // Must be asked before `obtain`, which makes a missing slot and would leave any target looking
  // known.
  const bool known = table_.find(target) != nullptr;
  Table::Slot& slot = table_.obtain(target);
  if (!known) slot.entry.paused = paused;
  auto& timers = slot.entry.timers;
  auto same =
      std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t->key == key; });
  // The old timer may be running now or waiting in the list of `update`; the flag stops it there.
  // Its replacement is appended, so a rescheduled key goes to the back of the target's timers.
  if (same != timers.end()) {
    (*same)->cancelled = true;
    timers.erase(same);
  }
  auto timer = std::make_shared<Timer>();
  timer->id = nextTimerId_++;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->repeat = repeat;
  // With delay 0.5 and interval 2 the fires come at 0.5, 2.5 and 4.5 s; with delay 0 they come at
  // 2, 4 and 6 s.
  timer->untilDue = delay > 0 ? delay : interval;
  timers.push_back(std::move(timer));
}

void Scheduler::schedule(Object* target, const std::string& key, Callback callback, float interval,
                         bool paused) {
  schedule(target, key, std::move(callback), interval, kRepeatForever, 0, paused);
}

void Scheduler::unschedule(Object* target, const std::string& key) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  auto& timers = slot->entry.timers;
  auto same =
      std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t->key == key; });
  if (same == timers.end()) return;
  removeTimer(*slot, same->get());
  eraseIfIdle(target);
}

bool Scheduler::isScheduled(const Object* target, const std::string& key) const {
  const Table::Slot* slot = table_.find(target);
  if (!slot) return false;
  const auto& timers = slot->entry.timers;
  return std::any_of(timers.begin(), timers.end(), [&](const auto& t) { return t->key == key; });
}

void Scheduler::scheduleUpdate(Object* target, int priority, bool paused) {
  if (!target) return;
  const bool known = table_.find(target) != nullptr;
  Table::Slot& slot = table_.obtain(target);
  if (!known) slot.entry.paused = paused;
  slot.entry.updates = true;
  slot.entry.priority = priority;
  // A fresh number even for a target already scheduled: it moves behind the others of its
  // priority, and a turn still waiting for it in `runUpdates` is skipped.
  slot.entry.updateOrder = nextUpdateOrder_++;
}

void Scheduler::unscheduleUpdate(Object* target) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  slot->entry.updates = false;
  eraseIfIdle(target);
}

bool Scheduler::isUpdateScheduled(const Object* target) const {
  const Table::Slot* slot = table_.find(target);
  return slot && slot->entry.updates;
}

void Scheduler::unscheduleAllForTarget(Object* target) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  for (const auto& timer : slot->entry.timers) timer->cancelled = true;
  table_.erase(target);
}

void Scheduler::unscheduleAll() {
  // `targets` returns a copy, so erasing slots does not disturb the loop.
  for (Object* target : table_.targets()) unscheduleAllForTarget(target);
}

void Scheduler::pauseTarget(Object* target) {
  // Makes a slot if there is none, so that work scheduled later finds the mark and starts out
  // paused.
  if (target) table_.obtain(target).entry.paused = true;
}

void Scheduler::resumeTarget(Object* target) {
  Table::Slot* slot = table_.find(target);
  if (!slot) return;
  slot->entry.paused = false;
  // The mark may have been all that kept the slot.
  eraseIfIdle(target);
}

bool Scheduler::isTargetPaused(const Object* target) const {
  const Table::Slot* slot = table_.find(target);
  return slot && slot->entry.paused;
}

void Scheduler::update(float dt) {
  dt = std::max(dt, 0.0f);
  runUpdates(dt);
  // Copies of the pointers, since a callback may add or erase timers and so invalidate iterators
  // into a slot's vector. A timer added by a timer callback is not in this list and waits for the
  // next frame.
  std::vector<std::pair<uint64_t, std::shared_ptr<Timer>>> due;
  for (uint64_t serial : table_.serials()) {
    // Cannot be null: no game code runs between taking the serials and this lookup.
    const Table::Slot* slot = table_.findSerial(serial);
    if (slot->entry.paused) continue;
    for (const auto& timer : slot->entry.timers) due.emplace_back(serial, timer);
  }
  for (const auto& [serial, timer] : due) runTimer(serial, timer, dt);
}

double Scheduler::secondsUntilNextCall() const {
  double next = std::numeric_limits<double>::infinity();
  const bool everyFrame = table_.anyEntry([&next](const Entry& entry) {
    if (entry.paused) return false;
    if (entry.updates) return true;
    for (const auto& timer : entry.timers) {
      if (timer->cancelled) continue;
      // A timer of no interval runs every frame once its delay has passed.
      if (timer->interval <= kTimeTolerance && timer->untilDue <= kTimeTolerance) return true;
      // Allows the same tolerance as `runTimer`: a timer with 0.5 s left can fire after 0.49999 s.
      // An overdue one gives 0, not a negative time.
      next = std::min(next, std::max(0.0, timer->untilDue - kTimeTolerance));
    }
    return false;
  });
  return everyFrame ? 0 : next;
}

void Scheduler::runUpdates(float dt) {
  std::vector<std::tuple<int, uint64_t, uint64_t>> order;  // priority, order, serial
  for (uint64_t serial : table_.serials()) {
    const Entry& entry = table_.findSerial(serial)->entry;
    if (entry.updates && !entry.paused)
      order.emplace_back(entry.priority, entry.updateOrder, serial);
  }
  std::sort(order.begin(), order.end());
  for (const auto& [priority, updateOrder, serial] : order) {
    const Table::Slot* slot = table_.findSerial(serial);
    if (!slot || !slot->entry.updates || slot->entry.paused) continue;
    if (slot->entry.updateOrder != updateOrder) continue;  // rescheduled during this frame
    ++callsMade_;
    // The call may erase the slot or free the target, so neither is touched after it.
    slot->target->update(dt);
  }
}

void Scheduler::runTimer(uint64_t serial, const std::shared_ptr<Timer>& timer, float dt) {
  const Table::Slot* owner = table_.findSerial(serial);
  // Leaves before `dt` is counted, so a timer whose target was paused earlier in this frame keeps
  // its progress.
  if (timer->cancelled || !owner || owner->entry.paused) return;
  timer->sinceFire += dt;
  timer->untilDue -= dt;
  while (timer->untilDue <= kTimeTolerance) {
    // Looked up in every round, as the previous callback may have erased the slot. A pause in the
    // middle of catching up leaves the missed fires in `untilDue`, and they run once the target is
    // resumed.
    Table::Slot* slot = table_.findSerial(serial);
    if (timer->cancelled || !slot || slot->entry.paused) return;
    const bool everyFrame = timer->interval <= kTimeTolerance;
    const bool moreDue = !everyFrame && timer->untilDue + timer->interval <= kTimeTolerance;
    // Interval 1 and a first step of 2.5 s: `untilDue` is -1.5, another fire is due as well, so
    // this call gets 1 and leaves -0.5; the next call gets the remaining 1.5 and leaves 0.5 to
    // wait. The `min` keeps `sinceFire` from dropping below zero.
    const double passed = moreDue ? std::min(timer->interval, timer->sinceFire) : timer->sinceFire;
    timer->sinceFire -= passed;
    // Adding the interval, not resetting to it, carries lateness into the next due time. Without
    // an interval, 0 makes the timer due again at the next update.
    timer->untilDue = everyFrame ? 0 : timer->untilDue + timer->interval;
    ++timer->fired;
    // `fired` already counts this call: with `repeat` 2 the third fire makes it 3 and is the last.
    const bool last = timer->repeat != kRepeatForever && timer->fired > timer->repeat;
    if (last) {
      // Done before the call, so that the callback can schedule the same key again and keep the
      // new timer. `slot` may be gone after `eraseIfIdle`.
      removeTimer(*slot, timer.get());
      eraseIfIdle(slot->target);
    }
    // `timer` is held by the caller's list, so the callback may unschedule it.
    ++callsMade_;
    timer->callback(static_cast<float>(passed));
    // A timer of no interval stays due at 0, so without this return the loop would not end.
    if (last || everyFrame) return;
  }
}

void Scheduler::removeTimer(Table::Slot& slot, const Timer* timer) {
  auto& timers = slot.entry.timers;
  // Matched by identity, not by key, so a newer timer under the same key is left alone.
  auto found =
      std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t.get() == timer; });
  if (found == timers.end()) return;
  (*found)->cancelled = true;
  timers.erase(found);
}

void Scheduler::eraseIfIdle(Object* target) {
  const Table::Slot* slot = table_.find(target);
  if (slot && slot->entry.timers.empty() && !slot->entry.updates && !slot->entry.paused) {
    table_.erase(target);
  }
}

}  // namespace roost
