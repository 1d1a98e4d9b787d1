#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace roost {

class Array;

// Set of objects by identity; retains its members. Iteration order is the order
// of insertion, which callers must not rely on (it is the set's own order).
class Set : public Object {
 public:
  static Set* create();

  Set* copy() const override;
  ~Set() override;

  size_t count() const { return members_.size(); }
  // Identity membership; subclasses may widen it.
  virtual bool containsObject(const Object* object) const;
  // Adds the object unless it is already a member.
  virtual void addObject(Object* object);
  void removeObject(const Object* object);
  void removeAllObjects();
  Object* anyObject() const { return members_.empty() ? nullptr : members_.front(); }
  // The members as a new autoreleased array, in iteration order.
  Array* allObjects() const;

  std::vector<Object*>::const_iterator begin() const { return members_.begin(); }
  std::vector<Object*>::const_iterator end() const { return members_.end(); }

 protected:
  Set() = default;
  bool containsIdentical(const Object* object) const;

 private:
  std::vector<Object*> members_;
};

}  // namespace roost
