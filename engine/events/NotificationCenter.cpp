/*
 * Keeps a list of observers identified by target and name, and calls the matching ones when a name
 * is posted. The registrations are shared records: a post walks a copy of the list, while removal
 * takes the record off the live list and also sets its removed flag. That flag is how a post under
 * way learns to skip an observer its copy still holds.
 */
#include "engine/events/NotificationCenter.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/RefPtr.h"

namespace roost {

NotificationCenter& NotificationCenter::current() {
  static NotificationCenter center;
  return center;
}

bool NotificationCenter::addObserver(Object* target, const std::string& name,
                                     NotificationCallback callback, Object* sender) {
  // The first failing check names the problem, so a null target with an empty name logs "no
  // target". The sender plays no part in the duplicate check: a second registration of the same
  // target and name is refused even for a different sender.
  const char* problem = !target                     ? "no target"
                        : name.empty()              ? "no name"
                        : !callback                 ? "no callback"
                        : isObserving(target, name) ? "already observing"
                                                    : nullptr;
  if (problem) {
    logWarning("NotificationCenter::addObserver %s: %s", name.c_str(), problem);
    return false;
  }
  observers_.push_back(
      std::make_shared<Observer>(Observer{target, name, std::move(callback), sender}));
  return true;
}

NotificationCenter::Observers::const_iterator NotificationCenter::find(
    Object* target, const std::string& name) const {
  return std::find_if(observers_.begin(), observers_.end(), [&](const auto& observer) {
    return observer->target == target && observer->name == name;
  });
}

// The record is flagged before the erase, which invalidates the iterator and may free the record.
// A pair that is not registered is ignored.
void NotificationCenter::removeObserver(Object* target, const std::string& name) {
  auto found = find(target, name);
  if (found == observers_.end()) return;
  (*found)->removed = true;
  observers_.erase(found);
}

size_t NotificationCenter::removeAllObservers(Object* target) {
  // Taken before the erase so that the difference is the number removed: 5 observers with 2 of
  // this target leave 3, and the answer is 2.
  const size_t before = observers_.size();
  observers_.erase(std::remove_if(observers_.begin(), observers_.end(),
                                  [target](const auto& observer) {
                                    if (observer->target != target) return false;
                                    observer->removed = true;
                                    return true;
                                  }),
                   observers_.end());
  return before - observers_.size();
}

bool NotificationCenter::isObserving(Object* target, const std::string& name) const {
  return find(target, name) != observers_.end();
}

void NotificationCenter::postNotification(const std::string& name, Object* object) {
  // A callback may release the last other reference to the object, so one is held here until the
  // loop ends; a null object needs none.
  RefPtr<Object> keep(object);
  const auto observers = observers_;  // callbacks may change the registrations
  for (const auto& observer : observers) {
    if (observer->removed || observer->name != name) continue;
    // An observer without a sender hears every post of its name; one with a sender also skips
    // posts that carry no object.
    if (observer->sender && observer->sender != object) continue;
    observer->callback(object);
  }
}

}  // namespace roost
