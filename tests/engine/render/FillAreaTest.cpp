/*
 * Checks the area computations for triangles, vertex lists and textured quads, cut to a 10 × 10
 * clip. Parameterised cases cover how one triangle meets the clip; the other tests check how
 * vertices are grouped into triangles and that the transform is applied before clipping. Results
 * are plain sums of triangle areas, so overlapping shapes count more than once.
 */
#include "engine/render/FillArea.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/CaseName.h"

namespace roost {
namespace {

constexpr Rect kClip{0, 0, 10, 10};

struct TriangleCase {
  const char* name;
  Vec2 a, b, c;
  float expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TriangleCase.
void PrintTo(const TriangleCase& triangle, std::ostream* out) {
  *out << triangle.name << ": (" << triangle.a.x << ", " << triangle.a.y << ") (" << triangle.b.x
       << ", " << triangle.b.y << ") (" << triangle.c.x << ", " << triangle.c.y << ") expects "
       << triangle.expected;
}

class TriangleAreaTest : public ::testing::TestWithParam<TriangleCase> {};

TEST_P(TriangleAreaTest, OnlyThePartInsideTheClipCounts) {
  const TriangleCase& triangle = GetParam();
  EXPECT_NEAR(clippedTriangleArea(triangle.a, triangle.b, triangle.c, kClip), triangle.expected,
              1e-3);
}

// AcrossTheLeftEdge keeps the triangle (0, 0), (5, 0), (0, 5), which is 12.5.
// OverTheClipWithCornersOutside has no corner inside: its upper side climbs from 6 to 7 across the
// clip and its lower side stays at or below 0, so 10 × 6.5 = 65 remains. Clockwise corners must
// not turn the area negative.
INSTANTIATE_TEST_SUITE_P(
    Clip, TriangleAreaTest,
    ::testing::Values(TriangleCase{"Inside", {1, 1}, {5, 1}, {1, 5}, 8},
                      TriangleCase{"InsideClockwise", {1, 1}, {1, 5}, {5, 1}, 8},
                      TriangleCase{"Outside", {11, 1}, {15, 1}, {11, 5}, 0},
                      TriangleCase{"TouchingAnEdgeFromOutside", {10, 0}, {14, 0}, {10, 4}, 0},
                      TriangleCase{"AcrossTheLeftEdge", {-5, 0}, {5, 0}, {-5, 10}, 12.5f},
                      TriangleCase{"AcrossACorner", {8, 8}, {12, 8}, {8, 12}, 4},
                      TriangleCase{"CoveringTheClip", {-50, -50}, {100, -50}, {-50, 100}, 100},
                      TriangleCase{
                          "OverTheClipWithCornersOutside", {-10, 5}, {20, -10}, {20, 8}, 65},
                      TriangleCase{"Flat", {1, 1}, {5, 5}, {9, 9}, 0}),
    testing::CaseName());

TEST(FillAreaTest, StripsAndFansCountEachOfTheirTriangles) {
  // A strip of two triangles over a 4 × 2 rectangle, and a fan of three.
  const Vec2 strip[] = {{0, 0}, {4, 0}, {0, 2}, {4, 2}};
  auto stripAt = [&strip](size_t i) { return strip[i]; };
  EXPECT_NEAR(clippedArea(Primitive::TriangleStrip, 4, stripAt, AffineTransform::identity(), kClip),
              8, 1e-3);
  // Read as separate triangles, four vertices make one whole triangle and the spare one is
  // ignored.
  EXPECT_NEAR(clippedArea(Primitive::Triangles, 4, stripAt, AffineTransform::identity(), kClip), 4,
              1e-3);
  // Each triangle starts at (5, 5) and has an area of 8, so the three add up to 24.
  const Vec2 fan[] = {{5, 5}, {9, 5}, {9, 9}, {5, 9}, {1, 9}};
  auto fanAt = [&fan](size_t i) { return fan[i]; };
  EXPECT_NEAR(clippedArea(Primitive::TriangleFan, 5, fanAt, AffineTransform::identity(), kClip), 24,
              1e-3);
  // Moved half out of the clip by the node's transform.
  EXPECT_NEAR(
      clippedArea(Primitive::TriangleStrip, 4, stripAt, AffineTransform::translation(8, 0), kClip),
      4, 1e-3);
}

TEST(FillAreaTest, QuadsAreTheirTwoTrianglesThroughTheTransform) {
  TexturedQuad square{};
  square.bottomLeft.position = {0, 0};
  square.bottomRight.position = {4, 0};
  square.topLeft.position = {0, 4};
  square.topRight.position = {4, 4};
  TexturedQuad diamond{};
  diamond.bottomLeft.position = {5, 0};
  diamond.bottomRight.position = {10, 5};
  diamond.topLeft.position = {0, 5};
  diamond.topRight.position = {5, 10};
  const TexturedQuad both[] = {square, diamond};
  // The diamond is half of its 10 × 10 box, 50. It overlaps the square, and the shared part counts
  // for both.
  EXPECT_NEAR(clippedQuadsArea(both, 2, AffineTransform::identity(), kClip), 16 + 50, 1e-3);
  // Twice the size, moved so that only its lower left 2 × 2 stays inside.
  const AffineTransform grown = AffineTransform::scaling(2, 2).concat({1, 0, 0, 1, 8, 8});
  // Scaling comes first: 0 to 4 becomes 0 to 8, then 8 to 16. Moving first would start the square
  // at 16, outside the clip.
  EXPECT_NEAR(clippedQuadsArea(&square, 1, grown, kClip), 4, 1e-3);
}

}  // namespace
}  // namespace roost
