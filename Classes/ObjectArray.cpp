/*
 * Compares and searches arrays through the elements' own isEqual. Since isEqual is itself
 * overridden here, the comparison goes down through nested arrays, so a list of paths compares
 * cell by cell.
 */
#include "ObjectArray.h"

ObjectArray* ObjectArray::create() {
  return roost::finishCreate(new ObjectArray(), true);
}

ObjectArray* ObjectArray::create(const roost::Array* array) {
  ObjectArray* result = create();
  result->addObjectsFromArray(array);
  return result;
}

// Does not go through finishCreate as create does; the caller owns the result.
ObjectArray* ObjectArray::copy() const {
  auto* array = new ObjectArray();
  array->addObjectsFromArray(this);
  return array;
}

bool ObjectArray::isEqual(const roost::Object* other) const {
  if (other == this) return true;
  auto* array = dynamic_cast<const ObjectArray*>(other);
  // With equal counts, the index below is valid in both arrays.
  if (!array || array->count() != count()) return false;
  for (size_t i = 0; i < count(); ++i) {
    if (!objectAtIndex(i)->isEqual(array->objectAtIndex(i))) return false;
  }
  return true;
}

bool ObjectArray::containsObject(const roost::Object* object) const {
  if (!object) return false;
  for (roost::Object* element : *this) {
    if (element->isEqual(object)) return true;
  }
  return false;
}
