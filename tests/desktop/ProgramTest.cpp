// The desktop program run as a child process, as a player or a script runs it:
// exit status and messages when writing fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "DataFolderLock.h"
#include "ProgramRun.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace {

using desktop_test::ProgramRun;
using desktop_test::runProgram;

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() { std::filesystem::create_directory(dir.file("data")); }

  // One frame without a window, saving into the test's folder.
  std::vector<std::string> oneFrame(std::vector<std::string> more = {}) const {
    std::vector<std::string> arguments = {"--frames", "1", "--data", dir.path() + "data"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  }

  roost::testing::TempDir dir;
};

// Two copies on one folder would each write their own coins and items over the
// other's; the second is refused before it loads anything, and once the first
// has gone the folder is free again.
TEST_F(ProgramTest, ASecondCopyOnTheSameDataFolderIsRefused) {
  {
    const DataFolderLock first(dir.path() + "data/");
    ASSERT_EQ(first.getOutcome(), DataFolderLock::Outcome::Held);
    const ProgramRun second = runProgram(oneFrame());
    EXPECT_TRUE(second.failed());
    EXPECT_TRUE(second.printed("another Perch is already playing with the data folder"))
        << second.err;
  }
  EXPECT_TRUE(runProgram(oneFrame()).succeeded());
}

struct UnlockableCase {
  std::string name;
  std::function<void(const roost::testing::TempDir& dir)> make;  // in the folder "data"
  std::vector<std::string> environment;                          // a failure of the system
  std::string reason;
};

void PrintTo(const UnlockableCase& lock, std::ostream* out) {
  *out << lock.name;
}

class UnlockableFolderTest : public ProgramTest,
                             public ::testing::WithParamInterface<UnlockableCase> {};

// When the folder cannot be locked, whether another copy plays on it is not
// known, so this one saves nothing there: it says why in one line, as for an
// unusable folder, and plays on with every save failing.
TEST_P(UnlockableFolderTest, PlaysWithoutSaving) {
  GetParam().make(dir);
  const std::string folder = dir.path() + "data";
  const ProgramRun run = runProgram(
      {"--frames", "1", "--data", folder, "--mode", "insane", "--screenshot", dir.file("shot.png")},
      std::nullopt, GetParam().environment);
  EXPECT_TRUE(run.succeeded()) << run.err;
  EXPECT_TRUE(run.printed("perch: frame 1 written to " + dir.file("shot.png")));
  const std::string unusable = "error: data folder " + folder +
                               "/ cannot be used, nothing will be saved: " + GetParam().reason +
                               "\n";
  EXPECT_TRUE(run.printed(unusable)) << run.err;
  EXPECT_EQ(run.err.find(unusable), run.err.rfind(unusable)) << "reported more than once";
  const std::string settings = folder + "/game-setting";
  EXPECT_TRUE(run.printed("error: write failed: " + settings + "\nerror: " + settings +
                          ": the data folder cannot be used: " + GetParam().reason + "\n"))
      << run.err;
  EXPECT_FALSE(std::filesystem::exists(settings));
  EXPECT_FALSE(std::filesystem::exists(dir.file("outside")));
}

INSTANTIATE_TEST_SUITE_P(
    Locks, UnlockableFolderTest,
    ::testing::Values(
        UnlockableCase{"AFolder",
                       [](const roost::testing::TempDir& dir) {
                         std::filesystem::create_directory(dir.file("data/instance.lock"));
                       },
                       {},
                       "instance.lock is a folder"},
        UnlockableCase{"ALinkOutOfTheFolder",
                       [](const roost::testing::TempDir& dir) {
                         std::filesystem::create_symlink(dir.file("outside"),
                                                         dir.file("data/instance.lock"));
                       },
                       {},
                       "instance.lock is a symbolic link"},
        UnlockableCase{"NoFreeInodes", [](const roost::testing::TempDir&) {},
                       desktop_test::fileCallFault("open", "instance.lock",
                                                   "PERCH_FAULT_ERROR=" + std::to_string(ENOSPC)),
                       "instance.lock cannot be opened: No space left on device"},
        UnlockableCase{"AFileSystemWithoutLocks", [](const roost::testing::TempDir&) {},
                       desktop_test::fileCallFault("flock", "instance.lock",
                                                   "PERCH_FAULT_ERROR=" + std::to_string(ENOLCK)),
                       "instance.lock cannot be locked: No locks available"}),
    roost::testing::CaseName());

TEST_F(ProgramTest, AScreenshotIsWrittenAsOneFile) {
  const ProgramRun run = runProgram(oneFrame({"--screenshot", dir.file("shot.png")}));
  EXPECT_TRUE(run.succeeded()) << run.err;
  EXPECT_TRUE(run.printed("perch: frame 1 written to " + dir.file("shot.png")));
  EXPECT_EQ(desktop_test::wholeFile(dir.file("shot.png")).substr(1, 3), "PNG");
  for (const std::string& name : dir.entries()) {
    EXPECT_TRUE(name == "shot.png" || name == "data") << name << " left beside the screenshot";
  }
}

struct ScreenshotCase {
  std::string name;
  std::string target;  // "~" stands for the test's folder
  std::string reason;
};

void PrintTo(const ScreenshotCase& screenshot, std::ostream* out) {
  *out << screenshot.name;
}

