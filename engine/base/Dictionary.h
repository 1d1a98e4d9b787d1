#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace roost {

class Array;

// Map from string keys to retained objects. Keys keep the order in which they
// were first set (property lists keep their file order this way); setting an
// existing key replaces its value in place.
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

  using Entry = std::pair<std::string, Object*>;
  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }

 protected:
  Dictionary() = default;

 private:
  std::vector<Entry>::iterator find(const std::string& key);
  std::vector<Entry> entries_;
};

template <class T>
T* objectForKey(const Dictionary* dictionary, const std::string& key) {
  return dictionary ? dynamic_cast<T*>(dictionary->objectForKey(key)) : nullptr;
}

}  // namespace roost
