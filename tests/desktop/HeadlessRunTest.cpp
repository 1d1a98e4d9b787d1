#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "Clock.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "HeadlessRun.h"
#include "Options.h"
#include "engine/render/OffscreenContext.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

// Where the menu's play button and the quit dialog's yes are on the screen.
constexpr float kPlayX = 394;
constexpr float kPlayY = 240;
constexpr float kYesX = 400;
constexpr float kYesY = 227;

ScriptedInput tap(int frame, float x, float y) {
  ScriptedInput input;
  input.frame = frame;
  input.x = x;
  input.y = y;
  return input;
}

// The back key or the window's close.
ScriptedInput signal(int frame, ScriptedInput::Kind kind) {
  ScriptedInput input;
  input.frame = frame;
  input.kind = kind;
  return input;
}

// The program's run of --frames, as `perch --frames N --tap ... --close F`
// makes it, in the fixture's writable directory.
class HeadlessRunTest : public roost::testing::EngineTest {
 protected:
  void SetUp() override {
    // The settings store and the saved rounds live for the process.
    checkObjectLeaks = false;
    if (!roost::OffscreenContext::create(8, 8)) GTEST_SKIP() << "no offscreen context";
    globals::gameSetting()->setTutored(true);
    options.frames = 600;
    options.seed = 5;
  }
  void TearDown() override {
    globals::resetForTests();
    EngineTest::TearDown();
  }

  // Runs the program and answers what it printed.
  std::string run() {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runHeadless(options, std::chrono::steady_clock::now()), 0);
    return ::testing::internal::GetCapturedStdout();
  }
  // The saved round as the next start reads it.
  static GameState* saved() {
    globals::resetForTests();
    return globals::gameState();
  }

  roost::testing::TempDir dir;
  DesktopOptions options;
};

// Closing the window goes to the background first: the round is paused and
// saved as it stands, and the next start offers to resume it.
TEST_F(HeadlessRunTest, ClosingTheWindowDuringARoundSavesItFirst) {
  options.inputs = {tap(60, kPlayX, kPlayY), signal(300, ScriptedInput::Kind::Close)};
  const std::string printed = run();
  EXPECT_NE(printed.find("perch: the game ended after 299 frames"), std::string::npos) << printed;
  GameState* state = saved();
  ASSERT_TRUE(state->loadable());
  // Past its banner the round had played for two seconds.
  EXPECT_GE(state->getClock()->getElapse(), 2);
}

TEST_F(HeadlessRunTest, ClosingTheWindowInTheMenuSavesNoRound) {
  options.inputs = {signal(60, ScriptedInput::Kind::Close)};
  run();
  EXPECT_FALSE(saved()->loadable());
}

TEST_F(HeadlessRunTest, TheQuitDialogsYesEndsTheProgram) {
  options.inputs = {signal(60, ScriptedInput::Kind::Back), tap(100, kYesX, kYesY)};
  options.screenshot = dir.file("never.png");
  const std::string printed = run();
  EXPECT_NE(printed.find("perch: the game ended after 100 frames"), std::string::npos) << printed;
  EXPECT_EQ(printed.find("written to"), std::string::npos) << "no frame after the end";
}

}  // namespace
