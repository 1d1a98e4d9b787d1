/*
 * Checks that XML and binary property lists become trees of Dictionary, Array and String, and that
 * bad input gives an empty container and a log line instead of null or a crash. Inputs are built
 * as text with xmlPlist, as bytes with binaryArrays or with the plist library, then passed in as
 * data or through a file in the temporary directory. Log lines name the path, or "(data)" when
 * there is none. Two depth limits are covered: a binary list deeper than the parse limit is
 * refused whole, while nesting between the two limits is read and cut at the smaller one.
 */
#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "PlistFixtures.h"
#include "engine/base/String.h"
#include "engine/platform/PropertyList.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/HostilePlists.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::BinaryShape;
using testing::bytesOf;
using testing::xmlPlist;

// "<absent>" keeps a missing entry apart from an empty string in a comparison.
std::string textAt(const Dictionary* dictionary, const std::string& key) {
  auto* text = objectForKey<String>(dictionary, key);
  return text ? text->getString() : "<absent>";
}

// Levels of arrays from `array` down its first elements.
int nestedLevels(const Array* array) {
  // Counted in a loop, so the depth cannot exhaust the stack. An empty array counts as a level: an
  // array holding one empty array gives 2.
  int levels = 0;
  for (const Object* level = array; auto* inner = dynamic_cast<const Array*>(level);) {
    ++levels;
    level = inner->objectAtIndex(0);
  }
  return levels;
}

bool loggedContaining(const testing::ReportCapture& reports, const std::string& part) {
  for (const auto& line : reports.logLines()) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

class PropertyListReadTest : public testing::EngineTest {
 protected:
  testing::TempDir dir;
};

TEST_F(PropertyListReadTest, DictionaryKeepsKeysInFileOrderWithNestedContainers) {
  std::string path = dir.write("catalog.plist", xmlPlist(R"(
<dict>
  <key>zebra</key><string>last letter</string>
  <key>catalog</key>
  <dict>
    <key>stop-watch</key><dict><key>name</key><string>Stop watch</string></dict>
    <key>cut-tail</key><dict><key>line-limit</key><integer>3</integer></dict>
  </dict>
  <key>apple</key><array><string>a</string><array><string>b</string></array></array>
</dict>)"));
  Dictionary* root = PropertyList::dictionaryFromFile(path);

  // These keys are not in alphabetical order, so a container that sorts them would fail here.
  EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"zebra", "catalog", "apple"}));
  auto* catalog = objectForKey<Dictionary>(root, "catalog");
  ASSERT_NE(catalog, nullptr);
  EXPECT_EQ(catalog->allKeys(), (std::vector<std::string>{"stop-watch", "cut-tail"}));
  EXPECT_EQ(textAt(objectForKey<Dictionary>(catalog, "stop-watch"), "name"), "Stop watch");
  EXPECT_EQ(textAt(objectForKey<Dictionary>(catalog, "cut-tail"), "line-limit"), "3");
  auto* list = objectForKey<Array>(root, "apple");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count(), 2u);
  EXPECT_EQ(objectAt<String>(list, 0)->getString(), "a");
  EXPECT_EQ(objectAt<String>(objectAt<Array>(list, 1), 0)->getString(), "b");
  EXPECT_TRUE(reports.logLines().empty());
}

struct ScalarCase {
  std::string element;
  std::string text;
};

void PrintTo(const ScalarCase& scalar, std::ostream* out) {
  *out << scalar.element;
}

class ScalarTextTest : public PropertyListReadTest,
                       public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(ScalarTextTest, EveryScalarArrivesAsText) {
  Array* root =
      PropertyList::arrayFromData(bytesOf(xmlPlist("<array>" + GetParam().element + "</array>")));
  ASSERT_EQ(root->count(), 1u);
  auto* text = objectAt<String>(root, 0);
  ASSERT_NE(dynamic_cast<String*>(root->objectAtIndex(0)), nullptr);
  EXPECT_EQ(text->getString(), GetParam().text);
}

