/*
 * Stores key and object pairs in a vector searched from the front, so lookups take linear time and
 * allKeys() follows insertion order. Each entry owns one reference to its object, and keys are
 * unique because insertion goes through setObject().
 */
#include "engine/base/Dictionary.h"

#include <algorithm>

namespace roost {

Dictionary* Dictionary::create() {
  return finishCreate(new Dictionary(), true);
}

Dictionary* Dictionary::copy() const {
  auto* dictionary = new Dictionary();
  for (const auto& [key, value] : entries_) dictionary->setObject(value, key);
  return dictionary;
}

Dictionary::~Dictionary() {
  removeAllObjects();
}

std::vector<Dictionary::Entry>::iterator Dictionary::find(const std::string& key) {
  return std::find_if(entries_.begin(), entries_.end(),
                      [&](const Entry& entry) { return entry.first == key; });
}

Object* Dictionary::objectForKey(const std::string& key) const {
  // The cast only reuses the non-const find(); nothing is modified.
  auto found = const_cast<Dictionary*>(this)->find(key);
  return found == entries_.end() ? nullptr : found->second;
}

void Dictionary::setObject(Object* object, const std::string& key) {
  if (!object) {
    // Null is never stored, so a null from objectForKey() means the key is absent.
    removeObjectForKey(key);
    return;
  }
  object->retain();
  auto found = find(key);
  if (found == entries_.end()) {
    entries_.emplace_back(key, object);
    return;
  }
  Object* old = found->second;
  // The entry keeps its position and takes the new object before the old one is released.
  found->second = object;
  old->release();
}

void Dictionary::removeObjectForKey(const std::string& key) {
  auto found = find(key);
  if (found == entries_.end()) return;
  Object* old = found->second;
  entries_.erase(found);
  old->release();
}

void Dictionary::removeAllObjects() {
  // Emptied before any release, so a destructor that looks in here finds no entries.
  std::vector<Entry> old;
  old.swap(entries_);
  for (auto& entry : old) entry.second->release();
}

std::vector<std::string> Dictionary::allKeys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

}  // namespace roost
