#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace roost {

// Per-target records of the scheduler and the action manager, kept in the order
// the targets were first registered.
//
// Each record carries a serial that is never reused. Update loops walk a list of
// serials taken before they start and look each one up again after every call
// into game code: a callback may remove records, free a target, or register a new
// target at the address of a freed one, and the serial tells those apart.
template <class Target, class Entry>
class TargetTable {
 public:
  struct Slot {
    Target* target;
    uint64_t serial;
    Entry entry;
  };

  Slot* find(const Target* target) {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : &slots_.at(found->second);
  }
  const Slot* find(const Target* target) const {
    auto found = index_.find(target);
    return found == index_.end() ? nullptr : &slots_.at(found->second);
  }
  Slot* findSerial(uint64_t serial) {
    auto found = slots_.find(serial);
    return found == slots_.end() ? nullptr : &found->second;
  }
  // The target's record, made (with a default entry) if it has none.
  Slot& obtain(Target* target) {
    if (Slot* slot = find(target)) return *slot;
    const uint64_t serial = nextSerial_++;
    index_[target] = serial;
    return slots_.emplace(serial, Slot{target, serial, Entry{}}).first->second;
  }
  void erase(const Target* target) {
    auto found = index_.find(target);
    if (found == index_.end()) return;
    slots_.erase(found->second);
    index_.erase(found);
  }
  void clear() {
    slots_.clear();
    index_.clear();
  }

  // Whether some entry satisfies `test`, looked at in registration order.
  template <class Test>
  bool anyEntry(Test test) const {
    for (const auto& item : slots_) {
      if (test(item.second.entry)) return true;
    }
    return false;
  }

  std::vector<uint64_t> serials() const {
    std::vector<uint64_t> list;
    list.reserve(slots_.size());
    for (const auto& item : slots_) list.push_back(item.first);
    return list;
  }
  std::vector<Target*> targets() const {
    std::vector<Target*> list;
    list.reserve(slots_.size());
    for (const auto& item : slots_) list.push_back(item.second.target);
    return list;
  }
  size_t size() const { return slots_.size(); }

 private:
  std::map<uint64_t, Slot> slots_;
  std::unordered_map<const Target*, uint64_t> index_;
  uint64_t nextSerial_ = 1;
};

}  // namespace roost
