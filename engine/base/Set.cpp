/*
 * Keeps retained objects in a vector without duplicates and finds them by a linear search on the
 * pointer. Each member holds one reference, taken on adding and given back on removal or
 * destruction. Copying goes through addObject, so the copy takes references of its own.
 */
#include "engine/base/Set.h"

#include <algorithm>

#include "engine/base/Array.h"

namespace roost {

Set* Set::create() {
  return finishCreate(new Set(), true);
}

Set* Set::copy() const {
  auto* set = new Set();
  for (Object* member : members_) set->addObject(member);
  return set;
}

Set::~Set() {
  removeAllObjects();
}

bool Set::containsIdentical(const Object* object) const {
  return std::find(members_.begin(), members_.end(), object) != members_.end();
}

bool Set::containsObject(const Object* object) const {
  return containsIdentical(object);
}

void Set::addObject(Object* object) {
  // The duplicate check stays by identity even where a subclass widens containsObject.
  if (!object || containsIdentical(object)) return;
  object->retain();
  members_.push_back(object);
}

void Set::removeObject(const Object* object) {
  auto found = std::find(members_.begin(), members_.end(), object);
  if (found == members_.end()) return;
  // The member leaves the vector before its release, which may delete it and run a destructor that
  // reaches this set.
  Object* member = *found;
  members_.erase(found);
  member->release();
}

void Set::removeAllObjects() {
  // Swapping the members out first means the set is already empty while the releases run.
  std::vector<Object*> old;
  old.swap(members_);
  for (Object* member : old) member->release();
}

Array* Set::allObjects() const {
  Array* array = Array::create();
  for (Object* member : members_) array->addObject(member);
  return array;
}

}  // namespace roost