class FailedScreenshotTest : public ProgramTest,
                             public ::testing::WithParamInterface<ScreenshotCase> {};

TEST_P(FailedScreenshotTest, EndsTheRunWithAnErrorThatSaysWhy) {
  std::filesystem::create_directory(dir.file("folder"));
  std::string target = GetParam().target;
  if (target[0] == '~') target = dir.path() + target.substr(2);
  const ProgramRun run = runProgram(oneFrame({"--screenshot", target}));
  EXPECT_TRUE(run.failed());
  EXPECT_NE(run.err.find("perch: the screenshot was not written to " + target + ": " +
                         GetParam().reason + "\n"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(run.printed("perch: frame 1 written to"));
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FailedScreenshotTest,
    ::testing::Values(ScreenshotCase{"AlwaysFullDevice", "/dev/full", "not a regular file"},
                      ScreenshotCase{"MissingFolder", "~/absent/shot.png",
                                     "No such file or directory"},
                      ScreenshotCase{"AFolderInItsPlace", "~/folder", "not a regular file"}),
    roost::testing::CaseName());

struct FolderCase {
  std::string name;
  std::string folder;  // "~" stands for the test's folder
  bool usable;
  std::string reason;  // why it cannot be used; "" for any text the system gives
};

void PrintTo(const FolderCase& folder, std::ostream* out) {
  *out << folder.name;
}

class DataFolderTest : public ProgramTest, public ::testing::WithParamInterface<FolderCase> {};

// The game plays whatever the folder: the frame is drawn and written.
TEST_P(DataFolderTest, IsMadeWhenMissingOrReportedOnceAtStart) {
  dir.write("file", "in the way");
  std::string folder = GetParam().folder;
  if (folder[0] == '~') folder = dir.path() + folder.substr(2);
  const ProgramRun run = runProgram({"--frames", "1", "--data", folder, "--mode", "insane",
                                     "--screenshot", dir.file("shot.png")});
  EXPECT_TRUE(run.succeeded()) << run.err;
  EXPECT_TRUE(run.printed("perch: frame 1 written to " + dir.file("shot.png")));
  const std::string settings = folder + "/game-setting";
  const std::string unusable = "data folder " + folder + "/ cannot be used, nothing will be saved";
  if (GetParam().usable) {
    EXPECT_TRUE(std::filesystem::is_regular_file(settings));
    // Without --verbose a start that goes well is silent but for the frame.
    EXPECT_FALSE(run.printed("warning: ")) << run.err;
    EXPECT_FALSE(run.printed("error: ")) << run.err;
  } else {
    EXPECT_TRUE(run.printed("error: " + unusable + ": " + GetParam().reason)) << run.err;
    EXPECT_EQ(run.err.find(unusable), run.err.rfind(unusable)) << "reported more than once";
    EXPECT_TRUE(run.printed("error: write failed: " + settings + "\nerror: " + settings + ": "))
        << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DataFolderTest,
    ::testing::Values(FolderCase{"Present", "~/data", true, ""},
                      FolderCase{"MissingWithItsParents", "~/new/saves/perch", true, ""},
                      FolderCase{"AFileInTheWay", "~/file", false, "it is not a folder\n"},
                      FolderCase{"UnderAFile", "~/file/saves", false, "Not a directory\n"},
                      // Closed to writing even for root.
                      FolderCase{"ReadOnly", "/proc/self", false, ""}),
    roost::testing::CaseName());

// A file size limit stops writes part way, as a full disk does, and binds root
// too. Under it the program goes on: the write fails and the old file stays.
class SizeLimitTest : public ProgramTest {
 protected:
  static constexpr rlim_t kLimit = 8;  // bytes; every file written here is larger
};

TEST_F(SizeLimitTest, ASaveBeyondTheLimitFailsAndKeepsTheOldFile) {
  ASSERT_TRUE(runProgram(oneFrame({"--mode", "leisure"})).succeeded());
  const std::string settings = dir.path() + "data/game-setting";
  const std::string before = desktop_test::wholeFile(settings);
  ASSERT_GT(before.size(), kLimit);

  const ProgramRun run = runProgram(oneFrame({"--mode", "insane"}), kLimit);
  EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
  EXPECT_TRUE(run.printed("write failed: " + settings + "\n")) << run.err;
  EXPECT_EQ(desktop_test::wholeFile(settings), before);
  // No temporary file is left beside the save and the copy's lock.
  EXPECT_EQ(roost::testing::TempDir::entriesOf(dir.path() + "data"),
            (std::vector<std::string>{"game-setting", DataFolderLock::kFileName}));
}

TEST_F(SizeLimitTest, AScreenshotBeyondTheLimitFailsAndKeepsTheOldOne) {
  const std::string shot = dir.write("shot.png", "the last picture");
  const ProgramRun run = runProgram(oneFrame({"--screenshot", shot}), kLimit);
  EXPECT_TRUE(run.failed()) << (run.exited ? "" : "ended by a signal");
  EXPECT_TRUE(run.printed("perch: the screenshot was not written to " + shot + ": File too large"))
      << run.err;
  EXPECT_EQ(desktop_test::wholeFile(shot), "the last picture");
  for (const std::string& name : dir.entries()) {
    EXPECT_TRUE(name == "shot.png" || name == "data") << name << " left beside the screenshot";
  }
}

}  // namespace
