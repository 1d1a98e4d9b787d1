/*
 * Keeps settings in three typed maps in memory and mirrors them to one file. The constructor loads
 * the file, and a filter run with the load drops pairs with malformed UTF-8 or out-of-range
 * numbers, noting each as damage. Getters read memory alone, while setters change a map and then
 * save, with booleans and floats passing through the integer and double versions. Ranges are
 * enforced on loading but not on setting, so a caller that cares asks allowsInteger or
 * allowsDouble first.
 */
#include "UserDefault.h"

#include <tuple>
#include <utility>

#include "SaveFile.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace util {

template <>
struct RecordFields<UserDefault::Tables> : PlainRecordFields<UserDefault::Tables> {
  // The order here is the order in the file, so swapping two tables would make existing files
  // unreadable as they were meant. make_tuple copies the maps, so changes to the tuple do not
  // reach `tables`.
  static auto of(const UserDefault::Tables& tables) {
    return std::make_tuple(tables.integerTable, tables.doubleTable, tables.stringTable);
  }
};

namespace {

// The first entry wins if a key is listed twice. The pointer leads into `ranges` and holds only
// while that vector is unchanged.
const UserDefault::Range* rangeOf(const std::vector<UserDefault::Range>& ranges,
                                  const std::string& key) {
  for (const UserDefault::Range& range : ranges) {
    if (range.key == key) return &range;
  }
  return nullptr;
}

bool allows(const std::vector<UserDefault::Range>& ranges, const std::string& key, double value) {
  const UserDefault::Range* range = rangeOf(ranges, key);
  // Both ends are included: with a range of 0 to 3, 3 passes and 4 fails. A NaN fails any range,
  // but passes for a key without one.
  return !range || (value >= range->lowest && value <= range->highest);
}

// Drops the pairs for which `damageOf` names a damage, and records it.
template <class Table, class DamageOf>
void dropDamaged(Table& table, FieldDamage& damage, DamageOf damageOf) {
  for (auto pair = table.begin(); pair != table.end();) {
    std::string found = damageOf(pair->first, pair->second);
    if (found.empty()) {
      ++pair;
      continue;
    }
    damage.push_back(std::move(found));
    // erase() answers the next pair, so the loop must not advance again here.
    pair = table.erase(pair);
  }
}

// The damage of a pair of a table that may have ranges, "" for none.
template <class Value>
std::string damageOfNumber(const char* table, const std::vector<UserDefault::Range>& ranges,
                           const std::string& key, Value value) {
  // Checked first, because the range message below contains the key itself.
  if (!roost::isValidUtf8(key))
    return roost::formatString("a key of the %s table is not UTF-8", table);
  const UserDefault::Range* range = rangeOf(ranges, key);
  if (!range || allows(ranges, key, value)) return "";
  // The bounds are stored as doubles; the cast gives them the value's own type for the message.
  return notWithin("the setting " + key, value, static_cast<Value>(range->lowest),
                   static_cast<Value>(range->highest));
}

// A key or text that is not UTF-8 would be dropped as damage at the next load.
bool writable(const std::string& text) {
  if (roost::isValidUtf8(text)) return true;
  roost::logWarning("UserDefault: a key or text that is not UTF-8 refused");
  return false;
}

}  // namespace

UserDefault* UserDefault::create(const std::string& fileName) {
  return roost::finishCreate(new UserDefault(fileName), true);
}

UserDefault::UserDefault(const std::string& fileName, Ranges ranges)
    : Storage(fileName), ranges_(std::move(ranges)) {
  // Must follow the setting of ranges_, which the load's filter reads. Called from a constructor,
  // this runs UserDefault's own version even when a subclass overrides it, and its result is
  // dropped.
  loadFromFile();
}

bool UserDefault::saveToFile() {
  return util::saveToFile(tables_, path());
}

bool UserDefault::loadFromFile() {
  return util::loadFromFile(tables_, path(), [this](Tables& tables, FieldDamage& damage) {
    dropDamaged(tables.integerTable, damage, [this](const std::string& key, long long value) {
      return damageOfNumber("integer", ranges_.integers, key, value);
    });
    dropDamaged(tables.doubleTable, damage, [this](const std::string& key, double value) {
      return damageOfNumber("double", ranges_.doubles, key, value);
    });
    // The return type is spelled out because the branches return both literals and a std::string.
    dropDamaged(tables.stringTable, damage,
                [](const std::string& key, const std::string& value) -> std::string {
                  if (!roost::isValidUtf8(key)) return "a key of the string table is not UTF-8";
                  if (!roost::isValidUtf8(value)) return "the text of " + key + " is not UTF-8";
                  return "";
                });
  });
}

bool UserDefault::allowsInteger(const std::string& key, int value) const {
  return allows(ranges_.integers, key, value);
}

bool UserDefault::allowsDouble(const std::string& key, double value) const {
  return allows(ranges_.doubles, key, value);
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
  // A float widened to double comes back exactly; a value stored as a double may be rounded.
  return static_cast<float>(getDoubleForKey(key, static_cast<double>(defaultValue)));
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& defaultValue) const {
  return getObjectForKeyWithDefaultValue(tables_.stringTable, key, defaultValue);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
  if (!writable(key)) return false;
  // Adds or overwrites. The new value stays in memory even when save() answers false.
  tables_.integerTable[key] = value;
  return save();
}

bool UserDefault::setBoolForKey(const std::string& key, bool value) {
  return setIntegerForKey(key, value ? 1 : 0);
}

bool UserDefault::setDoubleForKey(const std::string& key, double value) {
  if (!writable(key)) return false;
  tables_.doubleTable[key] = value;
  return save();
}

bool UserDefault::setFloatForKey(const std::string& key, float value) {
  return setDoubleForKey(key, static_cast<double>(value));
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  // Both texts are checked before the table is touched, so a refusal leaves the old string in
  // place.
  if (!writable(key) || !writable(value)) return false;
  tables_.stringTable[key] = value;
  return save();
}

bool UserDefault::clear() {
  // The ranges stay in force for later loads.
  tables_ = Tables();
  return save();
}

}  // namespace util
