/*
 * Looks display colours up in a table indexed by the value of Color, so its rows must keep the
 * enumeration's order; the range check comes before the lookup because kEmptyCell would index row
 * -1.
 */
#include "Color.h"

#include "Random.h"
#include "engine/base/Log.h"

namespace {

constexpr roost::Color3B kDisplayColors[kColorCount] = {
    {213, 101, 0},    // orange
    {118, 179, 28},   // green
    {48, 168, 202},   // blue
    {149, 91, 163},   // purple
    {255, 255, 255},  // omni
};

}  // namespace

roost::Color3B COLOR3B(Color color) {
  if (color < 0 || color >= kColorCount) {
    roost::logWarning("COLOR3B: no display colour for %d", static_cast<int>(color));
    return {0, 0, 0};
  }
  return kDisplayColors[color];
}

roost::Color3B COLOR3B_RANDOM() {
  return COLOR3B(static_cast<Color>(util::randomBelow(kPlainColorCount)));
}
