#pragma once

namespace roost {

// Frame times arrive as floats (1/60 s is not exact), so a duration is treated as
// reached when the accumulated time is within this tolerance of it. Without it a
// 0.4 s action driven by 24 steps of 1/60 s could end one frame late.
constexpr double kTimeTolerance = 1e-5;

}  // namespace roost
