#include <gtest/gtest.h>

#include "engine/view/View.h"

namespace roost {
namespace {

struct FitCase {
  Size frame;
  float scale;
  Rect viewport;
};

class ViewFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewFitTest, ShowsTheWholeDesignAreaScaledUniformly) {
  View view;
  view.setFrameSize(GetParam().frame);
  view.setDesignResolutionSize({800, 480}, ResolutionPolicy::ShowAll);
  EXPECT_FLOAT_EQ(view.getScale(), GetParam().scale);
  EXPECT_EQ(view.getViewportRect(), GetParam().viewport);
}

INSTANTIATE_TEST_SUITE_P(Frames, ViewFitTest,
                         ::testing::Values(FitCase{{800, 480}, 1, {0, 0, 800, 480}},
                                           // wider than the design: borders left and right
                                           FitCase{{1920, 960}, 2, {160, 0, 1600, 960}},
                                           // taller: borders above and below
                                           FitCase{{1600, 1200}, 2, {0, 120, 1600, 960}},
                                           FitCase{{400, 240}, 0.5f, {0, 0, 400, 240}}));

TEST(ViewTest, FramePointsMapIntoDesignSpaceWithYUp) {
  View view;
  view.setFrameSize({1920, 960});
  view.setDesignResolutionSize({800, 480}, ResolutionPolicy::ShowAll);
  // The top left corner of the shown area is the design point (0, 480).
  Vec2 topLeft = view.frameToDesign({160, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 480);
  Vec2 centre = view.frameToDesign({960, 480});
  EXPECT_FLOAT_EQ(centre.x, 400);
  EXPECT_FLOAT_EQ(centre.y, 240);
  Vec2 back = view.designToFrame(centre);
  EXPECT_FLOAT_EQ(back.x, 960);
  EXPECT_FLOAT_EQ(back.y, 480);
}

}  // namespace
}  // namespace roost
