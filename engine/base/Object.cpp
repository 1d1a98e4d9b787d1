/*
 * Counts the references to each object and the live objects of the whole process, deleting an
 * object when its last reference is released.
 */
#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace roost {

namespace {
int64_t gLiveObjects = 0;
}

Object::Object() {
  ++gLiveObjects;
}

// Goes through the default constructor, so the copy is counted as live and does not take over the
// source's references.
Object::Object(const Object&) : Object() {}

Object::~Object() {
  --gLiveObjects;
}

int64_t Object::liveCount() {
  return gLiveObjects;
}

void Object::retain() {
  // The count is already 0 while a destructor started by release runs, so a retain from there is
  // reported and changes nothing.
  if (refCount_ == 0) {
    logError("retain of a released object %p", static_cast<void*>(this));
    return;
  }
  ++refCount_;
}

void Object::release() {
  if (refCount_ == 0) {
    logError("release of a released object %p", static_cast<void*>(this));
    return;
  }
  if (--refCount_ == 0) delete this;
}

Object* Object::autorelease() {
  AutoreleasePool::current().add(this);
  return this;
}

}  // namespace roost
