// Files that ask for more memory than there is: the reader gives its defaults
// and a line that says why, and no std::bad_alloc leaves it. Each case reads
// under an AllocationLimit (this program replaces operator new) that the file
// is made to exceed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "PlistFixtures.h"
#include "engine/base/Utf8.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/IntegerStore.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/RgbaImage.h"
#include "support/AllocationLimit.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::TempDir;

struct ShortOfMemoryCase {
  std::string name;
  // Writes the file into the folder, with memory enough.
  std::function<void(const TempDir& dir)> make;
  size_t largestAllocation;
  // Reads it under the limit; true when the reader gave its defaults.
  std::function<bool(const TempDir& dir)> read;
  // The warning that says why; "<dir>" stands for the folder.
  std::string logged;
};

void PrintTo(const ShortOfMemoryCase& shortOfMemory, std::ostream* out) {
  *out << shortOfMemory.name;
}

class OutOfMemoryTest : public testing::EngineTest,
                        public ::testing::WithParamInterface<ShortOfMemoryCase> {
 protected:
  TempDir dir;
};

TEST_P(OutOfMemoryTest, GivesTheDefaultsAndALine) {
  const ShortOfMemoryCase& shortOfMemory = GetParam();
  shortOfMemory.make(dir);
  bool defaults = false;
  size_t refused = 0;
  {
    testing::AllocationLimit limit(shortOfMemory.largestAllocation);
    defaults = shortOfMemory.read(dir);
    refused = limit.refused();
  }
  EXPECT_GT(refused, 0u) << "the case never ran short of memory";
  EXPECT_TRUE(defaults);
  std::string line = shortOfMemory.logged;
  line.replace(line.find("<dir>"), 5, dir.path());
  EXPECT_TRUE(reports.logged(line)) << line;
}

// A dictionary of `keys` short keys: its entries take some twenty times the
// bytes of the file.
std::string manyKeys(int keys) {
  std::string body = "<dict>";
  char entry[48];
  for (int i = 0; i < keys; ++i) {
    std::snprintf(entry, sizeof entry, "<key>%x</key><true/>", i);
    body += entry;
  }
  return testing::xmlPlist(body + "</dict>");
}

INSTANTIATE_TEST_SUITE_P(
    Readers, OutOfMemoryTest,
    ::testing::Values(
        // The bytes of a resource within its bound but beyond the memory left.
        ShortOfMemoryCase{
            "ResourceBytes",
            [](const TempDir& dir) {
              dir.write("big.plist", testing::xmlPlistOfSize("<dict/>", size_t{3} << 20));
            },
            size_t{1} << 20,
            [](const TempDir& dir) {
              return PropertyList::dictionaryFromFile(dir.file("big.plist"))->count() == 0;
            },
            "property list <dir>big.plist: cannot be read"},
        // A file of the data folder within its bound but beyond the memory left.
        ShortOfMemoryCase{
            "DataFolderStore",
            [](const TempDir& dir) {
              dir.write(IntegerStore::kFileName,
                        testing::xmlPlistOfSize(
                            "<dict><key>SelectedItemIndex</key><string>2</string></dict>",
                            kMaxDataFileSize));
            },
            kMaxDataFileSize / 2,
            [](const TempDir&) {
              return IntegerStore::current()->getIntegerForKey("SelectedItemIndex", 1) == 1;
            },
            "user default <dir>IntegerStore.plist: cannot be read: out of memory"},
        // The engine objects of a list that reads.
        ShortOfMemoryCase{
            "PropertyListObjects",
            [](const TempDir& dir) { dir.write("keys.plist", manyKeys(100000)); }, size_t{4} << 20,
            [](const TempDir& dir) {
              return PropertyList::dictionaryFromFile(dir.file("keys.plist"))->count() == 0;
            },
            "property list <dir>keys.plist: out of memory"},
        // The pixels that a small picture claims.
        ShortOfMemoryCase{"PicturePixels",
                          [](const TempDir& dir) {
                            ASSERT_TRUE(savePng(RgbaImage(1024, 1024), dir.file("wide.png")));
                          },
                          size_t{1} << 20,
                          [](const TempDir& dir) {
                            const FileRead file = readRegularFile(dir.file("wide.png"));
                            return file.read() && !decodeImage(file.data, dir.file("wide.png"));
                          },
                          "decodeImage: out of memory for the pixels of <dir>wide.png"}),
    testing::CaseName());

// The save files check every text they hold for UTF-8, and a text may be as
// long as the file: the check walks it in place, with no list of characters
// many times the text's size (which the fuzzers' memory bound refuses).
TEST(Utf8CheckMemoryTest, ACheckOfALongTextAllocatesNothing) {
  const std::string text = std::string(size_t{1} << 20, 'a') + "\xE5\xAD\x97";
  const std::string cut = text.substr(0, text.size() - 1);
  testing::AllocationLimit limit(1024);
  EXPECT_TRUE(isValidUtf8(text));
  EXPECT_FALSE(isValidUtf8(cut));
  EXPECT_EQ(limit.refused(), 0u);
}

}  // namespace
}  // namespace roost
