/*
 * Checks that resource names resolve and read alike whether a folder or an in-memory package holds
 * them. Tests fill a map of names to contents, install roots on the process-wide file system, then
 * read through it, through a property list or font reader, or from the package root directly.
 * Results are judged by the bytes returned, the warnings logged, and the names and size limits
 * that the fake source recorded. The fixture restores the roots afterwards, since they outlive a
 * single test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlistFixtures.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"
#include "engine/platform/ResourceRoot.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::TempDir;

// A package's files in memory. It gives at most the bound and one byte more,
// as the host's source does, and records every name it is asked for.
class FakeSource : public ResourceSource {
 public:
  bool exists(const std::string& name) const override {
    // Recorded before the lookup, so a name that is not held counts as asked too. The record is
    // mutable because the interface's methods are const.
    asked.push_back(name);
    return files.count(name) > 0;
  }
  std::optional<FileData> read(const std::string& name, size_t maxSize) const override {
    asked.push_back(name);
    limits.push_back(maxSize);
    auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    // With 100 bytes stored and a limit of 10 this gives 11: the extra byte lets the caller tell a
    // file that is too large from one exactly at the limit.
    const size_t size = std::min(found->second.size(), maxSize + 1);
    return FileData(found->second.begin(), found->second.begin() + static_cast<long>(size));
  }

  std::map<std::string, std::string> files;
  mutable std::vector<std::string> asked;
  mutable std::vector<size_t> limits;
};

// Each test sets its own roots; the process-wide ones are put back.
class ResourceRootTest : public testing::EngineTest {
 protected:
  // Members are initialised in the order they are declared, so `files` must stay ahead of
  // `savedRoots_` and `source` ahead of `package`. The root shares the source, so files a test
  // adds to it later are seen through `package`.
  ResourceRootTest()
      : files(FileSystem::current()),
        source(std::make_shared<FakeSource>()),
        package(std::make_shared<SourceRoot>(source)),
        savedRoots_(files->getResourceRoots()) {}
  ~ResourceRootTest() override {
    files->setResourceRoots(savedRoots_);
    // Put back to on rather than to a remembered value, so the tests rely on the fallback being on
    // by default.
    files->setWorkingFolderFallback(true);
  }

  // The same file in the folder and in the package.
  void putInBoth(const std::string& name, const std::string& content) {
    // Only the disk copy has the "res/" prefix: that folder is the root, and the name below it is
    // the same in both places.
    dir.write("res/" + name, content);
    source->files[name] = content;
  }

  std::string text(const std::string& name) {
    std::optional<FileData> data = files->getFileData(name);
    // The marker keeps a failed read apart from an empty file, which gives an empty string.
    return data ? std::string(data->begin(), data->end()) : "(nothing)";
  }

  FileSystem* files;
  TempDir dir;
  std::shared_ptr<FakeSource> source;
  std::shared_ptr<SourceRoot> package;

 private:
  std::vector<ResourceRootPtr> savedRoots_;
};

TEST_F(ResourceRootTest, RootsAreSearchedInOrderWhateverTheirKind) {
  dir.write("res/shared.txt", "folder");
  dir.write("res/only-folder.txt", "folder only");
  source->files = {{"shared.txt", "package"}, {"Sheets/only-package.txt", "package only"}};
  const std::string folder = dir.file("res/");

  files->setResourceRoots({std::make_shared<FolderRoot>(folder), package});
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), folder + "shared.txt");
  EXPECT_EQ(text("shared.txt"), "folder");
  // A packaged file has no path on disk, so its full path is the name itself.
  EXPECT_EQ(files->fullPathForFilename("Sheets/only-package.txt"), "Sheets/only-package.txt");
  EXPECT_EQ(text("Sheets/only-package.txt"), "package only");
  EXPECT_TRUE(files->isFileExist("Sheets/only-package.txt"));
  EXPECT_FALSE(files->isFileExist("Sheets/nowhere.txt"));
  // Only folder roots are listed as search paths; the package between or behind them does not show
  // up.
  EXPECT_EQ(files->getSearchPaths(), std::vector<std::string>{folder});

  files->setResourceRoots({package});
  // The added folder goes behind the package, so the shared name now resolves to the package's
  // copy while names the package lacks still reach the folder.
  files->addSearchPath(folder);
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), "shared.txt");
  EXPECT_EQ(text("shared.txt"), "package");
  EXPECT_EQ(text("only-folder.txt"), "folder only");
  EXPECT_TRUE(reports.warnings().empty());
}

// What a reader logs for a file that is missing or damaged, read from the
// folder and then from the package: the same lines, the folder's path aside.
struct DamageCase {
  std::string name;
  bool present;
  // Not used when `present` is false.
  std::string content;
};

// GoogleTest finds this by the argument's type and prints the short name instead of the object's
// raw bytes.
void PrintTo(const DamageCase& damage, std::ostream* out) {
  *out << damage.name;
}

class DamagedResourceTest : public ResourceRootTest,
                            public ::testing::WithParamInterface<DamageCase> {
 protected:
  // Gathers log warnings first and shown messages after them, marked "box: ", so that one
  // comparison covers both.
  std::vector<std::string> warningsOfReading(const std::string& name) {
    reports.clear();
    PropertyList::dictionaryFromFile(name);
    std::vector<std::string> lines = reports.warnings();
    for (const testing::ShownMessage& shown : reports.messages()) {
      lines.push_back("box: " + shown.message);
    }
    const std::string folder = dir.file("res/");
    for (std::string& line : lines) {
      // Erases each occurrence, as a line may name the path more than once. What remains of a
      // folder path is the bare name, which is what the package reports.
      for (size_t at; (at = line.find(folder)) != std::string::npos;) line.erase(at, folder.size());
    }
    return lines;
  }
};

TEST_P(DamagedResourceTest, IsReportedAsAFolderReportsIt) {
  const std::string name = "Sheets/board.plist";
  if (GetParam().present) putInBoth(name, GetParam().content);

  files->setSearchPaths({dir.file("res")});
  const std::vector<std::string> fromFolder = warningsOfReading(name);
  files->setResourceRoots({package});
  const std::vector<std::string> fromPackage = warningsOfReading(name);

  // Without this, two readers that both stayed silent would compare as equal and pass.
  EXPECT_FALSE(fromFolder.empty());
  EXPECT_EQ(fromPackage, fromFolder);
  for (size_t limit : source->limits) EXPECT_EQ(limit, kMaxResourceFileSize);
}

// The last case is well formed and only padded with blanks, so its size alone can cause the
// report.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedResourceTest,
    ::testing::Values(DamageCase{"Missing", false, ""},
                      DamageCase{"Truncated", true,
                                 "<?xml version=\"1.0\"?><plist><dict><key>frames</key>"},
                      DamageCase{"NotAPropertyList", true, "\x89PNG\r\n\x1a\n"},
                      DamageCase{"OneByteBeyondTheBound", true,
                                 testing::xmlPlistOfSize("<dict/>", kMaxResourceFileSize + 1)}),
    testing::CaseName());

TEST_F(ResourceRootTest, AFileAsLargeAsTheBoundIsRead) {
  source->files["Sheets/large.plist"] =
      testing::xmlPlistOfSize("<dict><key>k</key><string>v</string></dict>", kMaxResourceFileSize);
  files->setResourceRoots({package});
  std::optional<FileData> data = files->getFileData("Sheets/large.plist");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size(), kMaxResourceFileSize);
  EXPECT_TRUE(reports.warnings().empty());
}

// A source that answers more than it was asked for is refused all the same.
TEST_F(ResourceRootTest, TheRootRefusesWhatTheSourceGivesBeyondTheBound) {
  source->files["big.bin"] = std::string(100, 'x');
  // The source hands over 11 of its 100 bytes here; the root must drop them all rather than return
  // a cut file. With a limit of 100 the same file fits exactly.
  const FileRead read = package->read("big.bin", 10);
  EXPECT_EQ(read.status, FileRead::Status::TooLarge);
  EXPECT_TRUE(read.data.empty());
  EXPECT_EQ(package->read("big.bin", 100).data.size(), 100u);
}

TEST_F(ResourceRootTest, NamesThatLeaveTheResourcesNeverReachTheSource) {
  // The explicit length of 14 keeps the zero byte inside the last name; built from the literal
  // alone it would end at "Fonts/a".
  const std::vector<std::string> escaping = {"../Fonts/store.plist",
                                             "Sheets/../../data/inventory",
                                             "..",
                                             "Sheets/..",
                                             "/etc/passwd",
                                             "Sheets\\..\\secret",
                                             "",
                                             std::string("Fonts/a\0.plist", 14)};
  for (const std::string& name : escaping) {
    // The source does hold each name, so a Missing status can only come from the check on the
    // name.
    source->files[name] = "outside";
    EXPECT_FALSE(isResourceName(name)) << name;
    EXPECT_FALSE(package->holds(name)) << name;
    EXPECT_EQ(package->read(name, 100).status, FileRead::Status::Missing) << name;
  }
  EXPECT_TRUE(source->asked.empty());

  // Dots inside a longer component, or a single "." component, do not climb. The name must reach
  // the source unchanged, because the map is keyed by the exact spelling.
  for (const char* name : {"Sheets/a..b.plist", "..hidden", "Fonts/./store.plist"}) {
    source->files[name] = "inside";
    EXPECT_TRUE(isResourceName(name)) << name;
    const FileData data = package->read(name, 100).data;
    EXPECT_EQ(std::string(data.begin(), data.end()), "inside") << name;
  }
}

// The desktop reads a relative name that no root holds from the working
// folder; without that fallback it is missing, with the same lines, and a name
// with ".." reaches nothing through it.
TEST_F(ResourceRootTest, ANameUnderNoRootIsReadFromTheWorkingFolderOnlyWithTheFallback) {
  dir.write("outside/secret.plist", "<plist><dict/></plist>");
  const std::string relative = std::filesystem::relative(dir.file("outside/secret.plist")).string();
  // The test needs a name that starts by climbing, so the temporary folder must not lie below the
  // working folder.
  ASSERT_EQ(relative.rfind("../", 0), 0u) << relative;
  files->setResourceRoots({package});

  ASSERT_TRUE(files->hasWorkingFolderFallback());
  EXPECT_TRUE(files->isFileExist(relative));
  EXPECT_EQ(text(relative), "<plist><dict/></plist>");
  EXPECT_EQ(text("Sheets/missing.plist"), "(nothing)");
  // The readable file logged nothing, so these are the lines for the missing one alone.
  const std::vector<std::string> missingWithFallback = reports.warnings();
  reports.clear();

  files->setWorkingFolderFallback(false);
  EXPECT_FALSE(files->isFileExist(relative));
  EXPECT_EQ(text(relative), "(nothing)");
  EXPECT_EQ(reports.warnings(),
            std::vector<std::string>{"Get data from file(" + relative + ") failed!"});
  reports.clear();
  EXPECT_EQ(text("Sheets/missing.plist"), "(nothing)");
  EXPECT_EQ(reports.warnings(), missingWithFallback);
  EXPECT_TRUE(files->isFileExist(dir.file("outside/secret.plist"))) << "absolute paths stay";
  // The package refuses the climbing name before asking its source, with the fallback on or off.
  EXPECT_EQ(std::count(source->asked.begin(), source->asked.end(), relative), 0);
}

// A font opens from the bytes a root gives, and keeps them while it is open.
TEST_F(ResourceRootTest, AFontOpensFromAPackageAsFromItsFolder) {
  const std::string name = "Fonts/LilitaOne.ttf";
  const std::string folderPath = std::string(PERCH_RESOURCE_DIR) + "/" + name;
  const FileData bytes = readRegularFile(folderPath, kMaxResourceFileSize).data;
  ASSERT_FALSE(bytes.empty());
  source->files[name] = std::string(bytes.begin(), bytes.end());
  files->setResourceRoots({package});

  FontCache cache;  // starts SDL_ttf
  ASSERT_TRUE(cache.font(folderPath, 24));
  std::unique_ptr<Font> packaged = Font::open(name, 24);
  // The open font must go on working without its source, so the measurements below cannot depend
  // on another read.
  source->files.clear();
  ASSERT_TRUE(packaged);
  Font* fromFolder = cache.font(folderPath, 24);
  EXPECT_EQ(packaged->measure("Perch 0123"), fromFolder->measure("Perch 0123"));
  EXPECT_EQ(packaged->getLineHeight(), fromFolder->getLineHeight());

  EXPECT_FALSE(Font::open("Fonts/Missing.ttf", 24));
  // One warning in all: the missing font logs it, and the successful opens before it logged none.
  EXPECT_EQ(reports.warnings().size(), 1u);
}

// A face may be larger than other resources (Chinese ones are); each file is
// read once for all the sizes the cache opens it at.
TEST_F(ResourceRootTest, AFontFileIsReadOnceForAllItsSizesAndMayExceedTheResourceBound) {
  const std::string name = "Fonts/LilitaOne.ttf";
  std::string face;
  {
    const FileData bytes =
        readRegularFile(std::string(PERCH_RESOURCE_DIR) + "/" + name, kMaxResourceFileSize).data;
    face.assign(bytes.begin(), bytes.end());
  }
  ASSERT_FALSE(face.empty());
  // The read above was bounded by the same limit, so this only ever lengthens the face, to one
  // byte more than an ordinary resource may have.
  face.resize(kMaxResourceFileSize + 1);  // trailing bytes that the face's tables never name
  source->files[name] = face;
  files->setResourceRoots({package});

  FontCache cache;
  for (int size : {12, 24, 36}) EXPECT_TRUE(cache.font(name, size)) << size;
  // Each read adds one limit, so a list of one entry shows both that three sizes cost a single
  // read and that it used the font bound.
  EXPECT_EQ(source->limits, std::vector<size_t>{kMaxFontFileSize});
  EXPECT_TRUE(reports.warnings().empty());
}

}  // namespace
}  // namespace roost
