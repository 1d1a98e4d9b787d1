/*
 * Pins down the picture comparison and the PNG reading and writing that reference tests stand on.
 * The first tests build small pictures in memory and check the counts and limits exactly. The PNG
 * tests work in a temporary folder and need no drawing context.
 */
#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "TestSheet.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace roost {
namespace {

using testing::compareImages;

TEST(ImageCompareTest, CountsPixelsBeyondTheChannelTolerance) {
  RgbaImage expected(10, 10);
  RgbaImage actual = expected;
  actual.setPixel(1, 1, {4, 0, 0, 0});  // within 4
  actual.setPixel(2, 2, {0, 0, 0, 5});  // beyond, in alpha
  actual.setPixel(3, 3, {0, 200, 0, 0});
  // Two of the 100 pixels are beyond the tolerance, a share of 0.02. That is accepted at a limit
  // of exactly 0.02 and refused at 0.019, so the limit is inclusive.
  testing::ImageDifference difference = compareImages(actual, expected, 4);
  EXPECT_TRUE(difference.sameSize);
  EXPECT_EQ(difference.differingPixels, 2u);
  EXPECT_EQ(difference.largestChannelDifference, 200);
  EXPECT_DOUBLE_EQ(difference.share(), 0.02);
  EXPECT_TRUE(difference.within({4, 0.02}));
  EXPECT_FALSE(difference.within({4, 0.019}));
}

TEST(ImageCompareTest, DifferentSizesNeverMatch) {
  // Both pictures hold 8 pixels, so the buffer length alone would not tell them apart. The
  // tolerances would accept any pixels at all, which leaves the size as the sole ground for
  // refusal.
  testing::ImageDifference difference = compareImages(RgbaImage(4, 2), RgbaImage(2, 4), 255);
  EXPECT_FALSE(difference.sameSize);
  EXPECT_FALSE(difference.within({255, 1.0}));
}

using PngTest = testing::EngineTest;

TEST_F(PngTest, RoundTripsEveryChannel) {
  testing::TempDir dir;
  const RgbaImage texture = testing::sheetTexture();
  ASSERT_TRUE(savePng(texture, dir.file("round.png")));
  std::optional<RgbaImage> back = loadPng(dir.file("round.png"));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width, texture.width);
  EXPECT_EQ(back->height, texture.height);
  EXPECT_EQ(back->pixels, texture.pixels);
}

TEST_F(PngTest, UnreadableFilesAreReportedNotFatal) {
  testing::TempDir dir;
  EXPECT_FALSE(loadPng(dir.file("absent.png")).has_value());
  dir.write("text.png", "plain text");
  EXPECT_FALSE(loadPng(dir.file("text.png")).has_value());
  // A picture without pixels is refused on writing, too.
  EXPECT_FALSE(savePng(RgbaImage(), dir.file("empty.png")));
  EXPECT_FALSE(reports.logLines().empty());
}

}  // namespace
}  // namespace roost
