/*
 * Judges a drawn frame against a stored PNG. The reference is loaded by name, the two pictures are
 * compared pixel by pixel, and the counts are weighed against a tolerance to give a gtest result.
 * With the update variable set, the frame is written as the reference and no comparison takes
 * place. On a mismatch the frame is saved beside the other actual frames, so it can be looked at
 * later.
 */
#include "ImageCompare.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace roost::testing {

ImageDifference compareImages(const RgbaImage& actual, const RgbaImage& expected,
                              int channelTolerance) {
  ImageDifference difference;
  // Buffer lengths are compared as well as the sides, so an index that fits one picture fits the
  // other. On a mismatch the counts stay zero and sameSize false, which within() turns down
  // whatever the tolerance.
  difference.sameSize = actual.width == expected.width && actual.height == expected.height &&
                        actual.pixels.size() == expected.pixels.size();
  if (!difference.sameSize) return difference;
  difference.totalPixels = static_cast<size_t>(actual.width) * actual.height;
  for (size_t pixel = 0; pixel < difference.totalPixels; ++pixel) {
    int largest = 0;
    for (size_t channel = 0; channel < 4; ++channel) {
      const size_t at = pixel * 4 + channel;
      largest = std::max(largest, std::abs(actual.pixels[at] - expected.pixels[at]));
    }
    difference.largestChannelDifference = std::max(difference.largestChannelDifference, largest);
    // The limit itself still passes: with a tolerance of 4, channels 10 and 14 match and 10 and 15
    // do not. A pixel counts once however many of its channels, alpha included, are off.
    if (largest > channelTolerance) ++difference.differingPixels;
  }
  return difference;
}

namespace {

bool updating() {
  const char* value = std::getenv("PERCH_UPDATE_REFERENCES");
  // Just the exact value "1" switches updating on; "true", "0" or an empty value leave the
  // comparison running.
  return value && std::string(value) == "1";
}

}  // namespace

::testing::AssertionResult matchesReference(const RgbaImage& actual, const std::string& name,
                                            ImageTolerance tolerance) {
  const std::string referencePath = std::string(PERCH_RENDER_REFERENCES) + "/" + name + ".png";
  if (updating()) {
    if (!savePng(actual, referencePath)) {
      return ::testing::AssertionFailure() << "cannot write the reference " << referencePath;
    }
    return ::testing::AssertionSuccess() << "reference " << name << " written";
  }
  std::optional<RgbaImage> expected = loadPng(referencePath);
  // A missing reference fails instead of being created on the spot, so a new test cannot pass
  // without a picture having been made on purpose.
  if (!expected) {
    return ::testing::AssertionFailure()
           << "no reference picture " << name
           << ".png; run the test with PERCH_UPDATE_REFERENCES=1 to make it";
  }
  const ImageDifference difference = compareImages(actual, *expected, tolerance.channel);
  if (difference.within(tolerance)) return ::testing::AssertionSuccess();

  std::error_code error;
  // The error_code overload does not throw, so a folder that cannot be made does not hide the
  // mismatch reported below.
  std::filesystem::create_directories(PERCH_RENDER_ACTUAL, error);
  const std::string actualPath = std::string(PERCH_RENDER_ACTUAL) + "/" + name + ".png";
  savePng(actual, actualPath);
  auto failure = ::testing::AssertionFailure() << "frame differs from the reference " << name;
  // Differing sizes need a message of their own, because no pixels were counted for them.
  if (!difference.sameSize) {
    return failure << ": " << actual.width << " x " << actual.height << " against "
                   << expected->width << " x " << expected->height << "; frame kept as "
                   << actualPath;
  }
  return failure << ": " << difference.differingPixels << " of " << difference.totalPixels
                 << " pixels differ (largest channel difference "
                 << difference.largestChannelDifference << "); frame kept as " << actualPath;
}

}  // namespace roost::testing
