#pragma once

#include <cstdint>

namespace roost {

// Base of every engine and game object: an intrusive reference count.
//
// Ownership rules:
//  - `new` gives a count of 1 owned by the creator.
//  - `autorelease()` hands that reference to the current release pool, which
//    releases it when drained (once per frame, or explicitly by tests).
//  - Whoever keeps an object retains it and releases it when done.
// An object is deleted when its count reaches 0; releasing it again is a bug
// that the count check reports rather than silently corrupting memory.
class Object {
 public:
  void retain();
  void release();
  // Hands one reference to the current release pool; answers `this`.
  Object* autorelease();
  uint32_t retainCount() const { return refCount_; }

  // Virtual operations in slot order: copy, destroy, equality test, per-frame hook.
  // `copy` answers a new object with a count of 1 owned by the caller, or null
  // for classes that cannot be copied.
  virtual Object* copy() const { return nullptr; }
  virtual ~Object();
  // Identity by default; value types override it.
  virtual bool isEqual(const Object* other) const { return this == other; }
  virtual void update(float /*dt*/) {}

  // Live objects of all classes, for leak checks in tests.
  static int64_t liveCount();

 protected:
  Object();
  // Value types (grid values, say) copy their fields; a copy is a new object
  // with a count of 1 of its own, and assignment never touches the count.
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }

 private:
  uint32_t refCount_ = 1;
};

// Ends a `create(...)` factory: deletes an object whose initialisation failed
// (answering null) and autoreleases one that succeeded.
template <class T>
T* finishCreate(T* object, bool initialised) {
  if (!initialised) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Replaces a retained field: retains the new value, releases the old one and
// does nothing when both are the same object.
template <class T>
void assignRetained(T*& field, T* value) {
  if (field == value) return;
  if (value) value->retain();
  if (field) field->release();
  field = value;
}

}  // namespace roost
