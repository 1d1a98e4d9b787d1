#include "WindowSession.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "Drawing.h"
#include "engine/app/Application.h"
#include "engine/scene/Director.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

// Counts the trips to the background, where the game pauses and saves a round.
class BackgroundCountingApp : public roost::Application {
 public:
  bool applicationDidFinishLaunching() override { return true; }
  void applicationDidEnterBackground() override { ++backgrounds; }
  void applicationWillEnterForeground() override {}

  int backgrounds = 0;
};

SDL_Event windowEvent(Uint8 kind) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  return event;
}

SDL_Event quitEvent() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  return event;
}

struct CloseCase {
  const char* name;
  std::vector<SDL_Event> events;
};

void PrintTo(const CloseCase& c, std::ostream* out) {
  *out << c.name;
}

class WindowSessionCloseTest : public roost::testing::EngineTest,
                               public ::testing::WithParamInterface<CloseCase> {};

// The run loop takes events in its poll and in its idle wait; whichever took
// the close, the handling itself sends the app to the background (a running
// round is saved) and ends the director at the next step, once.
TEST_P(WindowSessionCloseTest, TheEventItselfSavesAndEnds) {
  BackgroundCountingApp app;
  drawing::DebugDisplay display(false);
  WindowSession session(nullptr, app, display);
  bool goesOn = true;
  for (const SDL_Event& event : GetParam().events) goesOn = session.handle(event);
  EXPECT_FALSE(goesOn);
  EXPECT_TRUE(session.isClosing());
  EXPECT_EQ(app.backgrounds, 1);
  roost::Director::current()->mainLoop(0);
  EXPECT_TRUE(roost::Director::current()->hasEnded());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowSessionCloseTest,
    ::testing::Values(
        CloseCase{"windowClosed", {windowEvent(SDL_WINDOWEVENT_CLOSE)}},
        CloseCase{"quit", {quitEvent()}},
        CloseCase{"lastWindowClosed", {windowEvent(SDL_WINDOWEVENT_CLOSE), quitEvent()}},
        CloseCase{"closedWhileMinimised",
                  {windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_CLOSE)}}),
    roost::testing::CaseName());

}  // namespace
