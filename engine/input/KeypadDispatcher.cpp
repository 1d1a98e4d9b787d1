/*
 * Delivers key presses to the registered delegates; the public dispatch calls differ only in the
 * delegate method they hand to the private dispatch. That one walks a copy of the list, so
 * delegates can change the registrations while being called. An entry removed meanwhile is still
 * in the copy, and its shared flag tells the loop to leave it out.
 */
#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/KeypadDelegate.h"

namespace roost {

KeypadDispatcher& KeypadDispatcher::current() {
  static KeypadDispatcher dispatcher;
  return dispatcher;
}

bool KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (!delegate || containsDelegate(delegate)) {
    logWarning("KeypadDispatcher::addDelegate: %s",
               delegate ? "already registered" : "no delegate");
    return false;
  }
  entries_.push_back(std::make_shared<Entry>(Entry{delegate}));
  return true;
}

KeypadDispatcher::Entries::const_iterator KeypadDispatcher::find(KeypadDelegate* delegate) const {
  return std::find_if(entries_.begin(), entries_.end(),
                      [delegate](const auto& entry) { return entry->delegate == delegate; });
}

// The entry is flagged while the iterator is still valid, before the erase. An unknown delegate is
// ignored.
void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  auto found = find(delegate);
  if (found == entries_.end()) return;
  (*found)->removed = true;
  entries_.erase(found);
}

void KeypadDispatcher::removeAllDelegates() {
  // Clearing the list alone would not stop a dispatch under way, whose copy still holds these
  // entries.
  for (auto& entry : entries_) entry->removed = true;
  entries_.clear();
}

bool KeypadDispatcher::containsDelegate(KeypadDelegate* delegate) const {
  return find(delegate) != entries_.end();
}

void KeypadDispatcher::dispatchBackKey() {
  dispatch([](KeypadDelegate* delegate) { delegate->keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuKey() {
  dispatch([](KeypadDelegate* delegate) { delegate->keyMenuClicked(); });
}

void KeypadDispatcher::dispatchKey(const KeyEvent& key) {
  dispatch([&key](KeypadDelegate* delegate) { delegate->keyPressed(key); });
}

void KeypadDispatcher::dispatch(const std::function<void(KeypadDelegate*)>& deliver) {
  const auto entries = entries_;  // delegates may change the registrations
  for (const auto& entry : entries) {
    // Checked at the moment of delivery, because an earlier delegate may have removed this one,
    // which may be gone by now. A delegate removed and added again meanwhile has a new entry that
    // this copy lacks, so it waits for the next key.
    if (!entry->removed) deliver(entry->delegate);
  }
}

}  // namespace roost
