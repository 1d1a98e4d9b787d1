#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <new>

#include "engine/base/Object.h"

namespace roost {

namespace {
std::vector<AutoreleasePool*>& poolStack() {
  static std::vector<AutoreleasePool*> stack;
  return stack;
}
}  // namespace

AutoreleasePool::AutoreleasePool() {
  poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
  drain();
  auto& stack = poolStack();
  stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

AutoreleasePool& AutoreleasePool::current() {
  auto& stack = poolStack();
  if (stack.empty()) {
    // The outermost pool lives for the whole process; it is intentionally never
    // destroyed so that objects autoreleased during static destruction are safe.
    // It lives in static storage, not on the heap: a pool made with new and
    // held by a pointer that nothing reads lost that pointer to the optimiser,
    // and the leak checker at exit reported the pool and what it held.
    alignas(AutoreleasePool) static unsigned char storage[sizeof(AutoreleasePool)];
    static AutoreleasePool* const outermost = new (storage) AutoreleasePool();
    (void)outermost;
  }
  return *stack.back();
}

void AutoreleasePool::add(Object* object) {
  if (object) objects_.push_back(object);
}

void AutoreleasePool::drain() {
  while (!objects_.empty()) {
    std::vector<Object*> batch;
    batch.swap(objects_);
    for (Object* object : batch) object->release();
  }
}

bool AutoreleasePool::contains(const Object* object) const {
  return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace roost
