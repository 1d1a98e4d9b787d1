#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace roost {

// A map from string keys that iterates in the order in which its keys were
// first set and finds a key through a hashed index, so that a map of n keys
// built key by key (a property list as it is read) costs time in proportion
// to n, not to n squared. Setting a key that is there replaces its value in
// place. Removing a key closes the gap, in time proportional to the entries
// after it. `KeyEqual` is the index's key comparison.
template <class Value, class KeyEqual = std::equal_to<std::string>>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // Null when the key is absent.
  Value* find(const std::string& key) {
    auto found = positions_.find(key);
    return found == positions_.end() ? nullptr : &entries_[found->second].second;
  }
  const Value* find(const std::string& key) const {
    return const_cast<OrderedMap*>(this)->find(key);
  }

  // Adds the key with `value` at the end when it is absent. Answers the value
  // kept under the key (the one there already, or the new one) and whether it
  // was added. When memory runs out the map is as it was.
  std::pair<Value*, bool> tryEmplace(const std::string& key, const Value& value) {
    if (Value* present = find(key)) return {present, false};
    entries_.emplace_back(key, value);
    try {
      positions_.emplace(key, entries_.size() - 1);
    } catch (...) {
      entries_.pop_back();
      throw;
    }
    return {&entries_.back().second, true};
  }

  // Removes the key; answers whether it was there, and its value in `removed`.
  bool erase(const std::string& key, Value* removed = nullptr) {
    auto found = positions_.find(key);
    if (found == positions_.end()) return false;
    const size_t position = found->second;
    positions_.erase(found);
    if (removed) *removed = std::move(entries_[position].second);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (size_t later = position; later < entries_.size(); ++later) {
      positions_.find(entries_[later].first)->second = later;
    }
    return true;
  }

  // Empties the map and answers its entries in order.
  std::vector<Entry> takeAll() {
    positions_.clear();
    std::vector<Entry> taken;
    taken.swap(entries_);
    return taken;
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<std::string, size_t, std::hash<std::string>, KeyEqual> positions_;
};

}  // namespace roost
