// Whole-file reads that never wait, and whole-file replacement beside the
// target with names no other write shares.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/FileIO.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

namespace fs = std::filesystem;

// Base of the tests here that need files. Each test gets an empty folder of its own, so
// `dir.entries()` can be compared with the exact list of names a call should leave behind.
class FileIOTest : public testing::EngineTest {
 protected:
  testing::TempDir dir;
};

struct ReadCase {
  std::string name;
  // Puts the case's entry at a path where nothing stands yet; the Missing case leaves it that way.
  std::function<void(const std::string& path)> make;
  FileRead::Status status;
  std::string reason;
};

void PrintTo(const ReadCase& read, std::ostream* out) {
  *out << read.name;
}

class ReadRegularFileTest : public FileIOTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadRegularFileTest, AnswersAtOnceWithWhatStandsAtThePath) {
  const std::string path = dir.file("target");
  GetParam().make(path);
  ::alarm(60);  // a read that waits ends the run here instead of hanging it
  // The bound is 8 bytes and inclusive: "12345678" is read, while "123456789", one byte longer, is
  // TooLarge. The alarm is cancelled straight after the call so that it cannot end a later test.
  const FileRead read = readRegularFile(path, 8);
  ::alarm(0);
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_EQ(read.reason, GetParam().reason);
  if (read.read()) {
    EXPECT_EQ(std::string(read.data.begin(), read.data.end()), "12345678");
  } else {
    // A read that is refused hands over no bytes at all, not even the first 8 of a file that is
    // too large.
    EXPECT_TRUE(read.data.empty());
  }
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the caller goes on to read it.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The Fifo case is the one that could hang: nobody writes to it, so a plain blocking open for
// reading would wait for a writer.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReadRegularFileTest,
    ::testing::Values(
        ReadCase{"RegularFile", [](const std::string& p) { writeBytes(p, "12345678"); },
                 FileRead::Status::Read, ""},
        ReadCase{"Missing", [](const std::string&) {}, FileRead::Status::Missing,
                 "No such file or directory"},
        ReadCase{"Fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
                 FileRead::Status::NotRegular, "not a regular file"},
        ReadCase{"Folder", [](const std::string& p) { fs::create_directory(p); },
                 FileRead::Status::NotRegular, "not a regular file"},
        ReadCase{"TooLarge", [](const std::string& p) { writeBytes(p, "123456789"); },
                 FileRead::Status::TooLarge, "larger than 8 bytes"}),
    testing::CaseName());

TEST_F(FileIOTest, DevicesAreNotRead) {
  // The device would deliver zeros without end, so it has to be turned down for its kind and not
  // after reading up to a bound.
  const FileRead read = readRegularFile("/dev/zero");
  EXPECT_EQ(read.status, FileRead::Status::NotRegular);
}

TEST_F(FileIOTest, ReplacingWritesTheWholeContentAndLeavesOnlyTheFile) {
  const std::string path = dir.file("target");
  // The old content is far longer than the new. Overwriting in place without truncating would
  // leave 997 of the old bytes behind "new", which the comparison below would show.
  writeBytes(path, std::string(1000, 'o'));
  // Filled beforehand to show that a successful write leaves the caller's reason alone.
  std::string reason = "untouched";
  ASSERT_TRUE(replaceFile(path, "new", 3, &reason));
  EXPECT_EQ(reason, "untouched");
  const FileRead read = readRegularFile(path);
  EXPECT_EQ(std::string(read.data.begin(), read.data.end()), "new");
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"target"});
}

TEST_F(FileIOTest, SomethingElseThanAFileIsNeverReplaced) {
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string reason;
  EXPECT_FALSE(replaceFile(fifo, "x", 1, &reason));
  EXPECT_EQ(reason, "not a regular file");
  // A rename over the path would succeed and turn the fifo into a regular file, so its type is
  // checked as well as the answer.
  EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
  EXPECT_EQ(dir.entries(), std::vector<std::string>{"fifo"});
}

TEST_F(FileIOTest, AFailedWriteSaysWhyAndLeavesNothing) {
  std::string reason;
  // The folder `missing` does not exist, so no file can be created beside the target. The write
  // does not make the folder either, as the empty listing below shows.
  EXPECT_FALSE(replaceFile(dir.file("missing/target"), "x", 1, &reason));
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_TRUE(dir.entries().empty());
}

// The refusal outlives a test that fails half-way otherwise.
class ClosedFolderTest : public FileIOTest {
 protected:
  void TearDown() override {
    resetWriteRefusalForTests();
    FileIOTest::TearDown();
  }
};

