#pragma once

#include "engine/base/Array.h"

// An array with value semantics: equality and membership go by each element's
// own isEqual, so lists of cells (paths) and lists of paths compare by content.
class ObjectArray : public roost::Array {
 public:
  static ObjectArray* create();
  // The elements of `array` in its order; a null array gives an empty one.
  static ObjectArray* create(const roost::Array* array);

  ObjectArray* copy() const override;
  // Same count and pairwise equal elements in order; only another ObjectArray can be equal.
  bool isEqual(const roost::Object* other) const override;
  // True as soon as an element is equal to `object` (value membership).
  bool containsObject(const roost::Object* object) const override;

 protected:
  ObjectArray() = default;
};
