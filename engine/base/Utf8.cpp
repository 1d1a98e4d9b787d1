#include "engine/base/Utf8.h"

namespace roost {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The well-formed character that starts at byte `i` of `text`: its length in
// bytes, with its code point in `codePoint`; 0 when the byte there starts none.
size_t characterAt(const std::string& text, size_t i, uint32_t* codePoint) {
  const auto lead = static_cast<unsigned char>(text[i]);
  size_t length = 1;
  uint32_t value = lead;
  uint32_t smallest = 0;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    smallest = 0x10000;
  } else if (lead >= 0xE0) {
    length = lead <= 0xEF ? 3 : 0;
    value = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xC2) {
    length = 2;
    value = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0x80) {
    length = 0;  // a stray continuation byte, or an overlong lead
  }
  bool valid = length > 0 && i + length <= text.size();
  for (size_t k = 1; valid && k < length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + k]);
    valid = isContinuation(byte);
    value = (value << 6) | (byte & 0x3F);
  }
  valid = valid && value >= smallest && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
  if (!valid) return 0;
  *codePoint = value;
  return length;
}

}  // namespace

std::vector<Utf8Char> decodeUtf8(const std::string& text) {
  std::vector<Utf8Char> chars;
  chars.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    uint32_t codePoint = 0;
    const size_t length = characterAt(text, i, &codePoint);
    if (length == 0) {
      chars.push_back({kReplacement, i, i + 1});
      ++i;
      continue;
    }
    chars.push_back({codePoint, i, i + length});
    i += length;
  }
  return chars;
}

bool isValidUtf8(const std::string& text) {
  // Walked in place: a save file's texts may be as long as the file, and a
  // check needs no list of their characters.
  size_t i = 0;
  while (i < text.size()) {
    uint32_t codePoint = 0;
    const size_t length = characterAt(text, i, &codePoint);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

}  // namespace roost
