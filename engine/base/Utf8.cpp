#include "engine/base/Utf8.h"

namespace roost {
namespace {

constexpr uint32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

std::vector<Utf8Char> decodeUtf8(const std::string& text) {
  std::vector<Utf8Char> chars;
  chars.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 1;
    uint32_t codePoint = lead;
    uint32_t smallest = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      codePoint = lead & 0x07;
      smallest = 0x10000;
    } else if (lead >= 0xE0) {
      length = lead <= 0xEF ? 3 : 0;
      codePoint = lead & 0x0F;
      smallest = 0x800;
    } else if (lead >= 0xC2) {
      length = 2;
      codePoint = lead & 0x1F;
      smallest = 0x80;
    } else if (lead >= 0x80) {
      length = 0;  // a stray continuation byte, or an overlong lead
    }
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const auto byte = static_cast<unsigned char>(text[i + k]);
      valid = isContinuation(byte);
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    valid = valid && codePoint >= smallest && codePoint <= 0x10FFFF &&
            !(codePoint >= 0xD800 && codePoint <= 0xDFFF);
    if (!valid) {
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
  // A malformed byte decodes alone; a well-formed character of one byte is ASCII.
  for (const Utf8Char& ch : decodeUtf8(text)) {
    if (ch.end - ch.begin == 1 && ch.codePoint >= 0x80) return false;
  }
  return true;
}

}  // namespace roost
