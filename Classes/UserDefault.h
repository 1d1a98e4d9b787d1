#pragma once

#include <map>
#include <string>
#include <vector>

#include "Storage.h"

namespace util {

// The stored value for `key`, or null when the table lacks it. Never adds the key.
template <class Table>
const typename Table::mapped_type* getPointerForKey(const Table& table, const std::string& key) {
  auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}

// The stored value for `key`, or `defaultValue` when the table lacks it.
template <class Table>
typename Table::mapped_type getObjectForKeyWithDefaultValue(
    const Table& table, const std::string& key, const typename Table::mapped_type& defaultValue) {
  const auto* value = getPointerForKey(table, key);
  return value ? *value : defaultValue;
}

// A small persistent store of typed values, written whole after every change.
// Three separate tables: integers (and booleans as 0 and 1), doubles (and floats,
// widened) and strings; one key may be in several tables, and each getter looks
// in its own only.
//
// In the file: an array of the three tables, each a map with raw-string keys in
// ascending byte order; integers in their shortest form, doubles as CB, strings
// raw. An empty store is 93 80 80 80.
//
// Keys and strings are UTF-8: a loaded pair whose key or string is not is
// damage and is dropped. A subclass can give keys of the integer and double
// tables a range; a loaded value outside its key's range is damage and is
// dropped too, so the key reads as its getter's default.
class UserDefault : public Storage {
 public:
  // The persisted fields, in file order.
  struct Tables {
    std::map<std::string, int> integerTable;
    std::map<std::string, double> doubleTable;
    std::map<std::string, std::string> stringTable;
  };

  // The values from lowest to highest that a key may hold in one table.
  struct Range {
    std::string key;
    double lowest;
    double highest;
  };
  struct Ranges {
    std::vector<Range> integers;
    std::vector<Range> doubles;
  };

  // Binds the file in the writable directory and loads it.
  static UserDefault* create(const std::string& fileName);

  bool saveToFile() override;
  bool loadFromFile() override;

  int getIntegerForKey(const std::string& key, int defaultValue) const;
  // Any non-zero stored integer reads as true.
  bool getBoolForKey(const std::string& key, bool defaultValue) const;
  double getDoubleForKey(const std::string& key, double defaultValue) const;
  float getFloatForKey(const std::string& key, float defaultValue) const;
  std::string getStringForKey(const std::string& key, const std::string& defaultValue) const;

  // Each stores the value in its table and answers save(), whatever the key's
  // range: a subclass's own setters keep to it (allowsInteger, allowsDouble).
  // A key or string that is not UTF-8 is refused with a log line: false, and
  // nothing changes.
  bool setIntegerForKey(const std::string& key, int value);
  bool setBoolForKey(const std::string& key, bool value);
  bool setDoubleForKey(const std::string& key, double value);
  bool setFloatForKey(const std::string& key, float value);
  bool setStringForKey(const std::string& key, const std::string& value);

  // Empties the three tables and saves.
  bool clear();

  const Tables& getTables() const { return tables_; }

  // Whether `value` lies in the range of `key` in that table; true for a key
  // without a range.
  bool allowsInteger(const std::string& key, int value) const;
  bool allowsDouble(const std::string& key, double value) const;

 protected:
  // Binds the file and loads it, keeping the values of the keys in `ranges`
  // within them.
  UserDefault(const std::string& fileName, Ranges ranges);
  explicit UserDefault(const std::string& fileName) : UserDefault(fileName, Ranges()) {}

 private:
  Tables tables_;
  Ranges ranges_;
};

}  // namespace util
