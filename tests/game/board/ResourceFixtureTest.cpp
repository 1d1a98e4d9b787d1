#include <gtest/gtest.h>

#include "BatchNodeCache.h"
#include "BoardTestSupport.h"
#include "ParticleSystemCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

namespace board_test {
namespace {

// The suite's own start and end, as GoogleTest calls them around its tests.
class ResourceSuite : public ResourceTest {
 public:
  using ResourceTest::SetUpTestSuite;
  using ResourceTest::TearDownTestSuite;
};

class ResourceFixtureTest : public roost::testing::EngineTest {
 protected:
  // The two caches of the game live for the rest of the process; made in a
  // pool of their own, as a resource suite makes them, since nothing drains
  // the outermost pool between tests.
  static void SetUpTestSuite() {
    roost::AutoreleasePool pool;
    BatchNodeCache::sharedInstance();
    ParticleSystemCache::sharedInstance();
  }
};

// A suite of the resource fixture takes out of the process-wide caches what it
// put in, so that whatever suite runs next, in any order, finds them as in a
// process of its own: one that empties the texture cache itself frees nothing
// it did not make, and one that loads the sheet loads its picture with it.
TEST_F(ResourceFixtureTest, ASuiteLeavesTheFrameAndTextureCachesAsItFoundThem) {
  roost::SpriteFrameCache& frames = roost::SpriteFrameCache::current();
  roost::TextureCache& textures = roost::TextureCache::current();
  const size_t framesBefore = frames.count();
  const size_t texturesBefore = textures.count();

  ResourceSuite::SetUpTestSuite();
  EXPECT_TRUE(frames.hasSpriteFrame("board.png"));
  ResourceSuite::TearDownTestSuite();

  EXPECT_FALSE(frames.hasSpriteFrame("board.png"));
  EXPECT_EQ(frames.count(), framesBefore);
  EXPECT_EQ(textures.count(), texturesBefore);
  // And the fixture's check finds every object made here freed.
}

}  // namespace
}  // namespace board_test
