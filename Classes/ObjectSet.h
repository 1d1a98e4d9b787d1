#pragma once

#include "engine/base/Set.h"

class ObjectArray;

// A set with value membership: an object joins only when no member is equal to
// it by isEqual, and lookups go by isEqual too. Iteration order is the engine
// set's own; callers must not rely on it. The set's own equality is identity.
class ObjectSet : public roost::Set {
 public:
  static ObjectSet* create();
  // Adds the array's elements in order, so equal elements collapse into one.
  // A null array gives an empty set.
  static ObjectSet* create(const roost::Array* array);

  ObjectSet* copy() const override;
  void addObject(roost::Object* object) override;
  bool containsObject(const roost::Object* object) const override;
  // Every member is contained (by value) in `other`; an empty set is a subset of any set.
  bool isSubsetOfSet(const ObjectSet* other) const;
  // The members in iteration order.
  ObjectArray* allObjects() const;

 protected:
  ObjectSet() = default;
};
