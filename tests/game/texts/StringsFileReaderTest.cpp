/*
 * Fixes the line rules of the strings file reader, first on text in memory and then on resource
 * files. A line needs a ";" and a "=" to become an entry; whitespace and semicolons are trimmed
 * from its ends, it is split at the first "=", and one pair of quotes is taken off each side.
 * Comments and escapes have no meaning to it. A lookup that finds nothing returns the key, so
 * several tests use values that differ from their keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "StringsFileReader.h"
#include "TextsTestSupport.h"
#include "support/CaseName.h"

namespace {

using Table = std::map<std::string, std::string>;

struct LineCase {
  const char* name;
  std::string line;
  Table expected;  // empty: the line is skipped
};

// GoogleTest finds this overload through the argument's type and prints the name instead of the
// raw members, which may hold NUL or other unprintable bytes.
void PrintTo(const LineCase& c, std::ostream* out) {
  *out << c.name;
}

class StringsLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(StringsLineTest, ParsesOneLine) {
  const LineCase& c = GetParam();
  EXPECT_EQ(StringsFileReader::fromContent(c.line).entries(), c.expected) << '[' << c.line << ']';
}

const std::string kBom = "\xEF\xBB\xBF";

// Text with embedded NUL bytes, taken whole.
template <size_t N>
std::string bytes(const char (&text)[N]) {
  // N comes from the array type and counts the closing NUL, so N - 1 keeps the embedded ones and
  // drops that one. A plain const char* would be cut at the first NUL.
  return std::string(text, N - 1);
}

// The ";" may stand anywhere in the line, which is why the block comment row becomes an entry. In
// the trailing comment row the value does not end in a quote, so its quotes are not a pair and
// stay. An empty key drops the line, but an empty value is kept. A lone quote is one character,
// not a pair, and remains as the key.
INSTANTIATE_TEST_SUITE_P(
    Rules, StringsLineTest,
    ::testing::Values(
        LineCase{"QuotedEntry", "\"A\" = \"B\";", {{"A", "B"}}},
        LineCase{"BareEntry", "A=B;", {{"A", "B"}}},
        LineCase{"ValueHoldsEquals", "\"A\" = \"x=y\";", {{"A", "x=y"}}},
        LineCase{"NoSemicolon", "\"A\" = \"B\"", {}},
        LineCase{"SeveralClosingSemicolons", "\"A\" = \"B\";;;", {{"A", "B"}}},
        LineCase{"LeadingSemicolon", ";\"A\" = \"B\";", {{"A", "B"}}},
        LineCase{"EmptyQuotedKey", "\"\" = \"B\";", {}},
        LineCase{"NothingBeforeEquals", " = \"B\";", {}},
        LineCase{"EmptyValue", "\"A\" = ;", {{"A", ""}}},
        LineCase{"EmptyQuotedValue", "\"A\" = \"\";", {{"A", ""}}},
        LineCase{"NoEquals", "\"A\" \"B\";", {}}, LineCase{"OnlySemicolons", " ;;; ", {}},
        LineCase{"BackslashIsNoEscape", "\"A\" = \"\\n\";", {{"A", "\\n"}}},
        LineCase{"OnlyOnePairOfQuotesGoes", "\"\"A\"\" = \"B\";", {{"\"A\"", "B"}}},
        LineCase{"LoneQuoteStays", "\" = \"B\";", {{"\"", "B"}}},
        LineCase{"UnbalancedQuotesStay", "\"A = B\";", {{"\"A", "B\""}}},
        LineCase{"WhitespaceInsideQuotesStays", " \t\"A\" = \" B \"  ;  ", {{"A", " B "}}},
        LineCase{"CarriageReturnIsWhitespace", "\"A\" = \"B\";\r", {{"A", "B"}}},
        LineCase{"CommentWithoutSemicolon", "// \"A\" = \"B\"", {}},
        LineCase{"CommentLineBecomesAnEntry", "/* note; a = b */", {{"/* note; a", "b */"}}},
        LineCase{
            "TrailingCommentStaysInTheValue", "\"A\" = \"B\"; // old", {{"A", "\"B\"; // old"}}},
        LineCase{"ByteOrderMarkStaysOnTheKey", kBom + "\"A\" = \"B\";", {{kBom + "\"A\"", "B"}}},
        LineCase{"NulInsideTheValue", bytes("\"A\" = \"x\0y\";"), {{"A", bytes("x\0y")}}},
        LineCase{"NonAsciiTextKeptByteForByte",
                 "\"Yes\" = \"\xE6\x98\xAF\";",
                 {{"Yes", "\xE6\x98\xAF"}}}),
    roost::testing::CaseName());

