/*
 * Formats and trims text and reads text or numbers out of engine dictionaries. The number reader
 * is built on the text reader, so a null dictionary, an absent key and a value of another kind are
 * settled there before any digits are parsed. Both trims leave an empty string when nothing but
 * trimmed characters is left.
 */
#include "StringUtil.h"

#include <cctype>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace util {

namespace {

constexpr size_t kInitialFormatBuffer = 1024;
// Only a formatter error can make the buffer grow past what the output needs;
// beyond this size such an error is taken as final.
constexpr size_t kFormatBufferLimitOnError = size_t{1} << 20;

// The cast matters for bytes above 127, as in UTF-8 text: where char is signed they are negative,
// which std::isspace does not accept.
bool isSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string stringWithFormat(const char* format, ...) {
  if (!format) return std::string();
  std::vector<char> buffer(kInitialFormatBuffer);
  // The loop ends once text and terminator fit: 1023 characters fit the first 1024 bytes, while
  // 1024 characters need a second pass with (1024 + 64) * 2 = 2176 bytes. The argument list is
  // started anew on each pass because vsnprintf uses it up.
  while (true) {
    va_list arguments;
    va_start(arguments, format);
    int length = std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    if (length >= 0 && static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    if (length < 0 && buffer.size() >= kFormatBufferLimitOnError) {
      roost::logWarning("cannot format: %s", format);
      return std::string();
    }
    buffer.resize((buffer.size() + 64) * 2);
  }
}

void trim(std::string& text) {
  size_t begin = 0;
  while (begin < text.size() && isSpace(text[begin])) ++begin;
  size_t end = text.size();
  while (end > begin && isSpace(text[end - 1])) --end;
  text = text.substr(begin, end - begin);
}

void trim(std::string& text, const std::string& characters) {
  size_t begin = text.find_first_not_of(characters);
  if (begin == std::string::npos) {
    text.clear();
    return;
  }
  size_t end = text.find_last_not_of(characters);
  text = text.substr(begin, end - begin + 1);
}

std::string getStringFromDictionary(const roost::Dictionary* dictionary, const std::string& key,
                                    const std::string& defaultValue) {
  if (!dictionary) return defaultValue;
  const roost::Object* value = dictionary->objectForKey(key);
  if (!value) return defaultValue;
  const auto* text = dynamic_cast<const roost::String*>(value);
  if (!text) {
    roost::logWarning("value for key %s is not text", key.c_str());
    return defaultValue;
  }
  return text->getString();
}

int getIntegerFromDictionary(const roost::Dictionary* dictionary, const std::string& key,
                             int defaultValue) {
  // The empty default folds a missing value, one of the wrong kind and an empty text into one
  // case. Text without digits, such as "abc", goes on to strtol and gives 0, not defaultValue.
  std::string text = getStringFromDictionary(dictionary, key, "");
  if (text.empty()) return defaultValue;
  // strtol reads the same leading digits as atoi but has a defined result when
  // they do not fit.
  long value = std::strtol(text.c_str(), nullptr, 10);
  // Where long is wider than int, 3000000000 comes out of strtol unchanged and is cut to INT_MAX
  // here; where both have the same width, strtol has already clamped it.
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

std::string stringFromTextObject(const roost::Object* object) {
  const auto* text = dynamic_cast<const roost::String*>(object);
  return text ? text->getString() : std::string();
}

}  // namespace util
