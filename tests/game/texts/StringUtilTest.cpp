/*
 * Pins down the text helpers at their edges: formatting around the buffer sizes, trimming, and
 * reading text or integers from a dictionary that may be null or lack the key. Most groups run a
 * table of inputs through one helper and print the input on failure, so a new rule usually needs
 * just a new row.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "StringUtil.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "support/EngineFixture.h"

namespace {

class StringUtilTest : public roost::testing::EngineTest {
 protected:
  // A dictionary of text values, as a property list arrives.
  roost::Dictionary* textDictionary(
      std::initializer_list<std::pair<const char*, const char*>> entries) {
    // Numbers are stored as text too, so the integer lookups have to parse them.
    roost::Dictionary* dictionary = roost::Dictionary::create();
    for (const auto& [key, value] : entries)
      dictionary->setObject(roost::String::create(value), key);
    return dictionary;
  }
};

TEST_F(StringUtilTest, FormatsLikePrintf) {
  // 2.25 is exact in binary, so one decimal is a tie and goes to the even digit, 2.2.
  EXPECT_EQ(util::stringWithFormat("%s %d/%03d %.1f%%", "Rank", 3, 7, 2.25), "Rank 3/007 2.2%");
  EXPECT_EQ(util::stringWithFormat("%s", ""), "");
}

// The lengths sit on both sides of a limit: 1023 characters and the terminator just fill the first
// buffer, while 1024 need the next; 2175 and 2176 do the same one size up. 5000 is past the third
// size.
TEST_F(StringUtilTest, FormatsTextOfAnyLengthAroundTheFirstBuffer) {
  // The buffer holds 1024 characters with the terminator, then 2176, 4480, …
  for (size_t length : {1023u, 1024u, 2175u, 2176u, 5000u, 100000u}) {
    std::string text(length, 'x');
    // A different last character shows up a result whose end was lost or overwritten.
    text.back() = 'y';
    EXPECT_EQ(util::stringWithFormat("%s", text.c_str()), text) << length;
  }
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(StringUtilTest, TrimsWhitespaceAtBothEndsOnly) {
  struct Case {
    std::string text, expected;
  };
  // In the last row the length is passed because a plain C string would end at the first NUL. NUL
  // is not whitespace, so trimming stops there and the inner spaces stay.
  const Case cases[] = {
      {"  a b \t\r\n", "a b"},
      {"\v\fa", "a"},
      {"", ""},
      {" \n\t ", ""},
      // Bytes above 0x7F are no whitespace, and asking about them is safe.
      {"\xC2\xA0"
       "a\xA0",
       "\xC2\xA0"
       "a\xA0"},
      {std::string("\0 a \0", 5), std::string("\0 a \0", 5)},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    util::trim(text);
    EXPECT_EQ(text, c.expected) << '[' << c.text << ']';
  }
}

TEST_F(StringUtilTest, TrimsTheGivenCharactersAtBothEndsOnly) {
  struct Case {
    std::string text, characters, expected;
  };
  // The characters form a set, not a sequence: "yx" strips "xy" in front and "yx" behind, but not
  // the x between a and b. They also replace whitespace, so the outer spaces of " ;a; " shield its
  // semicolons.
  const Case cases[] = {
      {";;a;b;;", ";", "a;b"}, {"xyaxbyx", "yx", "axb"}, {";;;", ";", ""},
      {" ;a; ", ";", " ;a; "}, {"abc", "", "abc"},       {"", ";", ""},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    util::trim(text, c.characters);
    EXPECT_EQ(text, c.expected) << '[' << c.text << "] without [" << c.characters << ']';
  }
}

TEST_F(StringUtilTest, StringFromDictionaryFallsBackToTheDefault) {
  roost::Dictionary* dictionary = textDictionary({{"name", "Stop watch"}, {"empty", ""}});
  dictionary->setObject(roost::Dictionary::create(), "nested");

  EXPECT_EQ(util::getStringFromDictionary(dictionary, "name", "?"), "Stop watch");
  EXPECT_EQ(util::getStringFromDictionary(dictionary, "empty", "?"), "");
  EXPECT_EQ(util::getStringFromDictionary(dictionary, "missing", "?"), "?");
  EXPECT_EQ(util::getStringFromDictionary(nullptr, "name", "?"), "?");
  // A missing key and a null dictionary are ordinary cases and stay silent; a value of the wrong
  // type is logged.
  EXPECT_TRUE(reports.logLines().empty());

  EXPECT_EQ(util::getStringFromDictionary(dictionary, "nested", "?"), "?");
  EXPECT_TRUE(reports.logged("value for key nested is not text"));
}

TEST_F(StringUtilTest, IntegerFromDictionaryReadsLeadingDigits) {
  struct Case {
    const char* text;  // null: the key is missing
    int expected;
  };
  // Empty text counts as missing and gives the default -5, while text without leading digits gives
  // 0. Reading is decimal and stops at the first other character, so "0x1F" is 0. Values out of
  // range are clamped to the limits of int.
  const Case cases[] = {
      {"12abc", 12},
      {"abc", 0},
      {nullptr, -5},
      {"", -5},
      {"-7", -7},
      {" \t42", 42},
      {"+3", 3},
      {"3.9", 3},
      {"0x1F", 0},
      {"99999999999999999999", INT_MAX},
      {"-99999999999999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    roost::Dictionary* dictionary = c.text ? textDictionary({{"n", c.text}}) : textDictionary({});
    EXPECT_EQ(util::getIntegerFromDictionary(dictionary, "n", -5), c.expected)
        << (c.text ? c.text : "(missing)");
  }
  EXPECT_EQ(util::getIntegerFromDictionary(nullptr, "n", 9), 9);
}

TEST_F(StringUtilTest, TextObjectGivesItsText) {
  EXPECT_EQ(util::stringFromTextObject(roost::String::create("Buy")), "Buy");
  EXPECT_EQ(util::stringFromTextObject(nullptr), "");
  EXPECT_EQ(util::stringFromTextObject(roost::Dictionary::create()), "");
}

}  // namespace
