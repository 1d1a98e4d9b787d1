/*
 * Checks that frame figures are gathered over a window of FrameStats::kWindow frames and that the
 * overlay's text changes only when a window ends. Each frame is reported through frameEnded,
 * textFor words the figures, and refresh brings the overlay up to date with them. As the first
 * call only starts the clocks, the first window closes with call kWindow + 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/render/Texture2D.h"
#include "engine/widgets/FrameStats.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/StatsOverlay.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using StatsOverlayTest = testing::EngineTest;

TEST_F(StatsOverlayTest, FiguresArePublishedOncePerWindowOfFrames) {
  FrameStats stats;
  stats.frameEnded(12, 2.5);  // the first frame only starts the clocks
  // Brings the total to kWindow calls but kWindow - 1 measured frames, one short of a window, so
  // the text has no CPU part yet.
  for (int frame = 1; frame < FrameStats::kWindow; ++frame) stats.frameEnded(12, 2.5);
  EXPECT_EQ(stats.getFramesMeasured(), 0u);
  EXPECT_EQ(stats.getDrawCallsLastFrame(), 12u);
  EXPECT_EQ(StatsOverlay::textFor(stats), "draw calls 12, overdraw 2.50");

  stats.frameEnded(9, 1.25);
  EXPECT_EQ(stats.getFramesMeasured(), static_cast<uint64_t>(FrameStats::kWindow));
  EXPECT_GE(stats.getMainThreadMsPerFrame(), 0);
  EXPECT_GE(stats.getProcessMsPerFrame(), 0);
  const std::string text = StatsOverlay::textFor(stats);
  // The times vary from run to run, so only the beginning is compared: rfind from position 0 can
  // match nowhere but at the start.
  EXPECT_EQ(text.rfind("draw calls 9, overdraw 1.25 | CPU per frame ", 0), 0u) << text;
}

TEST_F(StatsOverlayTest, TheTextChangesOncePerWindowNotEveryFrame) {
  StatsOverlay* overlay = StatsOverlay::create("Fonts/LilitaOne.ttf", 13, 480);
  ASSERT_NE(overlay, nullptr);
  FrameStats stats;
  stats.frameEnded(40);
  overlay->refresh(stats);
  EXPECT_EQ(overlay->getText(), "draw calls 40, overdraw 0.00");
  // Within the window the text stays, whatever the frames' counts.
  for (int frame = 1; frame < FrameStats::kWindow; ++frame) {
    // The count differs in each frame, so a text that followed it would be noticed.
    stats.frameEnded(40 + static_cast<unsigned>(frame));
    overlay->refresh(stats);
  }
  EXPECT_EQ(overlay->getText(), "draw calls 40, overdraw 0.00");
  stats.frameEnded(77);
  overlay->refresh(stats);
  EXPECT_EQ(overlay->getText().rfind("draw calls 77, overdraw 0.00 |", 0), 0u);
  // The strip fits the text and sits at the top left of the design area.
  EXPECT_EQ(overlay->getPosition().x, 0);
  // The position is the strip's lower edge; adding its height must reach the 480 given to create.
  EXPECT_EQ(overlay->getPosition().y + overlay->getContentSize().height, 480);
}

}  // namespace
}  // namespace roost
