/*
 * Checks the readers that turn brace-and-comma text from sprite sheets into rectangles, points and
 * sizes. Spaces and exponents are accepted, while a wrong nesting, a missing number or trailing
 * text is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SheetGeometry.h"

namespace roost {
namespace {

struct RectCase {
  std::string text;
  bool readable;
  Rect expected;
};

TEST(SheetGeometryTest, ReadsRectanglesOnlyInTheirExactShape) {
  const RectCase cases[] = {
      {"{{1,2},{30,40}}", true, {1, 2, 30, 40}},
      {" { { 1.5 , -2 } , { 3e1 , 4 } } ", true, {1.5f, -2, 30, 4}},
      {"{{1,2},{3}}", false, {}},
      {"{{1,2},{3,4}}x", false, {}},
      {"{1,2,3,4}", false, {}},
      {"{{a,2},{3,4}}", false, {}},
      {"", false, {}},
      {"{{1,2},{3,inf}}", false, {}},
  };
  for (const RectCase& c : cases) {
    // The rectangle starts with values no row expects, so a refused text must be seen to leave the
    // output untouched, with nothing half written.
    Rect rect(9, 9, 9, 9);
    EXPECT_EQ(rectFromString(c.text, &rect), c.readable) << c.text;
    EXPECT_EQ(rect, c.readable ? c.expected : Rect(9, 9, 9, 9)) << c.text;
  }
}

TEST(SheetGeometryTest, ReadsPointsAndSizes) {
  Vec2 point;
  EXPECT_TRUE(pointFromString("{2,-3.25}", &point));
  EXPECT_EQ(point, Vec2(2, -3.25f));
  // Braces must match the type: neither a lone number nor a doubled pair makes a point.
  EXPECT_FALSE(pointFromString("{2}", &point));
  EXPECT_FALSE(pointFromString("{{2,3}}", &point));
  Size size;
  EXPECT_TRUE(sizeFromString("{ 80 , 48 }", &size));
  EXPECT_EQ(size, Size(80, 48));
  EXPECT_FALSE(sizeFromString("80,48", &size));
}

}  // namespace
}  // namespace roost
