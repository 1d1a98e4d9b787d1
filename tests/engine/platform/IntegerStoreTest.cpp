/*
 * Checks a store of integers kept as a property list in the writable folder: defaults for absent
 * keys, writing through on each set, and recovery from a damaged file. The store is one
 * process-wide object; tests are kept apart by the temporary directory, which changes the writable
 * path and so makes the store read afresh. The damaged cases put something unusable at the store's
 * path, read a default, compare the warnings and then set a value to see whether the file is
 * replaced. Several tests read the file through PropertyList as well, so that a value held just in
 * memory does not pass for a saved one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "PlistFixtures.h"
#include "engine/base/String.h"
#include "engine/platform/FileIO.h"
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
  // Shared by all tests of the process; `dir` is what gives each test an empty store.
  IntegerStore* defaults = IntegerStore::current();
  TempDir dir;
};

TEST_F(UserDefaultTest, FirstUseWithoutAFileGivesDefaultsQuietly) {
  // The second argument is what an absent key answers; without it the answer is 0.
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 1);
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex"), 0);
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(UserDefaultTest, ValuesPersistAcrossAFreshLoad) {
  defaults->setIntegerForKey("SelectedItemIndex", 2);
  // The two ends of the int range, which have to survive being turned into text and back.
  defaults->setIntegerForKey("lowest", INT_MIN);
  defaults->setIntegerForKey("highest", INT_MAX);
  {
    // Its constructor moves the writable path and its destructor moves it back, so the scope alone
    // switches the store from one folder to the other and back.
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
  // No flush follows: the set itself has to bring the file up to date, with the last value
  // winning.
  defaults->setIntegerForKey("SelectedItemIndex", -7);
  std::string path = dir.file(IntegerStore::kFileName);
  EXPECT_EQ(IntegerStore::filePath(), path);
  // The file is read around the store. Integers are kept as strings, so the element to look for is
  // a String holding "-7".
  auto* stored = objectForKey<String>(PropertyList::dictionaryFromFile(path), "SelectedItemIndex");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getString(), "-7");
}

// What stands at the store's path.
enum class Stand { kFile, kFifo, kFolder, kDevice, kSparse };

struct DamagedStoreCase {
  std::string name;
  Stand stand;
  std::string content;  // of a file
  // The lines logged, in order; "<path>" stands for the store's path.
  std::vector<std::string> logged;
};

void PrintTo(const DamagedStoreCase& damaged, std::ostream* out) {
  *out << damaged.name;
}

// Replaces each mark in the line. The search starts again from the front every time, so `path`
// must not contain "<path>" itself or the loop would not end.
std::string withPath(std::string line, const std::string& path) {
  const std::string mark = "<path>";
  for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark)) {
    line.replace(at, mark.size(), path);
  }
  return line;
}

// An XML store that holds the page as 2, of `size` bytes in all.
std::string storeOfSize(size_t size) {
  return testing::xmlPlistOfSize("<dict><key>SelectedItemIndex</key><string>2</string></dict>",
                                 size);
}

// Two lines for one refusal: the first comes from the check of the size, the second from the
// store, which names the same reason.
const std::vector<std::string> kTooLarge = {
    "save file larger than 1048576 bytes: <path>",
    "user default <path>: cannot be read: larger than 1048576 bytes"};
const std::vector<std::string> kNotAFile = {
    "user default <path>: cannot be read: not a regular file"};

class DamagedStoreTest : public UserDefaultTest,
                         public ::testing::WithParamInterface<DamagedStoreCase> {};

TEST_P(DamagedStoreTest, GivesDefaultsAndALogLineThenIsReplaced) {
  const DamagedStoreCase& damaged = GetParam();
  const std::string path = dir.file(IntegerStore::kFileName);
  switch (damaged.stand) {
    case Stand::kFile:
      dir.write(IntegerStore::kFileName, damaged.content);
      break;
    case Stand::kFifo:
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Stand::kFolder:
      ASSERT_TRUE(std::filesystem::create_directory(path));
      break;
    case Stand::kDevice:
      // The link is followed, so what counts is the device at its end and not the link itself.
      std::filesystem::create_symlink("/dev/zero", path);
      break;
    case Stand::kSparse:
      // Eight gigabytes that take no room on the disk, as a damaged file
      // system might show the store.
      dir.write(IntegerStore::kFileName, "");
      std::filesystem::resize_file(path, uintmax_t{8} << 30);
      break;
  }
  ::alarm(60);  // a read that waits or reads for ever ends the run here
  // The oversized store from `storeOfSize` holds 2 for this key, so an answer of 1 shows that the
  // default was used and nothing was taken from the file.
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 1);
  ::alarm(0);
  std::vector<std::string> expected;
  for (const std::string& line : damaged.logged) expected.push_back(withPath(line, path));
  EXPECT_EQ(reports.warnings(), expected);
  // A damaged store is a matter for the log; the player gets no notification.
  EXPECT_TRUE(reports.messages().empty());

  defaults->setIntegerForKey("SelectedItemIndex", 3);
  // The new value is answered in every case, even where the file could not be replaced, because
  // the store keeps it in memory.
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 3);
  if (damaged.stand == Stand::kFile || damaged.stand == Stand::kSparse) {
    auto* stored =
        objectForKey<String>(PropertyList::dictionaryFromFile(path), "SelectedItemIndex");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getString(), "3");
  } else {
    // Only a file is ever replaced.
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
  }
}

// Two cases are files of an allowed size with bad content, two are too large, and three are not
// regular files. The size one byte over the limit pairs with the test below, which reads a store
// of exactly the limit.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreTest,
    ::testing::Values(DamagedStoreCase{"MalformedXml",
                                       Stand::kFile,
                                       "<plist><dict><key>broken",
                                       {"property list <path>: malformed"}},
                      DamagedStoreCase{
                          "BinaryKeyWithNul",
                          Stand::kFile,
                          testing::hostile_plist::text(testing::hostile_plist::kKeyWithNul),
                          {"property list <path>: refused, a dictionary key holds U+0000"}},
                      DamagedStoreCase{"OneByteBeyondTheLimit", Stand::kFile,
                                       storeOfSize(kMaxDataFileSize + 1), kTooLarge},
                      DamagedStoreCase{"SparseEightGigabytes", Stand::kSparse, "", kTooLarge},
                      DamagedStoreCase{"Fifo", Stand::kFifo, "", kNotAFile},
                      DamagedStoreCase{"Folder", Stand::kFolder, "", kNotAFile},
                      DamagedStoreCase{"Device", Stand::kDevice, "", kNotAFile}),
    testing::CaseName());

TEST_F(UserDefaultTest, StoreAsLargeAsTheLimitIsRead) {
  dir.write(IntegerStore::kFileName, storeOfSize(kMaxDataFileSize));
  // The stored 2 and not the default 1, so the limit itself is still allowed.
  EXPECT_EQ(defaults->getIntegerForKey("SelectedItemIndex", 1), 2);
  EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(UserDefaultTest, ReadsIntegersWrittenByOtherToolsAndIgnoresOtherValues) {
  // Two forms are accepted: a native integer, and a string that is a decimal integer from end to
  // end. "12abc" has text after its digits, 99999999999 is above the largest int, 2147483647, and
  // a dictionary is no number, so these three give the caller's default.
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
  // The folder does not exist, so the write made by this set fails. The value stays waiting in the
  // store.
  defaults->setIntegerForKey("SelectedItemIndex", 4);
  // The first retry fails for the same reason, as the store does not make the folder. Once the
  // folder is there, the next flush writes the value without another set.
  EXPECT_FALSE(defaults->flush());
  std::filesystem::create_directories(dir.file("missing-folder"));
  EXPECT_TRUE(defaults->flush());
  // The name is spelled out here, which pins the file name that existing saves depend on.
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("missing-folder/IntegerStore.plist")));
  // Put back by hand, since this test moved the path itself and not through a TempDir.
  FileSystem::current()->setWritablePath(saved);
}

}  // namespace
}  // namespace roost
