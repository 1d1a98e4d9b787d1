// The save-file container: paths, the write and read pipeline, caching, and what
// a failed write leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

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
  // The name is appended directly, so the directory path has to end with its own separator.
  EXPECT_EQ(util::getWritablePath("game-setting"), dir.path() + "game-setting");
  EXPECT_EQ(util::UserDefault::create("game-setting")->getPath(), dir.path() + "game-setting");
}

TEST_F(StorageTest, FileIsThePlainRecordWithEveryByteScrambled) {
  util::UserDefault* store = util::UserDefault::create("store");
  ASSERT_TRUE(store->setIntegerForKey("k", 7));
  const std::string plain = bytes("93 81 A1 6B 07 80 80");
  const std::string onDisk = fileBytes(file("store"));
  // Equal sizes show that the container adds no header or checksum: the file is the record alone.
  ASSERT_EQ(onDisk.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    // Both sides go through unsigned char. A byte such as 93 would be negative where plain char is
    // signed, and the comparison as int would then fail.
    EXPECT_EQ(static_cast<unsigned char>(onDisk[i]),
              static_cast<unsigned char>(plain[i]) ^ persist_test::kSaveFileKey);
  }
  // XOR with zero changes nothing, so a zero key would leave the record readable in the file.
  EXPECT_NE(util::kScrambleKey, 0);
  EXPECT_TRUE(loggedFor("save object to file", "store"));
}

TEST_F(StorageTest, ScramblingTwiceRestoresTheData) {
  // The data begins with a zero byte and covers both ends of the range, so the function must go by
  // the length it is given and not stop at a terminator.
  std::string data = bytes("00 01 7F 80 FF 5B");
  const std::string original = data;
  // XOR with one key undoes itself, so the same function serves for writing and for reading.
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  EXPECT_NE(data, original);
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  EXPECT_EQ(data, original);
}

TEST_F(StorageTest, MissingFileLoadsNothingAndSaysSo) {
  util::UserDefault* store = util::UserDefault::create("absent");
  EXPECT_TRUE(store->getTables().integerTable.empty());
  EXPECT_TRUE(loggedFor("load failed", "absent"));
  // The system's reason is logged on the line right after the failed load, with the path in front
  // of it.
  EXPECT_EQ(reports.lineAfter("load failed: " + file("absent")),
            file("absent") + ": No such file or directory");
  // "read failed" is kept for a file that is there but cannot be taken in, so a missing file must
  // not log it.
  EXPECT_FALSE(loggedFor("read failed", "absent"));
  EXPECT_FALSE(fs::exists(file("absent")));
  EXPECT_TRUE(reports.messages().empty());
  // The first start of the program finds no file: nothing went wrong.
  EXPECT_TRUE(reports.warnings().empty());
}

TEST_F(StorageTest, EmptyFileLoadsNothing) {
  dir.write("empty", "");
  util::UserDefault* store = util::UserDefault::create("empty");
  // create() has already tried to load once. The explicit call is there for its return value.
  EXPECT_FALSE(store->loadFromFile());
  EXPECT_TRUE(loggedFor("load failed", "empty"));
  EXPECT_EQ(reports.lineAfter("load failed: " + file("empty")),
            "damaged save file " + file("empty") + ": empty");
  EXPECT_EQ(reports.levelOf("damaged save file " + file("empty") + ": empty"),
            roost::LogLevel::Warning);
}

TEST_F(StorageTest, DamagedFileLogsWhatWasWrongBeforeTheFailedLoad) {
  // The two records fail at different stages. C1 is a byte MessagePack never uses, so parsing
  // stops there. 2A is a valid number but not an array of tables, so it parses and then fails to
  // fit the type.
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
  // Drops the lines of the first instance, so the one found below must come from the second load.
  reports.clear();
  util::UserDefault::create("store");
  EXPECT_TRUE(loggedFor("load object from file", "store"));
}

TEST_F(StorageTest, SecondWriteReplacesTheWholeContent) {
  util::UserDefault* store = util::UserDefault::create("store");
  // The first record is longer than 300 bytes and the next has only four. Anything left over from
  // the longer one would show up after them.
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
  // With caching on, true means only that the value was taken into memory. The dirty mark is what
  // tells that a write is still owed.
  EXPECT_TRUE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(store->isDirty());
  EXPECT_FALSE(fs::exists(file("store")));

  EXPECT_TRUE(store->flushCache());
  EXPECT_FALSE(store->isDirty());
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 81 A1 6B 01 80 80");

  store->setIntegerForKey("k", 2);
  // Switching the cache off has to write the pending change, otherwise k = 2 would wait for a
  // flush that nobody calls any more.
  store->setEnableCache(false);
  EXPECT_FALSE(store->getEnableCache());
  EXPECT_FALSE(store->isDirty());
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 81 A1 6B 02 80 80");
}

