/*
 * Checks how a view fits an 800 × 480 design area into a frame and converts points between the
 * two. The fit cases compare the scale and the viewport, and a separate test takes points from
 * frame to design space and back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/view/View.h"
#include "support/CaseName.h"

namespace roost {
namespace {

// `scale` is frame pixels per design unit, and `viewport` is the part of the frame that the design
// area fills.
struct FitCase {
  const char* name;
  Size frame;
  float scale;
  Rect viewport;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of FitCase.
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name << " (" << c.frame.width << " x " << c.frame.height << ")";
}

class ViewFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(ViewFitTest, ShowsTheWholeDesignAreaScaledUniformly) {
  View view;
  view.setFrameSize(GetParam().frame);
  view.setDesignResolutionSize({800, 480}, ResolutionPolicy::ShowAll);
  EXPECT_FLOAT_EQ(view.getScale(), GetParam().scale);
  EXPECT_EQ(view.getViewportRect(), GetParam().viewport);
}

// The smaller ratio wins. For 1920 × 960 the ratios are 2.4 and 2, so the area is 1600 wide and
// the spare 320 leaves 160 on each side. For 1600 × 1200 they are 2 and 2.5, which leaves 120
// above and below.
INSTANTIATE_TEST_SUITE_P(Frames, ViewFitTest,
                         ::testing::Values(FitCase{"DesignSize", {800, 480}, 1, {0, 0, 800, 480}},
                                           // borders left and right
                                           FitCase{"Wider", {1920, 960}, 2, {160, 0, 1600, 960}},
                                           // borders above and below
                                           FitCase{"Taller", {1600, 1200}, 2, {0, 120, 1600, 960}},
                                           FitCase{"HalfSize", {400, 240}, 0.5f, {0, 0, 400, 240}}),
                         testing::CaseName());

TEST(ViewTest, FramePointsMapIntoDesignSpaceWithYUp) {
  View view;
  view.setFrameSize({1920, 960});
  view.setDesignResolutionSize({800, 480}, ResolutionPolicy::ShowAll);
  // The top left corner of the shown area is the design point (0, 480).
  Vec2 topLeft = view.frameToDesign({160, 0});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 480);
  // (960 - 160) / 2 = 400: the left border comes off before the scale is divided out.
  Vec2 centre = view.frameToDesign({960, 480});
  EXPECT_FLOAT_EQ(centre.x, 400);
  EXPECT_FLOAT_EQ(centre.y, 240);
  Vec2 back = view.designToFrame(centre);
  EXPECT_FLOAT_EQ(back.x, 960);
  EXPECT_FLOAT_EQ(back.y, 480);
}

}  // namespace
}  // namespace roost