// A folder another copy of the program may be using: no file in it is written
// or removed, whatever path names it, while every other folder is written as
// before and reads go on.
TEST_F(ClosedFolderTest, KeepsEveryFileInIt) {
  writeBytes(dir.file("coins"), "theirs");
  fs::create_directory(dir.file("other"));
  // The alias leads back to the closed folder, so `other/alias/coins` is the same file as `coins`
  // although its path runs through `other`. Comparing the texts of the paths would miss that.
  fs::create_directory_symlink(dir.path(), dir.file("other/alias"));
  refuseWritesInto(dir.path(), "another copy may be playing");
  std::string reason;
  for (const std::string& path : {dir.file("coins"), dir.file("new"), dir.path() + "./coins",
                                  dir.file("other/alias/coins")}) {
    // Cleared before each call, so that the text compared comes from that call and not from the
    // one before.
    reason.clear();
    EXPECT_FALSE(replaceFile(path, "mine", 4, &reason)) << path;
    EXPECT_EQ(reason, "another copy may be playing") << path;
    reason.clear();
    EXPECT_FALSE(removeFile(path, &reason)) << path;
    EXPECT_EQ(reason, "another copy may be playing") << path;
  }
  // `new` was not created and no temporary file was left by the refused writes.
  EXPECT_EQ(dir.entries(), (std::vector<std::string>{"coins", "other"}));
  const FileRead read = readRegularFile(dir.file("coins"));
  EXPECT_EQ(std::string(read.data.begin(), read.data.end()), "theirs");
  // `other` lies inside the closed folder and can still be written: the refusal covers the files
  // directly in a folder, not those of its subfolders.
  EXPECT_TRUE(replaceFile(dir.file("other/notes"), "free", 4));
  EXPECT_TRUE(removeFile(dir.file("other/notes")));

  resetWriteRefusalForTests();
  EXPECT_TRUE(replaceFile(dir.file("coins"), "mine", 4));
  EXPECT_TRUE(removeFile(dir.file("coins")));
  // The file went with the call above, so removing it again fails with the system's reason. A
  // missing file counts as a failure here, not as a success.
  EXPECT_FALSE(removeFile(dir.file("coins"), &reason));
  EXPECT_EQ(reason, "No such file or directory");
}

struct NameCase {
  std::string label;
  std::string name;
  bool temporary;
  // Compared when `temporary` is true; for the other names the value has no effect.
  long process;
};

void PrintTo(const NameCase& name, std::ostream* out) {
  *out << name.name;
}

class TemporaryNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(TemporaryNameTest, IsRecognisedWithItsProcess) {
  // No case expects -1, so a name that is recognised without its process being filled in fails the
  // comparison.
  long process = -1;
  EXPECT_EQ(isTemporaryFileName(GetParam().name, &process), GetParam().temporary);
  if (GetParam().temporary) {
    EXPECT_EQ(process, GetParam().process);
  }
}

// A name counts as temporary when it is a non-empty target, ".tmp-", a process id above zero, "-"
// and a count, with nothing after it. "game-state.classic.tmp-123-0" gives process 123 and count
// 0; the refused names each break one part of that form.
INSTANTIATE_TEST_SUITE_P(Names, TemporaryNameTest,
                         ::testing::Values(NameCase{"SaveFile", "game-state.classic.tmp-123-0",
                                                    true, 123},
                                           NameCase{"Shortest", "a.tmp-1-99", true, 1},
                                           NameCase{"OldFixedName", "inventory.tmp", false, 0},
                                           NameCase{"NoTarget", ".tmp-12-3", false, 0},
                                           NameCase{"NoCount", "a.tmp-12", false, 0},
                                           NameCase{"EmptyCount", "a.tmp-12-", false, 0},
                                           NameCase{"NoProcess", "a.tmp--3", false, 0},
                                           NameCase{"ProcessZero", "a.tmp-0-3", false, 0},
                                           NameCase{"NotANumber", "a.tmp-1x-3", false, 0},
                                           NameCase{"MoreAfter", "notes.tmp-12-3.txt", false, 0}),
                         [](const ::testing::TestParamInfo<NameCase>& test) {
                           // Tests are named by position, so a case inserted in the middle
                           // renumbers those after it.
                           return "Case" + std::to_string(test.index);
                         });

// The id of a process that has ended.
long endedProcess() {
  const pid_t child = ::fork();
  // `_exit` leaves without running exit handlers or flushing the stdio buffers copied from the
  // parent, which could print the test output twice.
  if (child == 0) ::_exit(0);
  // The child has to be waited for: until then it stays a zombie whose id still counts as an
  // existing process.
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

TEST_F(FileIOTest, StaleTemporaryFilesOfEndedProcessesAreRemoved) {
  const std::string ended = std::to_string(endedProcess());
  const std::string running = std::to_string(::getpid());
  // The one entry that qualifies: a regular file, a temporary name and a process that has ended.
  // Each of the others misses one of these.
  writeBytes(dir.file("inventory.tmp-" + ended + "-4"), "half");
  writeBytes(dir.file("inventory.tmp-" + running + "-0"), "being written");
  writeBytes(dir.file("inventory"), "kept");
  writeBytes(dir.file("inventory.tmp"), "not ours to judge");
  // A folder stays even though its name and process would fit.
  fs::create_directory(dir.file("folder.tmp-" + ended + "-1"));

  EXPECT_EQ(removeStaleTemporaryFiles(dir.path()), 1);
  EXPECT_EQ(dir.entries(),
            (std::vector<std::string>{"folder.tmp-" + ended + "-1", "inventory", "inventory.tmp",
                                      "inventory.tmp-" + running + "-0"}));
  EXPECT_TRUE(reports.logged("removed " + dir.file("inventory.tmp-" + ended + "-4") +
                             ", left by a write that never finished"));
  // A folder that does not exist is no error; nothing was removed, so the count is 0.
  EXPECT_EQ(removeStaleTemporaryFiles(dir.file("absent")), 0);
}

}  // namespace
}  // namespace roost
