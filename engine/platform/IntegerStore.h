#pragma once

#include <map>
#include <string>

namespace roost {

// The engine's own small persisted store of integers (the store screen keeps its
// last page here). It lives in "IntegerStore.plist" in the writable directory as
// an XML property list of decimal strings. The file is read on first use, and
// again whenever the writable directory has changed since, as every file of the
// data folder is (readDataFile): a regular file of bounded size, never waited
// for. Every change is written at once, so a killed app loses nothing.
class IntegerStore {
 public:
  static constexpr const char* kFileName = "IntegerStore.plist";

  static IntegerStore* current();

  IntegerStore(const IntegerStore&) = delete;
  IntegerStore& operator=(const IntegerStore&) = delete;

  // `defaultValue` when the key is absent (or its stored text is no integer).
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  // Stores and writes through; a failed write is logged and retried by the next
  // set or flush.
  void setIntegerForKey(const std::string& key, int value);
  // Writes the whole store; false when the file could not be written.
  bool flush();

  // The file behind the store: the writable directory followed by kFileName.
  static std::string filePath();

 private:
  IntegerStore() = default;
  void loadIfStale();

  std::map<std::string, int> values_;
  std::string loadedFrom_;  // empty until the first load
  bool unwritten_ = false;
};

}  // namespace roost
