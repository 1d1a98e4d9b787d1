/*
 * Checks a store of integers kept in a property list in the writable folder. The store is shared
 * through current(), and a TempDir in the fixture gives each test an empty folder, so a test
 * starts without stored values. Tests set values through the store and read the file back with
 * PropertyList, or write a file first and then ask the store, whose first read loads it. Bad files
 * and bad values must give the caller's default.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <ostream>
#include <string>

#include "PlistFixtures.h"
#include "engine/base/String.h"
#include "engine/platform/IntegerStore.h"
#include "engine/platform/PropertyList.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/HostilePlists.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::TempDir;
using testing::xmlPlist;

class UserDefaultTest : public testing::EngineTest {
 protected:
  IntegerStore* defaults = IntegerStore::current();
  TempDir dir;
};

TEST_F(UserDefaultTest, FirstUseWithoutAFileGivesDefaultsQuietly) {
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 1);
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex"), 0);
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(UserDefaultTest, ValuesPersistAcrossAFreshLoad) {
  defaults->setIntegerForKey("SelectedItemIndex", 2);
  defaults->setIntegerForKey("lowest", INT_MIN);
  defaults->setIntegerForKey("highest", INT_MAX);
  {
    // Making a second TempDir moves the writable directory and its end moves it back, so the store
    // has to notice the change of path both ways instead of answering from memory.
    TempDir other;  // a different writable directory: nothing stored there
    EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", -1), -1);
  }
  // Back in the first directory the store is read again from its file.
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", -1), 2);
  EXPECT_EQ(defaults->getIntegerForKey("lowest"), INT_MIN);
  EXPECT_EQ(defaults->getIntegerForKey("highest"), INT_MAX);
}

TEST_F(UserDefaultTest, EverySetIsWrittenThroughToTheFile) {
  defaults->setIntegerForKey("SelectedItemIndex", 0);
  // No flush is called: the second value has to be in the file as soon as the set returns.
  defaults->setIntegerForKey("SelectedItemIndex", -7);
  std::string path = dir.file(IntegerStore::kFileName);
  EXPECT_EQ(IntegerStore::filePath(), path);
  auto* stored = objectForKey<String>(PropertyList::dictionaryFromFile(path), "SelectedItemIndex");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getString(), "-7");
}

struct DamagedStoreCase {
  std::string name;
  std::string content;
  std::string logged;  // after "property list <path>: "
};

void PrintTo(const DamagedStoreCase& damaged, std::ostream* out) {
  *out << damaged.name;
}

class DamagedStoreTest : public UserDefaultTest,
                         public ::testing::WithParamInterface<DamagedStoreCase> {};

TEST_P(DamagedStoreTest, GivesDefaultsAndALogLineThenIsReplaced) {
  // The file has to be written before the first read, because that read loads it; the set below
  // then replaces the damaged content.
  std::string path = dir.write(IntegerStore::kFileName, GetParam().content);
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 1);
  EXPECT_TRUE(reports.logged("property list " + path + ": " + GetParam().logged));

  defaults->setIntegerForKey("SelectedItemIndex", 3);
  auto* stored = objectForKey<String>(PropertyList::dictionaryFromFile(path), "SelectedItemIndex");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getString(), "3");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(DamagedStoreCase{"MalformedXml", "<plist><dict><key>broken", "malformed"},
                      DamagedStoreCase{
                          "BinaryKeyWithNul",
                          testing::hostile_plist::text(testing::hostile_plist::kKeyWithNul),
                          "refused, a dictionary key holds U+0000"}),
    testing::CaseName());

// A value has to be an integer in full and fit an int: "12abc" is refused though it starts with
// digits, and 99999999999 is above INT_MAX, 2147483647. Either gives the default of 5.
TEST_F(UserDefaultTest, ReadsIntegersWrittenByOtherToolsAndIgnoresOtherValues) {
  std::string path = dir.write(IntegerStore::kFileName, xmlPlist(R"(<dict>
  <key>native</key><integer>12</integer>
  <key>text</key><string>-4</string>
  <key>words</key><string>12abc</string>
  <key>huge</key><string>99999999999</string>
  <key>nested</key><dict/>
</dict>)"));
  EXPECT_EQ(defaults->getIntegerForKey("native"), 12);
  EXPECT_EQ(defaults->getIntegerForKey("text"), -4);
  EXPECT_EQ(defaults->getIntegerForKey("words", 5), 5);
  EXPECT_EQ(defaults->getIntegerForKey("huge", 5), 5);
  EXPECT_EQ(defaults->getIntegerForKey("nested", 5), 5);
  EXPECT_TRUE(
      reports.logged("user default " + path + ": ignored the value of \"words\", not an integer"));
}

TEST_F(UserDefaultTest, FailedWriteIsRetriedByTheNextFlush) {
  std::string saved = FileSystem::current()->setWritablePath(dir.file("missing-folder"));
  // The write fails for want of the folder, but the value stays in memory, so flush answers false
  // now and true once the folder exists.
  defaults->setIntegerForKey("SelectedItemIndex", 4);
  EXPECT_FALSE(defaults->flush());
  std::filesystem::create_directories(dir.file("missing-folder"));
  EXPECT_TRUE(defaults->flush());
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("missing-folder/IntegerStore.plist")));
  FileSystem::current()->setWritablePath(saved);
}

}  // namespace
}  // namespace roost
