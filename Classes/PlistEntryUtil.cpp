/*
 * Reads entries and fields out of property-list dictionaries and turns damaged data into defaults
 * with a log line. dictionaryEntries picks out the usable entries; the other two each read one
 * field of such an entry. Both accept a null entry and treat it as one without the field.
 */
#include "PlistEntryUtil.h"

#include <cctype>

#include "StringUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

constexpr const char* kLineLimitField = "line-limit";

// Whether `text` reads as a decimal integer the way the line limit is parsed:
// optional blanks and sign, then at least one digit.
bool startsWithInteger(const std::string& text) {
  // For example, " -12px" passes: the blank and the sign are skipped and a digit follows. "-" and
  // "px12" do not.
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

}  // namespace

namespace util {

std::vector<PlistEntry> dictionaryEntries(const roost::Dictionary* list, const char* kind) {
  std::vector<PlistEntry> entries;
  if (!list) return entries;
  for (const auto& [key, value] : *list) {
    // The pointer kept in the result is the list's own entry, not a copy, so the list must outlive
    // it.
    auto* entry = dynamic_cast<roost::Dictionary*>(value);
    if (entry) {
      entries.emplace_back(key, entry);
    } else {
      roost::logWarning("%s entry %s is not a dictionary: skipped", kind, key.c_str());
    }
  }
  return entries;
}

std::string textOfEntry(const roost::Dictionary* entry, const char* field,
                        const std::string& owner) {
  const roost::Object* value = entry ? entry->objectForKey(field) : nullptr;
  if (!value) {
    roost::logWarning("%s has no %s", owner.c_str(), field);
  } else if (!dynamic_cast<const roost::String*>(value)) {
    roost::logWarning("%s: %s is not text", owner.c_str(), field);
  }
  // Reached in the logged cases as well; a missing or wrong value gives empty text here.
  return stringFromTextObject(value);
}

int lineLimitOfEntry(const roost::Dictionary* entry, const std::string& owner) {
  const roost::Object* value = entry ? entry->objectForKey(kLineLimitField) : nullptr;
  if (value && !dynamic_cast<const roost::String*>(value)) {
    roost::logWarning("%s: %s is not text", owner.c_str(), kLineLimitField);
    // Leaves early, so that a value of another type is not parsed below and logged a second time.
    return 0;
  }
  const std::string text = stringFromTextObject(value);
  // Only logs: the parse below still runs and gives 0 for such text. Empty text is let through
  // without a message, as it counts as no limit.
  if (!text.empty() && !startsWithInteger(text)) {
    roost::logWarning("%s: %s \"%s\" is not a number", owner.c_str(), kLineLimitField,
                      text.c_str());
  }
  const int limit = getIntegerFromDictionary(entry, kLineLimitField, 0);
  // Checked after parsing, so "-3" passes the digit test above, is logged here with its value and
  // becomes 0.
  if (limit < 0) {
    roost::logWarning("%s: negative %s %d taken as 0", owner.c_str(), kLineLimitField, limit);
    return 0;
  }
  return limit;
}

}  // namespace util
