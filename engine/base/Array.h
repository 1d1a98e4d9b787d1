#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace roost {

// Ordered array of objects; retains its elements while they are held.
// Lookups by identity (`indexOfObject`, `containsObject`) unless a subclass
// says otherwise.
class Array : public Object {
 public:
  static Array* create();
  static Array* createWithArray(const Array* other);

  Array* copy() const override;
  ~Array() override;

  size_t count() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  // Null for an index out of range.
  Object* objectAtIndex(size_t index) const;
  Object* lastObject() const { return items_.empty() ? nullptr : items_.back(); }
  // Position of the object by identity, or npos.
  size_t indexOfObject(const Object* object) const;
  virtual bool containsObject(const Object* object) const;

  void addObject(Object* object);
  void addObjectsFromArray(const Array* other);
  // Clamped to the end.
  void insertObject(Object* object, size_t index);
  void removeObjectAtIndex(size_t index);
  // Removes the first element that is this object (identity).
  void removeObject(const Object* object);
  void removeLastObject();
  void removeAllObjects();
  void replaceObjectAtIndex(size_t index, Object* object);
  void exchangeObjectsAtIndex(size_t a, size_t b);
  // Sorts with a strict weak ordering; `std::sort`, so not stable.
  void sort(const std::function<bool(Object*, Object*)>& before);

  // Range-for over the elements as they stand.
  std::vector<Object*>::const_iterator begin() const { return items_.begin(); }
  std::vector<Object*>::const_iterator end() const { return items_.end(); }

  static constexpr size_t npos = static_cast<size_t>(-1);

 protected:
  Array() = default;

 private:
  std::vector<Object*> items_;
};

// Elements of an array seen as T (the caller knows what it stored).
template <class T>
T* objectAt(const Array* array, size_t index) {
  return array ? static_cast<T*>(array->objectAtIndex(index)) : nullptr;
}

}  // namespace roost
