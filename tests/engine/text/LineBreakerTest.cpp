#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/text/LineBreaker.h"

namespace roost {
namespace {

// Every character 10 pixels wide, whatever its script.
int monospace(const std::string& text) {
  return static_cast<int>(decodeUtf8(text).size()) * 10;
}

struct Case {
  const char* name;
  std::string text;
  int width;
  std::vector<std::string> lines;
};

TEST(LineBreakerTest, BreaksWhereTheRulesAllowAndFillsLinesGreedily) {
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

}  // namespace
}  // namespace roost
