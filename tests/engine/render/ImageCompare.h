#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/render/RgbaImage.h"

namespace roost::testing {

// How far a drawn frame may stray from its reference: a pixel differs when any
// channel is more than `channel` apart, and at most `share` of all pixels may differ.
struct ImageTolerance {
  int channel = 4;
  double share = 0.002;
};

struct ImageDifference {
  bool sameSize = false;
  size_t differingPixels = 0;
  size_t totalPixels = 0;
  int largestChannelDifference = 0;

  double share() const {
    return totalPixels ? static_cast<double>(differingPixels) / totalPixels : 1.0;
  }
  bool within(const ImageTolerance& tolerance) const {
    return sameSize && share() <= tolerance.share;
  }
};

ImageDifference compareImages(const RgbaImage& actual, const RgbaImage& expected,
                              int channelTolerance);

// Compares a frame with the reference picture `name`.png under the references
// folder. With PERCH_UPDATE_REFERENCES=1 in the environment the frame becomes
// the reference instead. A mismatch keeps the frame as "<name>.png" in the
// build's folder of actual frames, for a look.
::testing::AssertionResult matchesReference(const RgbaImage& actual, const std::string& name,
                                            ImageTolerance tolerance = {});

}  // namespace roost::testing
