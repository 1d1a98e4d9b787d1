/*
 * Checks the red warning that pulses around the board while a move's time runs out. The fixture
 * puts a board and its reminder into the running scene; the tests then start and stop the pulse
 * and read its state from the mask's visibility and opacity, the number of running actions and the
 * tick sounds recorded by the audio engine. The last test drives the reminder through the events
 * of a real clock, which ties the pulse's timing to the clock's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "ClockEvents.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOReminder.h"
#include "MaskLayer.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

namespace {

using roost::Rect;

constexpr const char* kTickSound = "Sounds/effects/one-second.wav";
// The alpha of 90 is the strongest the cover gets: the pulse's opacity of 0 to 255 scales it.
constexpr roost::Color4B kWarning{255, 0, 0, 90};

// Positive area shared by the two rectangles (touching edges do not count).
float overlapArea(const Rect& a, const Rect& b) {
  const float width = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
  const float height = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
  // Both sides are tested, because for rectangles apart in both directions two negative lengths
  // would multiply to a positive area.
  return width > 0 && height > 0 ? width * height : 0;
}

class GOReminderTest : public board_test::BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    board = makeBoard();
    reminder = GOReminder::create(kWarning, board);
    scene->addChild(reminder);
    // Sounds and reports from the setup are dropped, so the tests count only what the reminder
    // causes.
    audio->clearCalls();
    reports.clear();
  }

  MaskLayer* mask() const { return reminder->getMask(); }

  GOBoard* board = nullptr;
  GOReminder* reminder = nullptr;
};

TEST_F(GOReminderTest, CoversTheWholeWindowButTheBoardAndWaitsHidden) {
  ASSERT_NE(mask(), nullptr);
  EXPECT_EQ(mask()->getParent(), reminder);
  EXPECT_FALSE(mask()->isVisible());
  EXPECT_EQ(mask()->numberOfRunningActions(), 0u);
  ASSERT_EQ(mask()->getScratchRects().size(), 1u);
  EXPECT_EQ(mask()->getScratchRects()[0], board->getRect());

  const Rect window(0, 0, 800, 480);
  const Rect grid = board->getRect();
  float covered = 0;
  for (roost::Object* object : *mask()->getColorLayerArray()) {
    auto* layer = static_cast<roost::ColorLayer*>(object);
    const Rect piece(layer->getPosition().x, layer->getPosition().y, layer->getContentSize().width,
                     layer->getContentSize().height);
    EXPECT_EQ(overlapArea(piece, grid), 0) << "a piece of the cover lies over the board";
    EXPECT_EQ(layer->getColor(), (roost::Color3B{255, 0, 0}));
    EXPECT_EQ(layer->getOpacity(), 90);
    // Only the part inside the window counts. Besides the check against the board, the sum catches
    // gaps (too small) and pieces lying over each other (too large).
    covered += overlapArea(piece, window);
  }
  EXPECT_FLOAT_EQ(covered, 800 * 480 - grid.size.width * grid.size.height);
}

TEST_F(GOReminderTest, PulsesOnceASecondWithTheTickSoundATenthIntoEachCycle) {
  // One cycle rises for 0.7 s and falls for 0.3 s, so the half-way points lie at 0.35 s and 0.85
  // s. The sound comes 0.1 s in.
  reminder->remind();
  EXPECT_TRUE(mask()->isVisible());
  EXPECT_EQ(mask()->getOpacity(), 0);

  advance(0.05f);
  EXPECT_EQ(timesPlayed(kTickSound), 0u);
  advance(0.1f);
  EXPECT_EQ(timesPlayed(kTickSound), 1u);
  advance(0.2f);  // 0.35 s: half way up
  EXPECT_NEAR(mask()->getOpacity(), 127, 3);
  advance(0.35f);  // 0.7 s: the peak
  EXPECT_EQ(mask()->getOpacity(), 255);
  EXPECT_EQ(mask()->getModifiedOpacity(), 90) << "the peak is the colour's own alpha";
  advance(0.15f);  // 0.85 s: half way down
  EXPECT_NEAR(mask()->getOpacity(), 127, 3);
  advance(0.15f);  // 1.0 s: clear again, the next cycle begins
  // The next rise may have begun by a frame, hence up to 10 instead of exactly 0.
  EXPECT_LE(mask()->getOpacity(), 10);
  EXPECT_EQ(timesPlayed(kTickSound), 1u);

  // At 3 s the ticks at 0.1, 1.1 and 2.1 s have been heard.
  advance(2);
  EXPECT_EQ(timesPlayed(kTickSound), 3u);
  EXPECT_TRUE(mask()->isVisible());
  EXPECT_EQ(audio->pathsOf(roost::AudioOperation::PlayEffect).size(), 3u)
      << "nothing but the ticks is played";
}

TEST_F(GOReminderTest, StopHidesAtOnceAnywhereInTheCycleAndIsSafeWhenIdle) {
  reminder->stopRemind();
  EXPECT_FALSE(mask()->isVisible());
  EXPECT_TRUE(reports.logLines().empty());

  reminder->remind();
  advance(1.5f);
  ASSERT_TRUE(mask()->isVisible());
  reminder->stopRemind();
  EXPECT_FALSE(mask()->isVisible());
  EXPECT_EQ(mask()->numberOfRunningActions(), 0u);
  // Counted after the stop, so a sound still waiting in the stopped cycle would show up as a
  // difference.
  const size_t heard = timesPlayed(kTickSound);
  advance(3);
  EXPECT_EQ(timesPlayed(kTickSound), heard);
  EXPECT_FALSE(mask()->isVisible());

  reminder->stopRemind();
  EXPECT_FALSE(mask()->isVisible());
}

TEST_F(GOReminderTest, RemindingAgainWhilePulsingAddsASecondCycle) {
  reminder->remind();
  advance(0.5f);
  reminder->remind();
  EXPECT_EQ(mask()->numberOfRunningActions(), 2u);
  advance(1);
  // The first cycle ticks at 0.1 and 1.1 s, the second, begun at 0.5 s, at 0.6 s: three by 1.5 s.
  // A single stopRemind() must end both.
  EXPECT_EQ(timesPlayed(kTickSound), 3u);
  reminder->stopRemind();
  EXPECT_EQ(mask()->numberOfRunningActions(), 0u);
}

TEST_F(GOReminderTest, WithoutABoardTheWholeWindowPulses) {
  GOReminder* whole = GOReminder::create(kWarning, nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_TRUE(reports.logged("GOReminder: no board; the whole window is covered"));
  EXPECT_TRUE(whole->getMask()->getScratchRects().empty());
  EXPECT_FALSE(whole->getMask()->isVisible());
}

// The play layer's wiring: remind on the clock's reminder, stop on reset,
// pause and time-up. The ticking starts in the last 3 s and is heard at most
// three times before the move's time is up.
TEST_F(GOReminderTest, FollowsAFifteenSecondClockThroughItsLastSeconds) {
  clock_test::ClockEvents events;
  events.onEvent = [this](const std::string& event, GOClock*) {
    if (event == "remind") {
      reminder->remind();
    } else if (event != "timeUp") {
      // The time-up needs no stop of its own, because the clock's pause event follows it directly.
      reminder->stopRemind();
    }
  };
  GOClock* clock = GOClock::create(15);
  clock->setDelegate(&events);
  scene->addChild(clock);

  advance(12.5f);
  EXPECT_EQ(timesPlayed(kTickSound), 0u);
  EXPECT_FALSE(mask()->isVisible());
  // The clock reminds at 13 s and the sound follows at 13.1 s, so one is heard by 13.2 s. The
  // second comes at 14.1 s; the pause at 15 s stops the pulse before a third at 15.1 s.
  advance(0.7f);
  EXPECT_TRUE(mask()->isVisible());
  EXPECT_EQ(timesPlayed(kTickSound), 1u);
  advance(2);
  EXPECT_TRUE(clock->getPaused());
  EXPECT_FALSE(mask()->isVisible());
  EXPECT_EQ(timesPlayed(kTickSound), 2u);
  advance(3);
  EXPECT_EQ(timesPlayed(kTickSound), 2u);
}

}  // namespace
