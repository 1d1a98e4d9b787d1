// The save-file container: paths, the write and read pipeline, caching, and what
// a failed write leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "PersistTestSupport.h"
#include "Storage.h"
#include "UserDefault.h"
#include "engine/platform/FileSystem.h"

namespace {

namespace fs = std::filesystem;

using persist_test::bytes;
using persist_test::fileBytes;
using persist_test::hex;
using persist_test::plainRecord;

class StorageTest : public persist_test::PersistTest {};

TEST_F(StorageTest, PathIsTheWritableDirectoryFollowedByTheName) {
  EXPECT_EQ(util::getWritablePath("game-setting"), dir.path() + "game-setting");
  EXPECT_EQ(util::UserDefault::create("game-setting")->getPath(), dir.path() + "game-setting");
}

TEST_F(StorageTest, FileIsThePlainRecordWithEveryByteScrambled) {
  util::UserDefault* store = util::UserDefault::create("store");
  ASSERT_TRUE(store->setIntegerForKey("k", 7));
  const std::string plain = bytes("93 81 A1 6B 07 80 80");
  const std::string onDisk = fileBytes(file("store"));
  ASSERT_EQ(onDisk.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(onDisk[i]),
              static_cast<unsigned char>(plain[i]) ^ persist_test::kSaveFileKey);
  }
  EXPECT_NE(util::kScrambleKey, 0);
  EXPECT_TRUE(loggedFor("save object to file", "store"));
}

TEST_F(StorageTest, ScramblingTwiceRestoresTheData) {
  std::string data = bytes("00 01 7F 80 FF 5B");
  const std::string original = data;
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  EXPECT_NE(data, original);
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  EXPECT_EQ(data, original);
}

TEST_F(StorageTest, MissingFileLoadsNothingAndSaysSo) {
  util::UserDefault* store = util::UserDefault::create("absent");
  EXPECT_TRUE(store->getTables().integerTable.empty());
  EXPECT_TRUE(loggedFor("load failed", "absent"));
  EXPECT_FALSE(loggedFor("read failed", "absent"));
  EXPECT_FALSE(fs::exists(file("absent")));
  EXPECT_TRUE(reports.messages().empty());
  // The first start of the program finds no file: nothing went wrong.
  EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(StorageTest, EmptyFileLoadsNothing) {
  dir.write("empty", "");
  util::UserDefault* store = util::UserDefault::create("empty");
  EXPECT_FALSE(store->loadFromFile());
  EXPECT_TRUE(loggedFor("load failed", "empty"));
  EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(StorageTest, DamagedFileLogsWhatWasWrongBeforeTheFailedLoad) {
  persist_test::writePlainRecord(file("garbage"), bytes("C1"));
  persist_test::writePlainRecord(file("shape"), bytes("2A"));
  util::UserDefault::create("garbage");
  util::UserDefault::create("shape");
  EXPECT_TRUE(reports.logged("damaged save file " + file("garbage") + ": parse error"));
  EXPECT_TRUE(
      reports.logged("damaged save file " + file("shape") + ": a record does not fit its type"));
  EXPECT_TRUE(loggedFor("load failed", "garbage"));
  EXPECT_TRUE(loggedFor("load failed", "shape"));
}

TEST_F(StorageTest, SuccessfulLoadIsLogged) {
  util::UserDefault::create("store")->setIntegerForKey("k", 1);
  reports.clear();
  util::UserDefault::create("store");
  EXPECT_TRUE(loggedFor("load object from file", "store"));
}

TEST_F(StorageTest, SecondWriteReplacesTheWholeContent) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setStringForKey("long", std::string(300, 'x'));
  ASSERT_GT(fileBytes(file("store")).size(), 300u);
  store->clear();
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 80 80 80");
}

TEST_F(StorageTest, RemoveStorageDeletesTheFileOnce) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setIntegerForKey("k", 1);
  EXPECT_TRUE(store->removeStorage());
  EXPECT_FALSE(fs::exists(file("store")));
  EXPECT_FALSE(store->removeStorage());
}

TEST_F(StorageTest, CachingDefersWritesUntilFlushed) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setEnableCache(true);
  EXPECT_TRUE(store->getEnableCache());
  EXPECT_TRUE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(store->isDirty());
  EXPECT_FALSE(fs::exists(file("store")));

  EXPECT_TRUE(store->flushCache());
  EXPECT_FALSE(store->isDirty());
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 81 A1 6B 01 80 80");

  store->setIntegerForKey("k", 2);
  store->setEnableCache(false);
  EXPECT_FALSE(store->getEnableCache());
  EXPECT_FALSE(store->isDirty());
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 81 A1 6B 02 80 80");
}

