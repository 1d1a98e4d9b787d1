/*
 * Exercises the cache that turns sprite sheet property lists into named frames on a shared
 * texture. Each test writes its sheets and pictures to the fixture's temporary folder, loads them
 * through the cache and looks at the frames, the count and the log. The cache is shared by the
 * whole process, so the counts expected here rely on the fixture emptying it after each test. Bad
 * input is expected to give false or null and a log line, not a crash.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SheetFixture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "support/HostilePlists.h"

namespace roost {
namespace {

using SpriteFrameCacheTest = testing::SheetTest;
namespace sheet = testing::sheet;

TEST_F(SpriteFrameCacheTest, LoadsEveryFrameWithItsGeometryOnTheNamedTexture) {
  SpriteFrameCache& cache = SpriteFrameCache::current();
  ASSERT_TRUE(cache.addSpriteFramesWithFile(sheetPath));
  // The comparison is of vectors, so the order of the names matters as well as the set.
  EXPECT_EQ(cache.frameNamesOfFile(sheetPath),
            (std::vector<std::string>{sheet::kArrow, sheet::kArrowTurned, sheet::kCorner,
                                      sheet::kWhiteFrame, sheet::kGhost}));

  SpriteFrame* turned = cache.spriteFrameByName(sheet::kArrowTurned);
  ASSERT_NE(turned, nullptr);
  // The rectangle keeps the upright size, 8 × 12, although the picture is stored on its side; the
  // rotated flag is what tells the two apart.
  EXPECT_EQ(turned->getRect(), Rect(12, 0, 8, 12));
  EXPECT_TRUE(turned->isRotated());
  EXPECT_EQ(turned->getOriginalSize(), Size(8, 12));

  SpriteFrame* corner = cache.spriteFrameByName(sheet::kCorner);
  ASSERT_NE(corner, nullptr);
  EXPECT_FALSE(corner->isRotated());
  // The offset runs from the centre of the untrimmed picture to the centre of the trimmed one. In
  // an 8 × 8 picture whose 4 × 4 remainder lies at the lower right, the centres are (4, 4) and (6,
  // 2), which gives (2, -2).
  EXPECT_EQ(corner->getOffset(), Vec2(2, -2));
  EXPECT_EQ(corner->getOriginalSize(), Size(8, 8));

  // The texture is cached under its full path in the sheet's folder.
  Texture2D* texture = TextureCache::current().textureForKey(dir.file("test-sheet.png"));
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(turned->getTexture(), texture);
  EXPECT_EQ(texture->getContentSize(), Size(40, 32));
}

TEST_F(SpriteFrameCacheTest, ASheetIsReadOnceAndLaterFramesOfTheSameNameReplaceEarlier) {
  SpriteFrameCache& cache = SpriteFrameCache::current();
  ASSERT_TRUE(cache.addSpriteFramesWithFile(sheetPath));
  SpriteFrame* first = cache.spriteFrameByName(sheet::kArrow);
  ASSERT_TRUE(cache.addSpriteFramesWithFile(sheetPath));
  // The same frame object proves that the second call did not build the frames again, though it
  // still reports success.
  EXPECT_EQ(cache.spriteFrameByName(sheet::kArrow), first);

  std::string other = testing::writeTestSheet(dir, "other-sheet");
  ASSERT_TRUE(cache.addSpriteFramesWithFile(other));
  EXPECT_NE(cache.spriteFrameByName(sheet::kArrow), first);
  // The second sheet uses the same five names, so its frames take the places of the earlier ones
  // and the count stays at 5 instead of reaching 10.
  EXPECT_EQ(cache.count(), 5u);
}

TEST_F(SpriteFrameCacheTest, WithoutMetadataThePictureBesideTheSheetIsTried) {
  std::string bare = testing::writeTestSheet(dir, "bare", false);
  // With no texture named, the path is the sheet's own with its ending changed to .png.
  EXPECT_EQ(SpriteFrameCache::texturePathForSheet(bare), dir.file("bare.png"));
  ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile(bare));
  EXPECT_TRUE(loggedContaining("names no texture; trying " + dir.file("bare.png")));
  EXPECT_NE(SpriteFrameCache::current().spriteFrameByName(sheet::kGhost), nullptr);
}

TEST_F(SpriteFrameCacheTest, MissingSheetsTexturesAndFramesAreLoggedNotFatal) {
  SpriteFrameCache& cache = SpriteFrameCache::current();
  EXPECT_FALSE(cache.addSpriteFramesWithFile(dir.file("absent.plist")));

  // The frame in this sheet is well formed; the missing texture alone makes the whole sheet fail
  // and keeps its frame out of the cache.
  std::string lost = dir.write("lost.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict><key>a.png</key><dict><key>rect</key><string>{{0,0},{2,2}}</string></dict></dict>
<key>metadata</key><dict><key>textureFileName</key><string>nowhere.png</string></dict>
</dict></plist>)");
  EXPECT_FALSE(cache.addSpriteFramesWithFile(lost));
  EXPECT_TRUE(loggedContaining("no texture for the sheet"));

  EXPECT_EQ(cache.spriteFrameByName("nothing.png"), nullptr);
  EXPECT_TRUE(reports.logged("SpriteFrameCache: no frame named nothing.png"));
  EXPECT_EQ(cache.count(), 0u);
}

TEST_F(SpriteFrameCacheTest, ASheetTheReaderRefusesAddsNoFrames) {
  const std::string path =
      dir.write("hostile.plist", testing::hostile_plist::text(testing::hostile_plist::kKeyWithNul));
  EXPECT_FALSE(SpriteFrameCache::current().addSpriteFramesWithFile(path));
  // The refusal comes from the property list reader, so the message carries its prefix and the
  // sheet's path.
  EXPECT_TRUE(reports.logged("property list " + path + ": refused, a dictionary key holds U+0000"));
  EXPECT_EQ(SpriteFrameCache::current().count(), 0u);
}

TEST_F(SpriteFrameCacheTest, MalformedFramesAreSkippedAndDefaultsFillGaps) {
  // The sheet below has no metadata, so its picture must have the same base name and be there
  // before the sheet is loaded.
  savePng(testing::sheetTexture(), dir.file("mixed.png"));
  std::string mixed = dir.write("mixed.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict>
  <key>no-rect.png</key><dict><key>offset</key><string>{0,0}</string></dict>
  <key>flat.png</key><dict><key>rect</key><string>{{0,0},{0,4}}</string></dict>
  <key>not-a-dict.png</key><string>{{0,0},{2,2}}</string>
  <key>bare.png</key><dict><key>rect</key><string>{{1,2},{3,4}}</string><key>offset</key><string>{x}</string></dict>
</dict>
</dict></plist>)");
  ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile(mixed));
  // A bad rect costs the frame: missing, zero wide, or in an entry that is not a dictionary. A bad
  // offset is only logged, so bare.png survives and the sheet still counts as loaded.
  EXPECT_EQ(SpriteFrameCache::current().frameNamesOfFile(mixed),
            std::vector<std::string>{"bare.png"});
  EXPECT_TRUE(loggedContaining("frame no-rect.png has no usable rect"));
  EXPECT_TRUE(loggedContaining("frame flat.png has no usable rect"));
  EXPECT_TRUE(loggedContaining("frame not-a-dict.png has no usable rect"));
  EXPECT_TRUE(loggedContaining("frame bare.png has a malformed offset"));
  SpriteFrame* bare = SpriteFrameCache::current().spriteFrameByName("bare.png");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->getOffset(), Vec2(0, 0));
  // No original size is given, so the rect's own 3 × 4 is used.
  EXPECT_EQ(bare->getOriginalSize(), Size(3, 4));
  EXPECT_FALSE(bare->isRotated());
}

TEST_F(SpriteFrameCacheTest, RemovingASheetTakesItsFramesOnly) {
  SpriteFrameCache& cache = SpriteFrameCache::current();
  ASSERT_TRUE(cache.addSpriteFramesWithFile(sheetPath));
  // Added by hand, this frame belongs to no sheet. It shares the sheet's texture, which shows that
  // removal goes by the sheet's names and not by texture.
  cache.addSpriteFrame(
      SpriteFrame::create(cache.spriteFrameByName(sheet::kWhiteFrame)->getTexture(), {0, 0, 2, 2}),
      "extra.png");
  cache.removeSpriteFramesFromFile(sheetPath);
  EXPECT_FALSE(cache.hasSpriteFrame(sheet::kArrow));
  EXPECT_TRUE(cache.hasSpriteFrame("extra.png"));
  EXPECT_TRUE(cache.frameNamesOfFile(sheetPath).empty());
}

}  // namespace
}  // namespace roost
