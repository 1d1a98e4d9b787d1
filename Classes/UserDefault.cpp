/*
 * Keeps typed values in three in-memory maps, fills them from the file on construction and calls
 * save() after a change. Booleans pass through the integer calls and floats through the double
 * calls, so setting a bool replaces an integer stored under the same key.
 */
#include "UserDefault.h"

#include <tuple>

#include "SaveFile.h"

namespace util {

// The order of this tuple is the order of the tables in the file, so changing it would break the
// reading of files already saved.
template <>
struct RecordFields<UserDefault::Tables> : PlainRecordFields<UserDefault::Tables> {
  static auto of(const UserDefault::Tables& tables) {
    return std::make_tuple(tables.integerTable, tables.doubleTable, tables.stringTable);
  }
};

UserDefault* UserDefault::create(const std::string& fileName) {
  return roost::finishCreate(new UserDefault(fileName), true);
}

UserDefault::UserDefault(const std::string& fileName) : Storage(fileName) {
  // The result is dropped, so a failed load does not make create() fail.
  loadFromFile();
}

bool UserDefault::saveToFile() {
  return util::saveToFile(tables_, path());
}

bool UserDefault::loadFromFile() {
  return util::loadFromFile(tables_, path());
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.integerTable, key, defaultValue);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
  return getIntegerForKey(key, defaultValue ? 1 : 0) != 0;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.doubleTable, key, defaultValue);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
  // Widening a float to double is exact, so a value from setFloatForKey() comes back unchanged;
  // one stored by setDoubleForKey() is rounded, as 0.1 becomes 0.1f.
  return static_cast<float>(getDoubleForKey(key, static_cast<double>(defaultValue)));
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.stringTable, key, defaultValue);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
  tables_.integerTable[key] = value;
  return save();
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
  return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
  tables_.doubleTable[key] = value;
  return save();
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
  return setDoubleForKey(key, static_cast<double>(value));
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  tables_.stringTable[key] = value;
  return save();
}

bool UserDefault::clear() {
  tables_ = Tables();
  return save();
}

}  // namespace util
