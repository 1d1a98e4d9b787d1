/*
 * Checks that PropertyList::writeDictionary either puts a complete file in place or fails and
 * leaves the folder as it was. A successful write is read back through dictionaryFromFile, while
 * contentOf and filesIn look past the parser at the raw bytes and at what lies in the folder. The
 * tests share no files, as each works in the fixture's temporary folder, and two of the refusals
 * also pin the exact log line, so rewording a message breaks them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/String.h"
#include "engine/platform/PropertyList.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

class OpaqueValue : public Object {};

// Binary mode keeps the bytes unconverted; a file that cannot be opened gives an empty string.
std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream content;
  content << in.rdbuf();
  return content.str();
}

// The iterator promises no order and does not enter subfolders, so callers compare with one name
// or none.
std::vector<std::string> filesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

class PropertyListWriteTest : public testing::EngineTest {
 protected:
  testing::TempDir dir;
};

TEST_F(PropertyListWriteTest, WrittenDictionaryReadsBackTheSameInOrder) {
  Dictionary* source = Dictionary::create();
  source->setObject(String::create("9"), "SelectedItemIndex");
  // Holds characters that mean something in XML, which must be escaped on writing and restored on
  // reading.
  source->setObject(String::create("<tags> & \"quotes\""), "awkward");
  Dictionary* inner = Dictionary::create();
  inner->setObject(String::create("deep"), "level");
  Array* list = Array::create();
  list->addObject(String::create("first"));
  list->addObject(inner);
  source->setObject(list, "list");

  std::string path = dir.file("out.plist");
  ASSERT_TRUE(PropertyList::writeDictionary(source, path));
  Dictionary* back = PropertyList::dictionaryFromFile(path);

  EXPECT_EQ(back->allKeys(), (std::vector<std::string>{"SelectedItemIndex", "awkward", "list"}));
  EXPECT_EQ(objectForKey<String>(back, "awkward")->getString(), "<tags> & \"quotes\"");
  auto* listBack = objectForKey<Array>(back, "list");
  ASSERT_NE(listBack, nullptr);
  ASSERT_EQ(listBack->count(), 2u);
  EXPECT_EQ(objectAt<String>(listBack, 0)->getString(), "first");
  EXPECT_EQ(objectForKey<String>(objectAt<Dictionary>(listBack, 1), "level")->getString(), "deep");
  EXPECT_NE(contentOf(path).find("<?xml"), std::string::npos);
  // The finished file has to be alone: a working copy left beside it would appear here.
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.plist"});
}

TEST_F(PropertyListWriteTest, ReplacesAnOlderFileWhole) {
  // Far longer than the new list, so a tail kept from the old file would show as a run of x.
  std::string path = dir.write("out.plist", std::string(10000, 'x'));
  Dictionary* source = Dictionary::create();
  source->setObject(String::create("v"), "k");
  ASSERT_TRUE(PropertyList::writeDictionary(source, path));
  EXPECT_EQ(objectForKey<String>(PropertyList::dictionaryFromFile(path), "k")->getString(), "v");
  EXPECT_EQ(contentOf(path).find("xxxx"), std::string::npos);
}

TEST_F(PropertyListWriteTest, ValueItCannotWriteLeavesTheOldFileUntouched) {
  std::string path = dir.write("out.plist", "old content");
  Dictionary* source = Dictionary::create();
  // Could be written by itself; the opaque value beside it must fail the whole dictionary, not
  // just its own key.
  source->setObject(String::create("fine"), "a");
  source->setObject((new OpaqueValue())->autorelease(), "b");

  EXPECT_FALSE(PropertyList::writeDictionary(source, path));
  EXPECT_EQ(contentOf(path), "old content");
  EXPECT_EQ(filesIn(dir.path()), std::vector<std::string>{"out.plist"});
  EXPECT_TRUE(reports.logged("property list " + path +
                             ": not written, a value is not a string, array or dictionary"));
}

TEST_F(PropertyListWriteTest, DictionaryHoldingItselfIsRefused) {
  Dictionary* source = Dictionary::create();
  // Following the values would never end here, so the writer has to notice the cycle.
  source->setObject(source, "self");
  EXPECT_FALSE(PropertyList::writeDictionary(source, dir.file("out.plist")));
  source->removeObjectForKey("self");  // break the cycle so the test frees it
  EXPECT_TRUE(filesIn(dir.path()).empty());
}

TEST_F(PropertyListWriteTest, MissingFolderFailsWithALogLineAndLeavesNothing) {
  std::string path = dir.file("no-such-folder/out.plist");
  EXPECT_FALSE(PropertyList::writeDictionary(Dictionary::create(), path));
  EXPECT_TRUE(reports.logged("property list " + path + ": not written, No such file or directory"));
  EXPECT_TRUE(filesIn(dir.path()).empty());
}

}  // namespace
}  // namespace roost