// The integers reach both ends of the signed 64-bit range. Reals keep only the digits needed to
// bring back the same double: 0.1 stays short, 0.30000000000000004 needs all 17, and a third
// written with 30 digits shrinks to 16. A whole real such as 2.0 loses its point.
INSTANTIATE_TEST_SUITE_P(
    Values, ScalarTextTest,
    ::testing::Values(
        ScalarCase{"<string>plain &amp; simple</string>", "plain & simple"},
        ScalarCase{"<string>鸟</string>", "鸟"}, ScalarCase{"<string/>", ""},
        ScalarCase{"<integer>42</integer>", "42"}, ScalarCase{"<integer>-5</integer>", "-5"},
        ScalarCase{"<integer>0</integer>", "0"},
        ScalarCase{"<integer>9223372036854775807</integer>", "9223372036854775807"},
        ScalarCase{"<integer>-9223372036854775808</integer>", "-9223372036854775808"},
        ScalarCase{"<real>0.5</real>", "0.5"}, ScalarCase{"<real>2.0</real>", "2"},
        ScalarCase{"<real>1e-7</real>", "1e-07"}, ScalarCase{"<real>0.1</real>", "0.1"},
        ScalarCase{"<real>-1.25</real>", "-1.25"},
        ScalarCase{"<real>0.30000000000000004</real>", "0.30000000000000004"},
        ScalarCase{"<real>0.333333333333333314829616256247</real>", "0.3333333333333333"},
        ScalarCase{"<true/>", "1"}, ScalarCase{"<false/>", "0"}));

// atoi gives 0 for a word such as "true", so booleans have to arrive as "1" and "0" for both ways
// of reading to agree.
TEST_F(PropertyListReadTest, BooleansReadTheSameThroughAtoiAndBoolValue) {
  Array* root = PropertyList::arrayFromData(bytesOf(xmlPlist("<array><true/><false/></array>")));
  ASSERT_EQ(root->count(), 2u);
  EXPECT_EQ(std::atoi(objectAt<String>(root, 0)->getCString()), 1);
  EXPECT_TRUE(objectAt<String>(root, 0)->boolValue());
  EXPECT_EQ(std::atoi(objectAt<String>(root, 1)->getCString()), 0);
  EXPECT_FALSE(objectAt<String>(root, 1)->boolValue());
}

TEST_F(PropertyListReadTest, DatesAndDataAreSkippedWithALogLine) {
  Dictionary* root = PropertyList::dictionaryFromData(bytesOf(xmlPlist(R"(<dict>
  <key>when</key><date>2020-01-01T00:00:00Z</date>
  <key>kept</key><string>yes</string>
  <key>blob</key><data>AAEC</data>
</dict>)")));
  // The key goes together with its skipped value, and the entry between the two skipped ones is
  // still read.
  EXPECT_EQ(root->allKeys(), std::vector<std::string>{"kept"});
  EXPECT_TRUE(reports.logged("property list (data): skipped a date value"));
  EXPECT_TRUE(reports.logged("property list (data): skipped a data value"));
}

TEST_F(PropertyListReadTest, BinaryFilesWrittenByTheLibraryReadLikeXml) {
  // The dictionary takes ownership of the nodes put into it, so freeing `source` frees them all,
  // `list` included.
  plist_t source = plist_new_dict();
  plist_dict_set_item(source, "name", plist_new_string("Omni egg"));
  // The cast wraps -3 to 18446744073709551613, and the reader has to give it back as the signed
  // value "-3".
  plist_dict_set_item(source, "count", plist_new_uint(static_cast<uint64_t>(-3)));
  plist_dict_set_item(source, "ratio", plist_new_real(0.25));
  plist_t list = plist_new_array();
  plist_array_append_item(list, plist_new_bool(1));
  plist_dict_set_item(source, "list", list);
  char* binary = nullptr;
  uint32_t length = 0;
  plist_to_bin(source, &binary, &length);
  plist_free(source);
  ASSERT_NE(binary, nullptr);
  // Binary data may hold zero bytes, so the copy uses the length. The buffer was allocated by the
  // library and is released with the library's own function after the copy.
  std::string path = dir.write("binary.plist", std::string(binary, length));
  plist_to_bin_free(binary);

  Dictionary* root = PropertyList::dictionaryFromFile(path);
  EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"name", "count", "ratio", "list"}));
  EXPECT_EQ(textAt(root, "name"), "Omni egg");
  EXPECT_EQ(textAt(root, "count"), "-3");
  EXPECT_EQ(textAt(root, "ratio"), "0.25");
  EXPECT_EQ(objectAt<String>(objectForKey<Array>(root, "list"), 0)->getString(), "1");
}

TEST_F(PropertyListReadTest, ResolvesRelativePathsThroughTheResourceRoots) {
  dir.write("res/Fonts/tutorial.plist", xmlPlist("<dict><key>k</key><string>v</string></dict>"));
  FileSystem* files = FileSystem::current();
  std::vector<std::string> saved = files->getSearchPaths();
  files->setSearchPaths({dir.file("res")});
  Dictionary* root = PropertyList::dictionaryFromFile("Fonts/tutorial.plist");
  // The FileSystem is shared between tests, so its roots are put back as soon as the file is
  // loaded.
  files->setSearchPaths(saved);
  EXPECT_EQ(textAt(root, "k"), "v");
}

struct BrokenCase {
  std::string name;
  std::string content;
  std::string logPart;
};

