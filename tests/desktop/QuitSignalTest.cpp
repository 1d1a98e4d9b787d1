#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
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

// SIGINT and SIGTERM end the program the way closing the window does: the
// run loop goes to the background and ends before its next frame.
TEST_F(QuitSignalTest, SigintAndSigtermEndTheRunAsClosingTheWindowDoes) {
  quit_signal::watch();
  for (int signal : {SIGINT, SIGTERM}) {
    struct sigaction installed = {};
    ASSERT_EQ(sigaction(signal, nullptr, &installed), 0);
    EXPECT_NE(installed.sa_handler, SIG_DFL) << signal;
  }
  EXPECT_FALSE(quit_signal::requested());
  std::raise(SIGTERM);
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
