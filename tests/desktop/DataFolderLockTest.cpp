// The lock that keeps a second copy of the program off a data folder, over
// what may stand at the lock file's name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DataFolderLock.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Outcome = DataFolderLock::Outcome;

// Whether another open file could take an exclusive lock on `path` now.
bool lockableElsewhere(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct LockCase {
  std::string name;
  // Puts what the case has at `lock`; `outside` is a file beside the data folder.
  std::function<void(const std::string& lock, const std::string& outside)> make;
  Outcome outcome;
  std::string reason;
};

void PrintTo(const LockCase& lock, std::ostream* out) {
  *out << lock.name;
}

class DataFolderLockTest : public ::testing::TestWithParam<LockCase> {
 protected:
  DataFolderLockTest() { fs::create_directory(dir.file("data")); }

  roost::testing::TempDir dir;
};

// Only a regular file of the folder itself is locked: what else stands there
// makes the folder unlockable, with the reason, and nothing outside the folder
// is made or locked through a link.
TEST_P(DataFolderLockTest, TakesOnlyAFileOfTheFolderItself) {
  const std::string folder = dir.file("data/");
  const std::string lockFile = folder + DataFolderLock::kFileName;
  const std::string outside = dir.file("outside");
  GetParam().make(lockFile, outside);
  const std::vector<std::string> beside = dir.entries();
  {
    const DataFolderLock lock(folder);
    EXPECT_EQ(lock.getOutcome(), GetParam().outcome);
    EXPECT_EQ(lock.getReason(), GetParam().reason);
    if (fs::exists(outside)) {
      EXPECT_TRUE(lockableElsewhere(outside));
    }
    if (GetParam().outcome == Outcome::Held) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lockFile)));
      EXPECT_FALSE(lockableElsewhere(lockFile));
    }
  }
  EXPECT_EQ(dir.entries(), beside);
}

INSTANTIATE_TEST_SUITE_P(
    WhatStandsThere, DataFolderLockTest,
    ::testing::Values(
        LockCase{"Nothing", [](const std::string&, const std::string&) {}, Outcome::Held, ""},
        LockCase{"AFileOfAnEarlierRun",
                 [](const std::string& lock, const std::string&) {
                   writeText(lock, "");
                   ::chmod(lock.c_str(), 0444);
                 },
                 Outcome::Held, ""},
        LockCase{"AFolder",
                 [](const std::string& lock, const std::string&) { fs::create_directory(lock); },
                 Outcome::NotLockable, "instance.lock is a folder"},
        LockCase{"ALinkToAFileOutside",
                 [](const std::string& lock, const std::string& outside) {
                   writeText(outside, "someone else's");
                   fs::create_symlink(outside, lock);
                 },
                 Outcome::NotLockable, "instance.lock is a symbolic link"},
        LockCase{"ALinkToNothingOutside",
                 [](const std::string& lock, const std::string& outside) {
                   fs::create_symlink(outside, lock);
                 },
                 Outcome::NotLockable, "instance.lock is a symbolic link"},
        LockCase{"AFifo",
                 [](const std::string& lock, const std::string&) {
                   ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0);
                 },
                 Outcome::NotLockable, "instance.lock is not a regular file"}),
    roost::testing::CaseName());

// flock locks belong to an open file, so a second open of the lock here stands
// for another copy of the program.
TEST(DataFolderLockHeldTest, AFolderHeldByAnotherCopyIsInUseUntilItsLockGoes) {
  roost::testing::TempDir dir;
  {
    const DataFolderLock first(dir.path());
    ASSERT_EQ(first.getOutcome(), Outcome::Held);
    const DataFolderLock second(dir.path());
    EXPECT_EQ(second.getOutcome(), Outcome::InUse);
    EXPECT_EQ(second.getReason(), "");
  }
  EXPECT_EQ(DataFolderLock(dir.path()).getOutcome(), Outcome::Held);
}

}  // namespace