TEST_F(StorageTest, FlushWithoutChangesWritesNothing) {
  util::UserDefault* store = util::UserDefault::create("store");
  // With nothing marked dirty the flush succeeds without touching the disk, so it does not create
  // a file for an unchanged store.
  EXPECT_TRUE(store->flushCache());
  EXPECT_FALSE(fs::exists(file("store")));
}

TEST_F(StorageTest, FailedWriteKeepsTheOldFileWhole) {
  util::UserDefault* store = util::UserDefault::create("store");
  ASSERT_TRUE(store->setIntegerForKey("coins", 120));
  const std::string before = fileBytes(file("store"));
  // The folder moves away, so nothing can be written where the store's path
  // points; this stops root as well as anyone else.
  const std::string folder = dir.path().substr(0, dir.path().size() - 1);
  // The trailing separator was cut off first, so that the new name is a sibling of the folder and
  // not an entry inside it.
  fs::rename(folder, folder + "-away");
  // The first, successful write logged "save object to file". Without this the check that no such
  // line exists would fail.
  reports.clear();

  EXPECT_FALSE(store->setIntegerForKey("coins", 0));
  // The folder goes back before the checks, since they read the file and list the entries through
  // the old path.
  fs::rename(folder + "-away", folder);
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_EQ(reports.lineAfter("write failed: " + file("store")),
            file("store") + ": No such file or directory");
  EXPECT_FALSE(loggedFor("save object to file", "store"));
  EXPECT_EQ(fileBytes(file("store")), before);
  // A single entry means the failed write left no temporary file beside the save file.
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"store"});
  EXPECT_TRUE(store->isDirty());
  // Memory now holds 0 while the file still holds 120. The default of -1 would show up if the key
  // or the file had been lost.
  EXPECT_EQ(util::UserDefault::create("store")->getIntegerForKey("coins", -1), 120);

  // The change stays marked and is written once writing works again.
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
  // Only the soft limit is lowered. The hard limit stays, because a process without special rights
  // could not raise it again afterwards.
  rlimit limited = previous;
  // 400 bytes lies between the two records: the one with 300 characters fits, the one with 1000
  // does not, so the write starts and is then cut off.
  limited.rlim_cur = 400;
  // By default this signal ends the process. When it is ignored, the write fails with the "File
  // too large" error expected below.
  auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  // The result is held until the limit is lifted, because the limit binds every file this process
  // writes, including test output sent to a file.
  const bool written = store->setStringForKey("s", std::string(1000, 'b'));
  ::setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(written);
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_EQ(reports.lineAfter("write failed: " + file("store")),
            file("store") + ": File too large");
  EXPECT_EQ(fileBytes(file("store")), before);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"store"});
  EXPECT_EQ(util::UserDefault::create("store")->getStringForKey("s", ""), std::string(300, 'a'));
}

TEST_F(StorageTest, AFolderInThePlaceOfTheFileStaysAndNoTemporaryFileIsLeft) {
  // The folder is empty, so a careless remove of the old file could succeed on it. The write has
  // to refuse it before that.
  fs::create_directory(file("store"));
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_FALSE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(loggedFor("write failed", "store"));
  EXPECT_EQ(reports.lineAfter("write failed: " + file("store")),
            file("store") + ": not a regular file");
  EXPECT_TRUE(fs::is_directory(file("store")));
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"store"});
}

TEST_F(StorageTest, WriteIntoAMissingFolderFails) {
  // The path is set without a trailing separator, yet the expected names contain one, so the
  // setter has to add it.
  roost::FileSystem::current()->setWritablePath(dir.path() + "missing");
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_FALSE(store->setIntegerForKey("k", 1));
  EXPECT_TRUE(reports.logged("write failed: " + dir.path() + "missing/store"));
  EXPECT_EQ(reports.lineAfter("write failed: " + dir.path() + "missing/store"),
            dir.path() + "missing/store: No such file or directory");
  // Saving must not create the missing folder on its own.
  EXPECT_FALSE(fs::exists(dir.path() + "missing"));
  EXPECT_EQ(store->getIntegerForKey("k", 0), 1);  // kept in memory for this run
}

TEST_F(StorageTest, SuccessfulWriteLeavesOnlyTheSaveFile) {
  util::UserDefault::create("store")->setIntegerForKey("k", 1);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"store"});
}