// The carriage return before a line feed goes with the trimmed whitespace, and a line that cannot
// be parsed is skipped without ending the reading of the later ones.
TEST(StringsFileReaderContent, SplitsAtLineFeedsAndTheLastLineNeedsNone) {
  StringsFileReader reader = StringsFileReader::fromContent(
      "\"A\" = \"1\";\r\n"
      "\n"
      "junk without the separator\n"
      "\"B\" = \"2\";\n"
      "\"C\" = \"3\";");
  EXPECT_EQ(reader.entries(), (Table{{"A", "1"}, {"B", "2"}, {"C", "3"}}));
}

TEST(StringsFileReaderContent, ValuesDoNotSpanLines) {
  StringsFileReader reader = StringsFileReader::fromContent("\"A\" = \"first\nsecond\";");
  // The first line has no ";" and the second no "=".
  EXPECT_TRUE(reader.entries().empty());
}

TEST(StringsFileReaderContent, LaterLineWithTheSameKeyWins) {
  StringsFileReader reader = StringsFileReader::fromContent("\"A\" = \"old\";\n\"A\" = \"new\";\n");
  EXPECT_EQ(reader.get("A"), "new");
  EXPECT_EQ(reader.entries().size(), 1u);
}

TEST(StringsFileReaderContent, MissingKeyAnswersTheKey) {
  StringsFileReader reader = StringsFileReader::fromContent("\"A\" = \"B\";");
  EXPECT_EQ(reader.get("Missing"), "Missing");
  // An empty key cannot be stored, so asking for it falls back to the key, which is empty text.
  EXPECT_EQ(reader.get(""), "");
  EXPECT_EQ(StringsFileReader::fromContent("").get("A"), "A");
}

TEST(StringsFileReaderContent, HostileContentParsesWithoutHarm) {
  // 1 << 20 is 1048576 characters, to show that a long line is neither cut nor split.
  const std::string longValue(1 << 20, 'v');
  StringsFileReader longLine = StringsFileReader::fromContent("\"Long\" = \"" + longValue + "\";");
  EXPECT_EQ(longLine.get("Long"), longValue);

  // A megabyte of text without a line feed or a separator.
  EXPECT_TRUE(StringsFileReader::fromContent(std::string(1 << 20, '=')).entries().empty());
  EXPECT_TRUE(StringsFileReader::fromContent(std::string(4096, '\n')).entries().empty());
  StringsFileReader nuls =
      StringsFileReader::fromContent(bytes("\0\0\n\"A\" = \"B\";\n\0;\0=\0;\n"));
  // NUL is neither whitespace nor ";", so trimming stops at it: the key keeps its ";".
  EXPECT_EQ(nuls.entries(), (Table{{"A", "B"}, {bytes("\0;\0"), bytes("\0")}}));
}

// These tests need a resource directory and the recorded reports; the ones above work on text
// alone and need neither.
class StringsFileReaderFileTest : public texts_test::ResourceTest {};

TEST_F(StringsFileReaderFileTest, ReadsTheResourceAndLogsItsFullPath) {
  // "Oui" and "Non" differ from their keys, so a lookup that fell back to the key cannot pass for
  // a hit.
  std::string fullPath =
      writeResource("Fonts/Localizable.strings", kBom + "\"Yes\" = \"Oui\";\n\"No\" = \"Non\";\n");
  StringsFileReader reader("Fonts/Localizable.strings");
  EXPECT_TRUE(reports.logged("read strings file: " + fullPath));
  EXPECT_EQ(reader.get("No"), "Non");
  // The mark is not skipped, so the first key carries it (and keeps its quotes).
  EXPECT_EQ(reader.get("Yes"), "Yes");
  EXPECT_EQ(reader.get(kBom + "\"Yes\""), "Oui");
}

TEST_F(StringsFileReaderFileTest, MissingFileGivesAnEmptyTableAndNamesThePath) {
  StringsFileReader reader("Fonts/Localizable.strings");
  EXPECT_TRUE(reader.entries().empty());
  EXPECT_EQ(reader.get("PlayGame"), "PlayGame");
  // The path is logged as it was requested, because no full path was found for it.
  EXPECT_TRUE(reports.logged("read strings file: Fonts/Localizable.strings"));
  // The reader leaves the engine's missing-file message as it is set.
  EXPECT_EQ(missingFileMessages(), 1u);
}

TEST_F(StringsFileReaderFileTest, BinaryGarbageIsReadWithoutHarm) {
  std::string garbage;
  // 37 is odd, so i * 37 runs through all 256 byte values before repeating: 0, 37, 74, and at i =
  // 7 it wraps from 259 to 3. The 65536 bytes therefore hold line feeds, quotes, "=" and ";" in
  // many places.
  for (int i = 0; i < 1 << 16; ++i) garbage.push_back(static_cast<char>((i * 37) & 0xFF));
  writeResource("garbage.strings", garbage);
  StringsFileReader reader("garbage.strings");
  // Which entries the garbage yields is left open; the test asks just that reading ends and a
  // lookup still falls back.
  EXPECT_EQ(reader.get("absent"), "absent");
}

}  // namespace
