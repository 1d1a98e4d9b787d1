#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace roost {

// One character of a UTF-8 text: its code point and its bytes [begin, end).
// A malformed byte stands alone as U+FFFD, so every byte belongs to exactly
// one character and byte ranges between characters are always valid cuts.
struct Utf8Char {
  uint32_t codePoint;
  size_t begin;
  size_t end;
};

std::vector<Utf8Char> decodeUtf8(const std::string& text);

// True when every byte of `text` belongs to a well-formed character (no stray
// or cut sequence, no overlong form, no surrogate).
bool isValidUtf8(const std::string& text);

}  // namespace roost
