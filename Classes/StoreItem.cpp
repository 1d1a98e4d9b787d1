#include "StoreItem.h"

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
  size_t at = 0;
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

}  // namespace

StoreItem* StoreItem::create(const std::string& key, float price, const roost::Dictionary* entry) {
  return roost::finishCreate(new StoreItem(key, price, entry), true);
}

StoreItem::StoreItem(const std::string& key, float price, const roost::Dictionary* entry)
    : key_(key),
      price_(price),
      name_(readText(entry, "name")),
      description_(readText(entry, "description")),
      lineLimit_(readLineLimit(entry)) {}

std::string StoreItem::readText(const roost::Dictionary* entry, const char* field) const {
  const roost::Object* value = entry ? entry->objectForKey(field) : nullptr;
  if (!value) {
    roost::logWarning("store item %s has no %s", key_.c_str(), field);
  } else if (!dynamic_cast<const roost::String*>(value)) {
    roost::logWarning("store item %s: %s is not text", key_.c_str(), field);
  }
  return util::stringFromTextObject(value);
}

int StoreItem::readLineLimit(const roost::Dictionary* entry) const {
  const roost::Object* value = entry ? entry->objectForKey(kLineLimitField) : nullptr;
  if (value && !dynamic_cast<const roost::String*>(value)) {
    roost::logWarning("store item %s: %s is not text", key_.c_str(), kLineLimitField);
    return 0;
  }
  std::string text = util::stringFromTextObject(value);
  if (!text.empty() && !startsWithInteger(text)) {
    roost::logWarning("store item %s: %s \"%s\" is not a number", key_.c_str(), kLineLimitField,
                      text.c_str());
  }
  int limit = util::getIntegerFromDictionary(entry, kLineLimitField, 0);
  if (limit < 0) {
    roost::logWarning("store item %s: negative %s %d taken as 0", key_.c_str(), kLineLimitField,
                      limit);
    return 0;
  }
  return limit;
}