void PrintTo(const BrokenCase& broken, std::ostream* out) {
  *out << broken.name;
}

class BrokenFileTest : public PropertyListReadTest,
                       public ::testing::WithParamInterface<BrokenCase> {};

// The result must be a container and not null, which lets callers read it without a check. The
// file itself can be read, so no notification is due.
TEST_P(BrokenFileTest, GivesAnEmptyContainerAndALogLineNamingThePath) {
  std::string path = dir.write("broken.plist", GetParam().content);
  Dictionary* dictionary = PropertyList::dictionaryFromFile(path);
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->count(), 0u);
  EXPECT_TRUE(reports.logged("property list " + path + ": " + GetParam().logPart))
      << ::testing::PrintToString(reports.logLines());
  EXPECT_TRUE(reports.messages().empty());
}

// The first four rows fail to parse; the last two are well formed but have the wrong root, and the
// log line tells the two kinds apart.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenFileTest,
    ::testing::Values(
        BrokenCase{"UnclosedDictionary", xmlPlist("<dict><key>a</key><string>b</string>"),
                   "malformed"},
        BrokenCase{"MismatchedTags", xmlPlist("<dict><key>a</key><string>b</integer></dict>"),
                   "malformed"},
        BrokenCase{"NotAPropertyList", "hello, world", "malformed"},
        BrokenCase{"EmptyFile", "", "malformed"},
        BrokenCase{"ArrayRoot", xmlPlist("<array><string>a</string></array>"),
                   "the root is not a dictionary"},
        BrokenCase{"StringRoot", xmlPlist("<string>a</string>"), "the root is not a dictionary"}),
    testing::CaseName());

TEST_F(PropertyListReadTest, DictionaryRootIsNotAnArray) {
  std::string path = dir.write("dict.plist", xmlPlist("<dict/>"));
  Array* array = PropertyList::arrayFromFile(path);
  ASSERT_NE(array, nullptr);
  EXPECT_TRUE(array->empty());
  EXPECT_TRUE(reports.logged("property list " + path + ": the root is not an array"));
}

TEST_F(PropertyListReadTest, MissingFileGivesAnEmptyDictionaryTheNotificationAndALogLine) {
  std::string path = dir.file("absent.plist");
  Dictionary* dictionary = PropertyList::dictionaryFromFile(path);
  ASSERT_NE(dictionary, nullptr);
  EXPECT_EQ(dictionary->count(), 0u);
  // Unlike a broken file, a missing one also raises the notification, because the read itself
  // fails.
  ASSERT_EQ(reports.messages().size(), 1u);
  EXPECT_EQ(reports.messages()[0].title, "notification");
  EXPECT_TRUE(reports.logged("property list " + path + ": cannot be read"));
}

TEST_F(PropertyListReadTest, DeepXmlNestingIsCutAtTheDepthLimit) {
  const int depth = 300000;  // beyond what the library could free recursively
  std::string body;
  for (int i = 0; i < depth; ++i) body += "<array>";
  for (int i = 0; i < depth; ++i) body += "</array>";
  Array* root = PropertyList::arrayFromData(bytesOf(xmlPlist(body)));
  // The levels past the limit are dropped together, so 300000 levels leave 64 and one log line,
  // not one line for each level.
  EXPECT_EQ(nestedLevels(root), PropertyList::kMaxDepth);
  EXPECT_TRUE(reports.logged("property list (data): dropped content nested deeper than 64 levels"));
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(PropertyListReadTest, ModeratelyDeepBinaryNestingIsCutAtTheDepthLimit) {
  // This is the greatest depth the binary check lets through; one more level is the JustTooDeep
  // case below, refused whole. What passes is still cut to the smaller limit.
  Array* root = PropertyList::arrayFromData(testing::binaryArrays(PropertyList::kMaxParseDepth));
  EXPECT_EQ(nestedLevels(root), PropertyList::kMaxDepth);
  EXPECT_TRUE(loggedContaining(reports, "dropped content nested deeper than 64 levels"));
}

TEST_F(PropertyListReadTest, SharedBinaryObjectsExpandWithinTheValueBudget) {
  // 2^12 - 1 arrays once expanded, from twelve objects in the file.
  Array* root = PropertyList::arrayFromData(testing::binaryArrays(12, BinaryShape::Doubled));
  EXPECT_EQ(nestedLevels(root), 12);
  // The second reference is followed as well: both entries of an array lead to the same object,
  // and each is expanded.
  EXPECT_EQ(objectAt<Array>(root, 1)->count(), 2u);
}

struct HostileCase {
  std::string name;
  uint32_t depth;
  BinaryShape shape;
};

void PrintTo(const HostileCase& hostile, std::ostream* out) {
  *out << hostile.name;
}

class HostileBinaryTest : public PropertyListReadTest,
                          public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileBinaryTest, IsRefusedBeforeParsing) {
  Array* root =
      PropertyList::arrayFromData(testing::binaryArrays(GetParam().depth, GetParam().shape));
  EXPECT_TRUE(root->empty());
  EXPECT_TRUE(reports.logged(
      "property list (data): refused, damaged or beyond 512 levels or 262144 values"));
}

