/*
 * Keeps a vector of non-null pointers in which every slot owns one reference, so an object added
 * twice is retained twice. Methods that drop an element take it out of items_ before releasing it,
 * because the release may run a destructor that uses this array again.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace roost {

Array* Array::create() {
  return finishCreate(new Array(), true);
}

Array* Array::createWithArray(const Array* other) {
  Array* array = create();
  array->addObjectsFromArray(other);
  return array;
}

// Shallow: the new array holds the same objects, with a reference of its own to each.
Array* Array::copy() const {
  auto* array = new Array();
  array->addObjectsFromArray(this);
  return array;
}

Array::~Array() {
  removeAllObjects();
}

Object* Array::objectAtIndex(size_t index) const {
  return index < items_.size() ? items_[index] : nullptr;
}

size_t Array::indexOfObject(const Object* object) const {
  auto found = std::find(items_.begin(), items_.end(), object);
  return found == items_.end() ? npos : static_cast<size_t>(found - items_.begin());
}

bool Array::containsObject(const Object* object) const {
  return indexOfObject(object) != npos;
}

void Array::addObject(Object* object) {
  if (!object) return;
  object->retain();
  items_.push_back(object);
}

void Array::addObjectsFromArray(const Array* other) {
  if (!other) return;
  // Copy first: `other` may be this array.
  std::vector<Object*> source = other->items_;
  for (Object* object : source) addObject(object);
}

void Array::insertObject(Object* object, size_t index) {
  if (!object) return;
  object->retain();
  // With 3 elements, index 10 becomes 3 and the object is appended.
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())),
                object);
}

void Array::removeObjectAtIndex(size_t index) {
  if (index >= items_.size()) return;
  Object* object = items_[index];
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  object->release();
}

void Array::removeObject(const Object* object) {
  // An object that is not found gives npos, the largest size_t, which the range check there
  // ignores.
  removeObjectAtIndex(indexOfObject(object));
}

void Array::removeLastObject() {
  if (!items_.empty()) removeObjectAtIndex(items_.size() - 1);
}

void Array::removeAllObjects() {
  // Detach first so that destructors running during release see a consistent array.
  std::vector<Object*> old;
  old.swap(items_);
  for (Object* object : old) object->release();
}

void Array::replaceObjectAtIndex(size_t index, Object* object) {
  if (index >= items_.size() || !object) return;
  // Retaining first keeps an object alive when it replaces itself: a count of 1 goes to 2 and back
  // to 1, not through 0.
  object->retain();
  Object* old = items_[index];
  items_[index] = object;
  old->release();
}

void Array::exchangeObjectsAtIndex(size_t a, size_t b) {
  if (a < items_.size() && b < items_.size()) std::swap(items_[a], items_[b]);
}

void Array::sort(const std::function<bool(Object*, Object*)>& before) {
  // Only moves pointers, so no reference count changes.
  std::sort(items_.begin(), items_.end(), before);
}

}  // namespace roost
