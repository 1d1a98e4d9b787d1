// A quit signal at each instant of the program's start-up, before its first
// frame: the program ends as when its window is closed, never by the signal.
#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "support/CaseName.h"
#include "support/TempDir.h"

namespace {

using desktop_test::ProgramRun;
using desktop_test::runProgram;

struct InstantCase {
  std::string name;
  std::string call;  // the file call just before which the signal comes
  std::string path;  // on a path that contains this
  int signal;
  bool defaultFolder = false;  // no --data: the per-user folder, made in the test's folder
};

void PrintTo(const InstantCase& instant, std::ostream* out) {
  *out << instant.name;
}

class StartUpSignalTest : public ::testing::TestWithParam<InstantCase> {
 protected:
  roost::testing::TempDir dir;
};

TEST_P(StartUpSignalTest, EndsTheProgramAsAClosedWindowDoes) {
  const InstantCase& instant = GetParam();
  std::vector<std::string> arguments = {
      "--frames", "1", "--mode", "insane", "--screenshot", dir.file("shot.png")};
  if (!instant.defaultFolder) {
    arguments.insert(arguments.end(), {"--data", dir.path() + "new/data"});
  }
  std::vector<std::string> environment = desktop_test::fileCallFault(
      instant.call, instant.path, "PERCH_FAULT_SIGNAL=" + std::to_string(instant.signal));
  environment.push_back("XDG_DATA_HOME=" + dir.path() + "xdg");
  const ProgramRun run = runProgram(arguments, std::nullopt, environment);
  ASSERT_TRUE(run.exited) << "ended by signal " << run.status << "\n" << run.err;
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.printed("perch: the game ended after 0 frames")) << run.out;
  EXPECT_FALSE(run.printed("written to")) << run.out;
}

// In the order of the start-up.
INSTANTIATE_TEST_SUITE_P(
    Instants, StartUpSignalTest,
    ::testing::Values(InstantCase{"MakingTheDefaultDataFolder", "mkdir", "xdg", SIGTERM, true},
                      InstantCase{"MakingTheGivenDataFolder", "mkdir", "new", SIGINT},
                      InstantCase{"CheckingTheDataFolder", "access", "new/data", SIGTERM},
                      InstantCase{"TakingTheLock", "flock", "instance.lock", SIGINT},
                      InstantCase{"ReadingTheSettings", "open", "game-setting", SIGTERM}),
    roost::testing::CaseName());

}  // namespace