// JustTooDeep is 513 levels against a limit of 512. A Doubled depth of 18 would give 2^18 - 1 =
// 262143 arrays and stay within the budget of 262144; 19 gives 524287. In Cycle the last of three
// arrays leads back to the first, so following it would never end.
INSTANTIATE_TEST_SUITE_P(
    Files, HostileBinaryTest,
    ::testing::Values(HostileCase{"JustTooDeep", PropertyList::kMaxParseDepth + 1,
                                  BinaryShape::Chain},
                      HostileCase{"FarTooDeep", 300000, BinaryShape::Chain},
                      HostileCase{"Cycle", 3, BinaryShape::Cycle},
                      // 2^19 - 1 arrays once expanded, just over the budget; then a
                      // few hundred bytes that would expand to a billion arrays.
                      HostileCase{"TooManyValues", 19, BinaryShape::Doubled},
                      HostileCase{"ExponentialSharing", 30, BinaryShape::Doubled}),
    testing::CaseName());

struct NulKeyCase {
  std::string name;
  const char* hex;
};

void PrintTo(const NulKeyCase& nulKey, std::ostream* out) {
  *out << nulKey.name;
}

class NulKeyTest : public PropertyListReadTest, public ::testing::WithParamInterface<NulKeyCase> {};

TEST_P(NulKeyTest, IsRefusedFromDataAndFromAFile) {
  const FileData data = testing::hostile_plist::bytes(GetParam().hex);
  EXPECT_TRUE(PropertyList::dictionaryFromData(data)->count() == 0u);
  EXPECT_TRUE(reports.logged("property list (data): refused, a dictionary key holds U+0000"));

  // The same bytes have to be refused by both ways in, this time with the path in the log line.
  const std::string path = dir.write("keys.plist", std::string(data.begin(), data.end()));
  EXPECT_TRUE(PropertyList::dictionaryFromFile(path)->count() == 0u);
  EXPECT_TRUE(reports.logged("property list " + path + ": refused, a dictionary key holds U+0000"));
  EXPECT_TRUE(reports.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, NulKeyTest,
    ::testing::Values(NulKeyCase{"Utf16Key", testing::hostile_plist::kKeyWithNul},
                      NulKeyCase{"NestedUtf16Key", testing::hostile_plist::kNestedKeyWithNul},
                      NulKeyCase{"AsciiKey", testing::hostile_plist::kAsciiKeyWithNul}),
    testing::CaseName());

TEST_F(PropertyListReadTest, NulInAValueIsReadAsItIs) {
  Dictionary* root = PropertyList::dictionaryFromData(
      testing::hostile_plist::bytes(testing::hostile_plist::kValueWithNul));
  // The length of 4 keeps the zero byte: two bytes of UTF-8 for é, the zero, then 'c'. A zero is
  // refused in keys but kept in values.
  EXPECT_EQ(textAt(root, "k"), std::string("\xc3\xa9\0c", 4));
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(PropertyListReadTest, TruncatedOrCorruptedBinaryNeverCrashes) {
  FileData whole = testing::binaryArrays(5);
  // The undamaged list must read well first, or the checks on damaged copies would prove nothing.
  ASSERT_EQ(nestedLevels(PropertyList::arrayFromData(whole)), 5);
  // The list is 81 bytes here and ends in a 32-byte trailer that says where its parts are, so a
  // copy missing even its last byte has to give an empty array.
  for (size_t length = 0; length < whole.size(); ++length) {
    EXPECT_TRUE(
        PropertyList::arrayFromData(FileData(whole.begin(), whole.begin() + length))->empty());
  }
  // Starts after the 8 bytes of "bplist00", so the header stays intact and the damage falls on the
  // objects, the offset table and the trailer. A changed byte may still leave a valid list, and
  // 0x00 may replace a zero, so the check asks only for a result other than null.
  for (size_t at = 8; at < whole.size(); ++at) {
    for (unsigned char value : {0x00, 0x0F, 0x7F, 0xAF, 0xDF, 0xFF}) {
      FileData corrupted = whole;
      corrupted[at] = value;
      EXPECT_NE(PropertyList::arrayFromData(corrupted), nullptr);
    }
  }
}

}  // namespace
}  // namespace roost
