/*
 * Keeps members distinct by asking each one's isEqual before adding, and answers lookups the same
 * way. Every lookup walks the whole set, so building a set of n elements takes on the order of n *
 * n comparisons.
 */
#include "ObjectSet.h"

#include "ObjectArray.h"

ObjectSet* ObjectSet::create() {
  return roost::finishCreate(new ObjectSet(), true);
}

ObjectSet* ObjectSet::create(const roost::Array* array) {
  ObjectSet* set = create();
  if (array) {
    for (roost::Object* element : *array) set->addObject(element);
  }
  return set;
}

ObjectSet* ObjectSet::copy() const {
  auto* set = new ObjectSet();
  // The members are already distinct, so the engine's own add is called directly and the search
  // for an equal one is skipped.
  for (roost::Object* member : *this) set->roost::Set::addObject(member);
  return set;
}

void ObjectSet::addObject(roost::Object* object) {
  if (!object || containsObject(object)) return;
  roost::Set::addObject(object);
}

bool ObjectSet::containsObject(const roost::Object* object) const {
  if (!object) return false;
  for (roost::Object* member : *this) {
    if (member->isEqual(object)) return true;
  }
  return false;
}

bool ObjectSet::isSubsetOfSet(const ObjectSet* other) const {
  for (roost::Object* member : *this) {
    // With a null `other` the first member fails, so only an empty set passes.
    if (!other || !other->containsObject(member)) return false;
  }
  return true;
}

ObjectArray* ObjectSet::allObjects() const {
  ObjectArray* array = ObjectArray::create();
  for (roost::Object* member : *this) array->addObject(member);
  return array;
}
