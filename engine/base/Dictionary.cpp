/*
 * Holds one reference to each stored object: setObject retains the new value, and replacing,
 * removing or clearing releases the old one.
 */
#include "engine/base/Dictionary.h"

namespace roost {

Dictionary* Dictionary::create() {
  return finishCreate(new Dictionary(), true);
}

Dictionary* Dictionary::copy() const {
  auto* dictionary = new Dictionary();
  // A shallow copy: both dictionaries share the values, and setObject gives the copy its own
  // reference to each.
  for (const auto& [key, value] : entries_) dictionary->setObject(value, key);
  return dictionary;
}

Dictionary::~Dictionary() {
  removeAllObjects();
}

Object* Dictionary::objectForKey(const std::string& key) const {
  Object* const* found = entries_.find(key);
  return found ? *found : nullptr;
}

void Dictionary::setObject(Object* object, const std::string& key) {
  if (!object) {
    removeObjectForKey(key);
    return;
  }
  // Retained only once it is kept: an entry that cannot be made holds nothing.
  auto [slot, added] = entries_.tryEmplace(key, object);
  object->retain();
  if (added) return;
  Object* old = *slot;
  *slot = object;
  // Comes after the retain so that setting the same object again is harmless: a count of 1 goes to
  // 2 and back, not to 0.
  old->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
  Object* old = nullptr;
  if (entries_.erase(key, &old)) old->release();
}

void Dictionary::removeAllObjects() {
  for (auto& entry : entries_.takeAll()) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace roost