// Two instances of the game saving into one folder, as two processes: the file
// holds one writer's whole record at every moment.
TEST_F(StorageTest, TwoProcessesSavingIntoOneFolderNeverLeaveAMix) {
  constexpr int kWritesEach = 150;
  // Large records make each write take long enough for a reader to meet it half done if the file
  // were rewritten in place. They still stay under the size limit for loading.
  const std::string first(200000, 'a');
  const std::string second(200000, 'b');
  // A whole record must exist before the writers start. Otherwise an early read would find no
  // file, answer the empty string and be counted as mixed.
  ASSERT_TRUE(util::UserDefault::create("store")->setStringForKey("s", first));
  drainPool();

  auto startWriter = [](const std::string& text) {
    const pid_t child = ::fork();
    // fork() answers 0 in the child, which must never return into the test framework. It therefore
    // leaves through _exit(), which also skips the exit handlers inherited from the parent.
    if (child == 0) {
      // The sink is replaced in the child's own copy of memory, so the parent's reports go on as
      // before.
      roost::setLogSink([](const std::string&) {});
      util::UserDefault* store = util::UserDefault::create("store");
      bool everyWrite = true;
      // The setter stands on the left of the && so that it runs in every round. With the operands
      // swapped, one failure would stop all later writes of this process.
      for (int i = 0; i < kWritesEach; ++i)
        everyWrite = store->setStringForKey("s", text) && everyWrite;
      ::_exit(everyWrite ? 0 : 1);
    }
    return child;
  };
  const pid_t writers[] = {startWriter(first), startWriter(second)};
  ASSERT_GT(writers[0], 0);
  ASSERT_GT(writers[1], 0);

  // Reads while the writers write, a bounded number of times.
  bool finished[2] = {false, false};
  int statuses[2] = {0, 0};
  int mixed = 0;
  for (int reads = 0; !(finished[0] && finished[1]) && reads < 100000; ++reads) {
    // A new store each time forces a read from the disk. A missing file, a damaged record or a
    // blend of both texts all give something other than the two known strings.
    const std::string read = util::UserDefault::create("store")->getStringForKey("s", "");
    if (read != first && read != second) ++mixed;
    // Releases this round's store with its 200000 characters, so that the copies do not pile up
    // over thousands of reads.
    drainPool();
    for (int i = 0; i < 2; ++i) {
      // WNOHANG answers 0 while the child is still running. Once a child has been collected it
      // must not be waited for again, because that call would fail, so the flag guards it.
      if (!finished[i]) finished[i] = ::waitpid(writers[i], &statuses[i], WNOHANG) == writers[i];
    }
  }
  for (int i = 0; i < 2; ++i) {
    // If the reads run out first, this waits for the remaining writer, so its status is valid
    // below and no child outlives the test.
    if (!finished[i]) ::waitpid(writers[i], &statuses[i], 0);
    // The exit code has a meaning only after a normal exit, so that is tested first. A writer
    // killed by a signal fails here too.
    EXPECT_TRUE(WIFEXITED(statuses[i]) && WEXITSTATUS(statuses[i]) == 0)
        << "writer " << i << " had a write fail";
  }
  EXPECT_EQ(mixed, 0) << "reads that found neither writer's whole record";
  const std::string last = util::UserDefault::create("store")->getStringForKey("s", "");
  // Either text may win, depending on which process wrote last.
  EXPECT_TRUE(last == first || last == second);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"store"});
}

TEST_F(StorageTest, OversizedFileIsNotRead) {
  // One byte over the limit. The size alone has to stop the read, before the content matters.
  dir.write("big", std::string(util::kMaxSaveFileSize + 1, '\0'));
  util::UserDefault* store = util::UserDefault::create("big");
  EXPECT_TRUE(loggedFor("read failed", "big"));
  EXPECT_EQ(reports.lineAfter("read failed: " + file("big")),
            "damaged save file " + file("big") + ": larger than 1048576 bytes");
  EXPECT_TRUE(store->getTables().integerTable.empty());
}

TEST_F(StorageTest, DoesFileExistAsksQuietlyAndRestoresTheMessageSwitch) {
  roost::FileSystem* files = roost::FileSystem::current();
  // The rest of the test relies on the switch being on at the start, so it stops here if it is
  // not.
  ASSERT_TRUE(files->isPopupNotify());
  EXPECT_FALSE(util::doesFileExist(file("absent")));
  EXPECT_TRUE(files->isPopupNotify());
  EXPECT_TRUE(reports.messages().empty());

  dir.write("present", "x");
  EXPECT_TRUE(util::doesFileExist(file("present")));

  // Repeats the question with the switch off: the function has to put back the value it found and
  // not simply turn messages on.
  files->setPopupNotify(false);
  EXPECT_FALSE(util::doesFileExist(file("absent")));
  EXPECT_FALSE(files->isPopupNotify());
  // Goes back to the state the test began with.
  files->setPopupNotify(true);
}

TEST_F(StorageTest, RemoveFileAnswersWhetherTheSystemRemovedIt) {
  const std::string path = dir.write("doomed", "x");
  EXPECT_TRUE(util::removeFile(path));
  EXPECT_FALSE(util::removeFile(path));
}

}  // namespace
