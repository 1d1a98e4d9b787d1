#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"

namespace roost {

class Array;

// Map from string keys to retained objects. Keys keep the order in which they
// were first set (property lists keep their file order this way, and readers
// of catalogues walk them in it); setting an existing key replaces its value
// in place. Keys are found through a hashed index (OrderedMap).
class Dictionary : public Object {
 public:
  static Dictionary* create();

  Dictionary* copy() const override;
  ~Dictionary() override;

  size_t count() const { return entries_.size(); }
  // Null when absent.
  Object* objectForKey(const std::string& key) const;
  void setObject(Object* object, const std::string& key);
  void removeObjectForKey(const std::string& key);
  void removeAllObjects();
  // Keys in order, as a plain list.
  std::vector<std::string> allKeys() const;

  using Entries = OrderedMap<Object*>;
  using Entry = Entries::Entry;
  Entries::const_iterator begin() const { return entries_.begin(); }
  Entries::const_iterator end() const { return entries_.end(); }

 protected:
  Dictionary() = default;

 private:
  Entries entries_;
};

template <class T>
T* objectForKey(const Dictionary* dictionary, const std::string& key) {
  return dictionary ? dynamic_cast<T*>(dictionary->objectForKey(key)) : nullptr;
}

}  // namespace roost
