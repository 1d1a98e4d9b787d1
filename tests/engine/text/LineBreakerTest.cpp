/*
 * Runs tables of texts through the line breaker and compares the lines it returns. Widths come
 * from a measuring function passed in, here one with equal characters, so a case's width divided
 * by 10 is the number of characters that fit. The first table covers spaces, cut words, newlines
 * and the basic rules for Chinese; the second covers marks that may not be parted from their
 * neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/LineBreaker.h"

namespace roost {
namespace {

// Every character 10 pixels wide, whatever its script.
int monospace(const std::string& text) {
  // Counts decoded characters, not bytes: "你好" is 6 bytes long but 2 characters, so 20 pixels.
  return static_cast<int>(decodeUtf8(text).size()) * 10;
}

struct Case {
  const char* name;
  std::string text;
  // In pixels; 0 sets no limit, so that only newlines break.
  int width;
  std::vector<std::string> lines;
};

TEST(LineBreakerTest, BreaksWhereTheRulesAllowAndFillsLinesGreedily) {
  // A line may fill the width exactly: at 30, "a b" is 3 characters and stays whole, while " c"
  // would make it 50. Empty text gives no lines at all, but a final newline gives an empty last
  // one.
  const std::vector<Case> cases = {
      {"fits", "hello world", 110, {"hello world"}},
      {"at a space", "hello world", 60, {"hello", "world"}},
      {"greedy", "a b c d e", 30, {"a b", "c d", "e"}},
      {"spaces at the break vanish", "hello   world", 80, {"hello", "world"}},
      {"leading spaces stay", "  hi there", 50, {"  hi", "there"}},
      {"a long word is cut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
      {"a cut word goes on normally", "abcdefgh ij", 50, {"abcde", "fgh", "ij"}},
      {"narrower than one character", "abc", 5, {"a", "b", "c"}},
      {"Chinese, per character", "你好世界再见", 40, {"你好世界", "再见"}},
      {"no closing mark at a line start", "你好，世界", 20, {"你", "好，", "世界"}},
      {"no opening mark at a line end", "好「世界」", 20, {"好", "「世", "界」"}},
      {"Latin then Chinese", "abc 你好", 50, {"abc 你", "好"}},
      {"no width: only newlines", "one two\nthree", 0, {"one two", "three"}},
      {"newlines", "one\ntwo", 100, {"one", "two"}},
      {"empty paragraphs", "a\n\nb", 100, {"a", "", "b"}},
      {"a final newline", "a\n", 100, {"a", ""}},
      {"carriage returns", "line\r\nnext", 100, {"line", "next"}},
      {"empty text", "", 100, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(breakLines(c.text, c.width, monospace), c.lines) << c.name;
  }
}

// Chinese and Japanese: a closing mark stays with the character before it, an
// opening mark with the one after, an ellipsis or a dash stays whole.
TEST(LineBreakerTest, KeepsPunctuationWithTheCharacterItBelongsTo) {
  // Keeping marks together can move a break back or overrun the width. At 20, "也算" would fit, but
  // "！" would then start a line, so the break falls before "算". At 10, "算！" has no earlier break
  // and stays one line of 20.
  const std::vector<Case> cases = {
      {"an exclamation mark goes down with its character", "也算！", 20, {"也", "算！"}},
      {"a full stop", "你好。再见", 20, {"你", "好。", "再见"}},
      {"an enumeration comma", "红、绿", 10, {"红、", "绿"}},
      {"a closing book title mark", "读《书》", 30, {"读", "《书》"}},
      {"a closing tortoise shell bracket", "甲〔乙〕", 30, {"甲", "〔乙〕"}},
      {"a full-width closing bracket", "甲（乙）", 20, {"甲", "（乙）"}},
      {"closing marks in a row", "好。」再", 30, {"好。」", "再"}},
      {"a full-width percent sign", "约５％", 20, {"约", "５％"}},
      {"an opening bracket goes down", "甲【乙】", 30, {"甲", "【乙】"}},
      {"a currency sign stays with its number", "价￥５", 20, {"价", "￥５"}},
      {"an opening quote", "他说“好”", 30, {"他说", "“好”"}},
      {"the prolonged sound mark", "コーヒー", 10, {"コー", "ヒー"}},
      {"a small kana", "ちょっと", 10, {"ちょっ", "と"}},
      {"a doubled ellipsis", "好……", 20, {"好……"}},
      {"a doubled dash", "好——吧", 30, {"好——", "吧"}},
      {"a closing mark hangs past a word cut", "算！", 10, {"算！"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(breakLines(c.text, c.width, monospace), c.lines) << c.name;
  }
}

}  // namespace
}  // namespace roost
