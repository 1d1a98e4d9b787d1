#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "TestSheet.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GradientColorLayer.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

namespace roost {
namespace {

namespace sheet = testing::sheet;

using ContextLossTest = testing::RenderTest;

// A phone throws the drawing context away while the app is in the background;
// the scene must look the same once the renderer has made everything again:
// programs, a texture read from its file and one made from pixels.
TEST_F(ContextLossTest, TheSceneLooksAsBeforeOnceEverythingIsMadeAgain) {
  ASSERT_TRUE(open({64, 48}, {64, 48}));
  testing::TempDir dir;
  ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile(testing::writeTestSheet(dir)));
  const RgbaImage arrow = testing::arrowPicture();
  Texture2D* pixels = Texture2D::createWithPixels(arrow.pixels.data(), arrow.width, arrow.height);

  Scene* root = Scene::create();
  root->addChild(GradientColorLayer::create({40, 40, 80, 255}, {0, 0, 0, 255}));
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(
      SpriteFrameCache::current().spriteFrameByName(sheet::kArrow)->getTexture());
  root->addChild(batch);
  for (const char* frame : {sheet::kArrow, sheet::kArrowTurned, sheet::kCorner, sheet::kGhost}) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(10 + 12 * static_cast<float>(batch->getChildrenCount()), 32);
    batch->addChild(sprite);
  }
  Sprite* fromPixels = Sprite::createWithTexture(pixels);
  fromPixels->setPosition(20, 12);
  fromPixels->setRotation(90);
  root->addChild(fromPixels);

  const RgbaImage before = drawFrame(root);
  ASSERT_NE(testing::pixelAtPoint(before, 10, 32), testing::pixelAtPoint(before, 60, 2))
      << "the scene drew nothing to compare";

  expectSameAfterContextLoss(root, before);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u);
}

}  // namespace
}  // namespace roost
