#pragma once

#include <cstddef>
#include <vector>

namespace roost {

class Object;

// Holds references handed over by `Object::autorelease` and releases them when
// drained. Pools nest: constructing one makes it current until it is destroyed,
// which drains it. The outermost pool always exists and is drained once per
// frame by the director (and by tests).
class AutoreleasePool {
 public:
  AutoreleasePool();
  ~AutoreleasePool();
  AutoreleasePool(const AutoreleasePool&) = delete;
  AutoreleasePool& operator=(const AutoreleasePool&) = delete;

  static AutoreleasePool& current();

  void add(Object* object);
  // Releases every held reference. Releasing may autorelease further objects
  // (destructors that hand out objects); those are released too before it returns.
  void drain();
  size_t size() const { return objects_.size(); }
  bool contains(const Object* object) const;

 private:
  std::vector<Object*> objects_;
};

}  // namespace roost