TEST_F(StorageTest, FlushWithoutChangesWritesNothing) {
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_TRUE(store->flushCache());
  EXPECT_FALSE(fs::exists(file("store")));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileWhole) {
  util::UserDefault* store = util::UserDefault::create("store");
  ASSERT_TRUE(store->setIntegerForKey("coins", 120));
  const std::string before = fileBytes(file("store"));
  // Something that is no file holds the temporary name, so the new content
  // cannot be written; this stops root as well as anyone else.
  fs::create_directory(util::temporaryPathFor(file("store")));
  reports.clear();

  EXPECT_FALSE(store->setIntegerForKey("coins", 0));
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_FALSE(loggedFor("save object to file", "store"));
  EXPECT_EQ(fileBytes(file("store")), before);
  EXPECT_TRUE(store->isDirty());
  EXPECT_EQ(util::UserDefault::create("store")->getIntegerForKey("coins", -1), 120);

  // The change stays marked and is written once writing works again.
  fs::remove(util::temporaryPathFor(file("store")));
  EXPECT_TRUE(store->flushCache());
  EXPECT_FALSE(store->isDirty());
  EXPECT_EQ(util::UserDefault::create("store")->getIntegerForKey("coins", -1), 0);
}

TEST_F(StorageTest, WriteCutShortByAFullDiskKeepsTheOldFile) {
  util::UserDefault* store = util::UserDefault::create("store");
  ASSERT_TRUE(store->setStringForKey("s", std::string(300, 'a')));
  const std::string before = fileBytes(file("store"));

  // A file size limit stops the write part way, as a full disk would; it binds
  // root too. The signal it raises is ignored so that write() reports the error.
  rlimit previous{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
  rlimit limited = previous;
  limited.rlim_cur = 400;
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool written = store->setStringForKey("s", std::string(1000, 'b'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_EQ(fileBytes(file("store")), before);
  EXPECT_FALSE(fs::exists(util::temporaryPathFor(file("store"))));
  EXPECT_EQ(util::UserDefault::create("store")->getStringForKey("s", ""), std::string(300, 'a'));
}

TEST_F(StorageTest, FailedRenameLeavesNoTemporaryFile) {
  fs::create_directory(file("store"));  // the target itself is a folder
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_FALSE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_TRUE(fs::is_directory(file("store")));
  EXPECT_FALSE(fs::exists(util::temporaryPathFor(file("store"))));
}

TEST_F(StorageTest, WriteIntoAMissingFolderFails) {
  roost::FileSystem::current()->setWritablePath(dir.path() + "missing");
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_FALSE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(reports.logged("write failed: " + dir.path() + "missing/store"));
  EXPECT_FALSE(fs::exists(dir.path() + "missing"));
  EXPECT_EQ(store->getIntegerForKey("k", 0), 1);  // kept in memory for this run
}

TEST_F(StorageTest, SuccessfulWriteLeavesOnlyTheSaveFile) {
  util::UserDefault::create("store")->setIntegerForKey("k", 1);
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename(), "store");
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

TEST_F(StorageTest, OversizedFileIsNotRead) {
  dir.write("big", std::string(util::kMaxSaveFileSize + 1, '\0'));
  util::UserDefault* store = util::UserDefault::create("big");
  EXPECT_TRUE(loggedFor("read failed", "big"));
  EXPECT_TRUE(store->getTables().integerTable.empty());
}

TEST_F(StorageTest, DoesFileExistAsksQuietlyAndRestoresTheMessageSwitch) {
  roost::FileSystem* files = roost::FileSystem::current();
  ASSERT_TRUE(files->isPopupNotify());
  EXPECT_FALSE(util::doesFileExist(file("absent")));
  EXPECT_TRUE(files->isPopupNotify());
  EXPECT_TRUE(reports.messages().empty());

  dir.write("present", "x");
  EXPECT_TRUE(util::doesFileExist(file("present")));

  files->setPopupNotify(false);
  EXPECT_FALSE(util::doesFileExist(file("absent")));
  EXPECT_FALSE(files->isPopupNotify());
  files->setPopupNotify(true);
}

TEST_F(StorageTest, RemoveFileAnswersWhetherTheSystemRemovedIt) {
  const std::string path = dir.write("doomed", "x");
  EXPECT_TRUE(util::removeFile(path));
  EXPECT_FALSE(util::removeFile(path));
}

}  // namespace
