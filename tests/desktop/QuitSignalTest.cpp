#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "Globals.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "QuitSignal.h"
#include "engine/render/OffscreenContext.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// The handlers stay for the rest of the process, so this executable holds
// nothing else. The signal raised is forgotten at the end, so that the test
// can run again in the same process.
class QuitSignalTest : public roost::testing::EngineTest {
 protected:
  void SetUp() override { checkObjectLeaks = false; }
  void TearDown() override {
    quit_signal::resetForTests();
    globals::resetForTests();
    EngineTest::TearDown();
  }

  roost::testing::TempDir dir;
};

struct QuitSignalCase {
  const char* name;
  int number;
};

constexpr QuitSignalCase kQuitSignals[] = {
    {"SIGINT", SIGINT},    // Ctrl-C
    {"SIGTERM", SIGTERM},  // kill, the end of a session
    {"SIGHUP", SIGHUP},    // the terminal closed
    {"SIGQUIT", SIGQUIT},  // Ctrl-Backslash
};

// Each quit signal ends the program the way closing the window does: the run
// loop goes to the background and ends before its next frame.
TEST_F(QuitSignalTest, EachQuitSignalEndsTheRunAsClosingTheWindowDoes) {
  quit_signal::watch();
  for (const QuitSignalCase& c : kQuitSignals) {
    struct sigaction installed = {};
    ASSERT_EQ(sigaction(c.number, nullptr, &installed), 0);
    EXPECT_NE(installed.sa_handler, SIG_DFL) << c.name;
    // In a process of its own, since a signal stays noted: the signal is taken
    // as a quit request instead of ending the process.
    EXPECT_EXIT(
        {
          std::raise(c.number);
          std::_Exit(quit_signal::requested() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << c.name;
  }
  EXPECT_FALSE(quit_signal::requested());
  std::raise(SIGHUP);
  EXPECT_TRUE(quit_signal::requested());

  if (!roost::OffscreenContext::create(8, 8)) GTEST_SKIP() << "no offscreen context";
  DesktopOptions options;
  options.frames = 120;
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(runHeadless(options, std::chrono::steady_clock::now()), 0);
  const std::string printed = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("perch: the game ended after 0 frames"), std::string::npos) << printed;
}

}  // namespace
