/*
 * Checks UTF-8 decoding and validation with tables of good and malformed byte strings. Decoding
 * must go on past bad input, giving U+FFFD for each bad byte, while validation only answers yes or
 * no.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace roost {
namespace {

TEST(Utf8Test, DecodesCharactersAndIsolatesBadBytes) {
  struct Decoding {
    const char* name;
    std::string text;
    std::vector<uint32_t> codePoints;
  };
  // The bytes C3 A9 give (3 << 6) | 0x29 = 0xE9. E4 BD lacks its third byte, so each of the two
  // bytes becomes its own U+FFFD.
  const std::vector<Decoding> cases = {
      {"ASCII", "ab", {'a', 'b'}},
      {"two, three and four bytes",
       "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x90\xA6",
       {0xE9, 0x4F60, 0x1F426}},
      {"a stray continuation byte", "a\x80z", {'a', 0xFFFD, 'z'}},
      {"a cut sequence", "\xE4\xBD", {0xFFFD, 0xFFFD}},
      {"an overlong form", "\xC0\xAF", {0xFFFD, 0xFFFD}},
      {"a surrogate", "\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},
  };
  for (const Decoding& c : cases) {
    std::vector<uint32_t> decoded;
    // Where the next character must begin; a gap or an overlap between byte ranges shows up as a
    // mismatch.
    size_t next = 0;
    for (const Utf8Char& ch : decodeUtf8(c.text)) {
      decoded.push_back(ch.codePoint);
      EXPECT_EQ(ch.begin, next) << c.name << ": characters cover every byte in order";
      next = ch.end;
    }
    EXPECT_EQ(next, c.text.size()) << c.name;
    EXPECT_EQ(decoded, c.codePoints) << c.name;
  }
}

TEST(Utf8Test, TellsWellFormedTextFromMalformed) {
  struct Validity {
    const char* name;
    std::string text;
    bool valid;
  };
  // U+FFFD written out properly is valid, so finding it in decoded text does not prove bad input.
  // F4 90 80 80 would be 0x110000, one past the limit.
  const std::vector<Validity> cases = {
      {"empty", "", true},
      {"ASCII", "stop-watch", true},
      {"two, three and four bytes", "\xC3\xA9\xE4\xBD\xA0\xF0\x9F\x90\xA6", true},
      {"the replacement character itself", "\xEF\xBF\xBD", true},
      {"a stray continuation byte", "a\x80z", false},
      {"a cut sequence", "\xE4\xBD", false},
      {"a lead byte at the end", "ab\xC3", false},
      {"an overlong form", "\xC0\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a byte that never occurs", "\xFF", false},
  };
  for (const Validity& c : cases) EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.name;
}

}  // namespace
}  // namespace roost
