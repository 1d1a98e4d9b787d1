#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/input/KeyEvent.h"

namespace roost {

class KeypadDelegate;

// Hands the back and menu keys, and the keyboard's other keys, to every
// registered delegate, in registration order. Registrations may change during a dispatch: the
// dispatch goes on with the delegates it started with, minus the ones removed meanwhile. Delegates
// are not retained; an owner removes itself before it goes away.
class KeypadDispatcher {
 public:
  KeypadDispatcher() = default;
  KeypadDispatcher(const KeypadDispatcher&) = delete;
  KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

  // The dispatcher the platform's key events reach.
  static KeypadDispatcher& current();

  // Answers false (with a log line) for a null delegate or one already registered.
  bool addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAllDelegates();
  bool containsDelegate(KeypadDelegate* delegate) const;
  size_t delegateCount() const { return entries_.size(); }

  void dispatchBackKey();
  void dispatchMenuKey();
  void dispatchKey(const KeyEvent& key);

 private:
  struct Entry {
    KeypadDelegate* delegate;
    bool removed = false;
  };
  // Shared, so that a dispatch under way keeps the entries it started with.
  using Entries = std::vector<std::shared_ptr<Entry>>;

  Entries::const_iterator find(KeypadDelegate* delegate) const;
  void dispatch(const std::function<void(KeypadDelegate*)>& deliver);

  Entries entries_;
};

}  // namespace roost
