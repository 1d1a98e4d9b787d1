// Reads arbitrary text as each geometry text of a sprite sheet. Properties
// besides the sanitizers: what reads is finite, and written back in the same
// shape it reads again to the same numbers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzAssets.h"
#include "engine/render/SheetGeometry.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_sheet_geometry", false};

namespace {

// Nine significant digits are enough to bring any finite float back exactly: 0.1f is written as
// 0.100000001. The longest results, such as -1.17549435e-38, take far less than the 32 characters.
std::string number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", value);
  return text;
}

// Testing a alone is enough, because b can equal a finite a only by being finite itself. NaN and
// infinity both fail.
bool same(float a, float b) {
  return std::isfinite(a) && a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built with the size, as the input has no terminating zero and may hold zero bytes inside.
  const std::string text(reinterpret_cast<const char*>(data), size);
  roost::Vec2 point;
  // Text the reader refuses is no failure; only what it accepts has to survive the way back.
  if (roost::pointFromString(text, &point)) {
    roost::Vec2 again;
    perch_fuzz::require(
        roost::pointFromString("{" + number(point.x) + "," + number(point.y) + "}", &again) &&
            same(again.x, point.x) && same(again.y, point.y),
        "a point does not read back");
  }
  roost::Size extent;
  if (roost::sizeFromString(text, &extent)) {
    roost::Size again;
    perch_fuzz::require(
        roost::sizeFromString("{" + number(extent.width) + "," + number(extent.height) + "}",
                              &again) &&
            same(again.width, extent.width) && same(again.height, extent.height),
        "a size does not read back");
  }
  roost::Rect rect;
  if (roost::rectFromString(text, &rect)) {
    roost::Rect again;
    // A rectangle nests two pairs, origin first, as in {{1,2},{3,4}}.
    const std::string written = "{{" + number(rect.origin.x) + "," + number(rect.origin.y) + "},{" +
                                number(rect.size.width) + "," + number(rect.size.height) + "}}";
    perch_fuzz::require(
        roost::rectFromString(written, &again) && same(again.origin.x, rect.origin.x) &&
            same(again.origin.y, rect.origin.y) && same(again.size.width, rect.size.width) &&
            same(again.size.height, rect.size.height),
        "a rectangle does not read back");
  }
  return 0;
}
