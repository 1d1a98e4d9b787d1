/*
 * Checks how names are resolved against an ordered list of root folders, how whole resources are
 * read up to a size bound, and how the folder for saved data is chosen and prepared. The tests
 * work on the one process-wide FileSystem, so the fixture saves its roots and notification switch
 * and restores them. The usual course is to write files below the temporary directory, point the
 * roots at it, call the reader and then compare both the answer and the reported lines. Cases for
 * the default folder change the environment first, because the default is derived from it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "PlistFixtures.h"
#include "ScopedEnvironment.h"
#include "engine/base/String.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::ScopedEnvironment;
using testing::TempDir;

// Every test gets its own roots and writable directory; the process-wide
// settings are put back afterwards.
class FileSystemTest : public testing::EngineTest {
 protected:
  // The initialisers run in the order the members are declared, so `files` has to stay declared
  // before the two saved values that are read through it.
  FileSystemTest()
      : files(FileSystem::current()),
        savedRoots_(files->getSearchPaths()),
        savedPopup_(files->isPopupNotify()) {}
  // The body runs before `dir` is destroyed, so the roots no longer point into the temporary
  // folder when it goes. It also runs after a test that stopped at a failed ASSERT.
  ~FileSystemTest() override {
    files->setSearchPaths(savedRoots_);
    files->setPopupNotify(savedPopup_);
  }

  FileSystem* files;
  // While it lives, its path is the writable path, which is what `setWritablePath` answers on the
  // first change.
  TempDir dir;

 private:
  std::vector<std::string> savedRoots_;
  bool savedPopup_;
};

TEST_F(FileSystemTest, FullPathIsTheFirstRootHoldingTheFile) {
  dir.write("first/only-first.txt", "1");
  dir.write("second/shared.txt", "2");
  dir.write("third/shared.txt", "3");
  std::filesystem::create_directories(dir.file("first/shared.txt"));  // a folder, not a file
  // Roots are given with and without a final slash; either way exactly one separator stands
  // between root and name in the paths below.
  files->setSearchPaths({dir.file("first"), dir.file("second/"), dir.file("third")});

  // `first` has a folder of that name, which is passed over, and `second` comes before `third`.
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), dir.file("second/shared.txt"));
  EXPECT_EQ(files->fullPathForFilename("only-first.txt"), dir.file("first/only-first.txt"));
  // A name found in no root comes back unchanged, so the result alone does not tell that a file
  // exists. Absolute and empty names come back unchanged too.
  EXPECT_EQ(files->fullPathForFilename("nowhere.txt"), "nowhere.txt");
  EXPECT_EQ(files->fullPathForFilename("/abs/olute.txt"), "/abs/olute.txt");
  EXPECT_EQ(files->fullPathForFilename(""), "");
}

TEST_F(FileSystemTest, RootsKeepATrailingSeparatorAndCanBePutInFront) {
  files->setSearchPaths({"a", "b/"});
  files->addSearchPath("front", true);
  files->addSearchPath("back");
  EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"front/", "a/", "b/", "back/"}));
}

TEST_F(FileSystemTest, ExistenceFollowsTheRootsAndMeansARegularFile) {
  dir.write("res/Fonts/store.plist", "x");
  files->setSearchPaths({dir.file("res")});
  EXPECT_TRUE(files->isFileExist("Fonts/store.plist"));
  EXPECT_TRUE(files->isFileExist(dir.file("res/Fonts/store.plist")));
  EXPECT_FALSE(files->isFileExist("Fonts"));
  EXPECT_FALSE(files->isFileExist("Fonts/tutorial.plist"));
  // Asking about a missing file is an ordinary question and reports nothing, unlike reading one.
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(FileSystemTest, ReadsWholeFilesByteForByteInEitherMode) {
  // The length is given because the text holds a zero byte; without it the string would end after
  // the 13 characters before that byte.
  std::string content("line\r\nwith a \0 byte\n", 20);
  dir.write("res/data.bin", content);
  dir.write("res/empty.txt", "");
  files->setSearchPaths({dir.file("res")});

  for (const char* mode : {"rb", "r"}) {
    auto data = files->getFileData("data.bin", mode);
    ASSERT_TRUE(data) << mode;
    EXPECT_EQ(std::string(data->begin(), data->end()), content) << mode;
  }
  auto empty = files->getFileData("empty.txt");
  // An empty file gives a value that holds no bytes, which callers can tell from the empty
  // optional of a failed read.
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(FileSystemTest, MissingFileShowsTheNotificationWhileTheSwitchIsOn) {
  files->setSearchPaths({dir.path()});
  ASSERT_TRUE(files->isPopupNotify());
  EXPECT_FALSE(files->getFileData("missing.plist"));
  ASSERT_EQ(reports.messages().size(), 1u);
  EXPECT_EQ(reports.messages()[0].title, "notification");
  EXPECT_EQ(reports.messages()[0].message, "Get data from file(missing.plist) failed!");
  EXPECT_TRUE(reports.logged("Get data from file(missing.plist) failed!"));
}

TEST_F(FileSystemTest, MissingFileIsSilentWhileTheSwitchIsOff) {
  // Silences the log line as well as the notification. The fixture's destructor turns the switch
  // back.
  files->setPopupNotify(false);
  EXPECT_FALSE(files->getFileData(dir.file("missing.plist")));
  EXPECT_FALSE(files->getFileData(dir.path()));  // a folder cannot be read either
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

// Resources beyond the bound are refused before they are read, by every reader
// that reads them whole.
struct OversizedResourceCase {
  std::string name;
  uintmax_t size;
  bool sparse;  // the size claimed by a file that holds nothing
};

void PrintTo(const OversizedResourceCase& oversized, std::ostream* out) {
  *out << oversized.name;
}

class OversizedResourceTest : public FileSystemTest,
                              public ::testing::WithParamInterface<OversizedResourceCase> {};

TEST_P(OversizedResourceTest, IsRefusedWithALineThatSaysWhy) {
  const std::string path = dir.file("res/Sheets/big.plist");
  if (GetParam().sparse) {
    dir.write("res/Sheets/big.plist", "");
    // Growing an empty file this way writes no data, so on file systems with sparse files the size
    // costs no disk space.
    std::filesystem::resize_file(path, GetParam().size);
  } else {
    // The content is a well-formed list, so its size is the one reason left to refuse it.
    dir.write("res/Sheets/big.plist", testing::xmlPlistOfSize("<dict/>", GetParam().size));
  }
  files->setSearchPaths({dir.file("res")});
  const std::string refusal = "resource larger than 4194304 bytes: " + path;
  const std::string failure = "Get data from file(" + path + ") failed!";

  ::alarm(60);  // a read of gigabytes ends the run here
  EXPECT_FALSE(files->getFileData("Sheets/big.plist"));
  // The order matters: first the reason with the bound, then the general failure. The notification
  // carries just the second.
  EXPECT_EQ(reports.warnings(), (std::vector<std::string>{refusal, failure}));
  ASSERT_EQ(reports.messages().size(), 1u);
  EXPECT_EQ(reports.messages()[0].message, failure);

  reports.clear();
  // The property list reader hands back an empty dictionary, not null, so callers can use it
  // unchecked. It adds a third line of its own after the two from the file read.
  EXPECT_EQ(PropertyList::dictionaryFromFile("Sheets/big.plist")->count(), 0u);
  ::alarm(0);
  EXPECT_EQ(
      reports.warnings(),
      (std::vector<std::string>{refusal, failure, "property list " + path + ": cannot be read"}));
}

// The first size is 4194305, one above the bound. The second is 8589934592, whose low 32 bits are
// all zero: a size cut to 32 bits would look like an empty file. The `uintmax_t` also keeps the
// shift from overflowing an int.
INSTANTIATE_TEST_SUITE_P(
    Sizes, OversizedResourceTest,
    ::testing::Values(OversizedResourceCase{"OneByteBeyond", kMaxResourceFileSize + 1, false},
                      OversizedResourceCase{"SparseEightGigabytes", uintmax_t{8} << 30, true}),
    testing::CaseName());

TEST_F(FileSystemTest, ResourceAsLargeAsTheBoundIsRead) {
  dir.write(
      "res/Sheets/large.plist",
      testing::xmlPlistOfSize("<dict><key>k</key><string>v</string></dict>", kMaxResourceFileSize));
  files->setSearchPaths({dir.file("res")});
  std::optional<FileData> data = files->getFileData("Sheets/large.plist");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size(), kMaxResourceFileSize);
  // Finding the value shows that a file of exactly the bound is parsed too, not just loaded.
  EXPECT_EQ(objectForKey<String>(PropertyList::dictionaryFromFile("Sheets/large.plist"), "k")
                ->getString(),
            "v");
  EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(FileSystemTest, WritablePathAlwaysEndsWithASeparator) {
  for (const char* given : {"/srv/saves", "/srv/saves/", "relative"}) {
    files->setWritablePath(given);
    std::string path = files->getWritablePath();
    EXPECT_EQ(path.back(), '/') << given;
    // The given text has to stand at the very start, so a relative folder is not turned into an
    // absolute one.
    EXPECT_EQ(path.find(given), 0u) << given;
  }
}

TEST_F(FileSystemTest, SettingTheWritablePathAnswersThePreviousSetting) {
  EXPECT_EQ(files->setWritablePath("/srv/one"), dir.path());
  // The previous setting is answered with the separator that was added to it, not as it was passed
  // in.
  EXPECT_EQ(files->setWritablePath(dir.path()), "/srv/one/");
}

TEST_F(FileSystemTest, PreparingTheWritableFolderMakesItAndClearsWhatKilledWritesLeft) {
  // Three levels that do not exist yet, so the parents have to be made as well. `dir.path()`
  // already ends with a separator.
  const std::string folder = dir.path() + "a/b/saves/";
  files->setWritablePath(folder);
  ASSERT_TRUE(files->prepareWritablePath());
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(reports.logLines().empty());

  // No process has the id 0x7fffffff (above the kernel's largest).
  dir.write("a/b/saves/inventory.tmp-2147483647-0", "half written");
  // Preparing a folder that already exists succeeds too, and this second call is the one that
  // clears it.
  ASSERT_TRUE(files->prepareWritablePath());
  EXPECT_TRUE(testing::TempDir::entriesOf(folder).empty());
}

TEST_F(FileSystemTest, AnUnusableWritableFolderIsReportedInOneLine) {
  dir.write("file", "in the way");
  // The path gains its separator here, which is why the line below names a regular file with a
  // slash at its end.
  files->setWritablePath(dir.file("file"));
  EXPECT_FALSE(files->prepareWritablePath());
  EXPECT_EQ(reports.logLines(), std::vector<std::string>{
                                    "data folder " + dir.file("file") +
                                    "/ cannot be used, nothing will be saved: it is not a folder"});
}

// The default is found from the environment; these cases point it into the
// temporary directory so that no real user folder is touched.
class DefaultWritablePathTest : public FileSystemTest {
 protected:
  // An empty setting selects the default. The previous path is put back before returning, so the
  // temporary directory stays the writable one. Set the environment before calling this.
  std::string defaultPath() {
    std::string kept = files->setWritablePath("");
    std::string path = files->getWritablePath();
    files->setWritablePath(kept);
    return path;
  }

  ScopedEnvironment environment;
};

TEST_F(DefaultWritablePathTest, PrefersXdgDataHomeAndMakesTheFolder) {
  environment.set("XDG_DATA_HOME", dir.file("data"));
  // Both variables are usable here, so the result shows which one wins.
  environment.set("HOME", dir.file("home"));
  EXPECT_EQ(defaultPath(), dir.file("data/perch/"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/perch")));
}

TEST_F(DefaultWritablePathTest, FallsBackToTheHomeFolder) {
  // A relative value is passed over, as the XDG base directory specification asks.
  environment.set("XDG_DATA_HOME", "not/absolute");
  environment.set("HOME", dir.file("home"));
  EXPECT_EQ(defaultPath(), dir.file("home/.local/share/perch/"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("home/.local/share/perch")));
}

TEST_F(DefaultWritablePathTest, FallsBackToTheCurrentFolderWhenNothingCanBeMade) {
  dir.write("blocker", "a file where a folder would have to be");
  environment.set("XDG_DATA_HOME", std::nullopt);
  // HOME names a regular file, so no folder can be made below it, and with the other variable
  // unset the current folder is what remains.
  environment.set("HOME", dir.file("blocker"));
  EXPECT_EQ(defaultPath(), "./");
}

}  // namespace
}  // namespace roost
