#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace roost {

class Object;

using NotificationCallback = std::function<void(Object* object)>;

// Named notifications. An observer is a target (its identity), a name, a
// callback and optionally the one sender it listens to. Neither targets nor
// senders are retained; a target removes its observers before it goes away.
//
// Observers may be added and removed from inside a callback: a post goes on with
// the observers it started with, minus the ones removed meanwhile, so an
// observer added during a post hears the next one.
class NotificationCenter {
 public:
  NotificationCenter() = default;
  NotificationCenter(const NotificationCenter&) = delete;
  NotificationCenter& operator=(const NotificationCenter&) = delete;

  static NotificationCenter& current();

  // With a sender the observer hears only posts of that object. Answers false
  // (with a log line) for a null target, an empty name or callback, and for a
  // target that already observes the name.
  bool addObserver(Object* target, const std::string& name, NotificationCallback callback,
                   Object* sender = nullptr);
  void removeObserver(Object* target, const std::string& name);
  // Answers how many observers the target had.
  size_t removeAllObservers(Object* target);
  bool isObserving(Object* target, const std::string& name) const;
  size_t observerCount() const { return observers_.size(); }

  // Calls the matching observers in the order they were added; the object is
  // kept alive until every one of them has run.
  void postNotification(const std::string& name, Object* object = nullptr);

 private:
  struct Observer {
    Object* target;
    std::string name;
    NotificationCallback callback;
    Object* sender;
    bool removed = false;
  };
  // Shared, so that a post under way keeps the observers it started with.
  using Observers = std::vector<std::shared_ptr<Observer>>;

  Observers::const_iterator find(Object* target, const std::string& name) const;

  Observers observers_;
};

}  // namespace roost
