#include <gtest/gtest.h>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GradientColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"

namespace roost {
namespace {

using WidgetsContextLossTest = testing::RenderTest;

// After the phone has thrown the context away, labels (textures made from
// their own pixels), panels (from a file), the particles' dot (from pixels,
// in the cache) and a radial timer (from a sheet) must all look as before
// once the renderer has made everything again.
TEST_F(WidgetsContextLossTest, LabelsPanelsParticlesAndTimersLookAsBefore) {
  ASSERT_TRUE(open({160, 96}, {160, 96}));
  ASSERT_TRUE(SpriteFrameCache::current().addSpriteFramesWithFile("Sheets/game-scene.plist"));
  Scene* root = Scene::create();
  root->addChild(GradientColorLayer::create({40, 40, 80, 255}, {0, 0, 0, 255}));
  Scale9Sprite* panel = Scale9Sprite::create("Images/rounded-rectangle.png", Rect(15, 15, 8, 8));
  panel->setPreferredSize({100, 40});
  panel->setColor({255, 244, 222});
  panel->setPosition(56, 70);
  root->addChild(panel);
  Label* english = Label::create("Round Over", "Fonts/LilitaOne.ttf", 18);
  english->setColor({94, 60, 36});
  english->setPosition(56, 70);
  root->addChild(english);
  Label* chinese = Label::create("本局结束", "Fonts/HuaKangShaoNv.ttf", 20);
  chinese->setPosition(56, 24);
  root->addChild(chinese);
  ProgressTimer* ring = ProgressTimer::create(Sprite::createWithSpriteFrameName("clock-fg.png"));
  ring->setPercentage(70);
  ring->setPosition(126, 48);
  root->addChild(ring);
  EmitterConfig sparks;
  sparks.maxParticles = 5;
  sparks.emissionRate = 300;
  sparks.speed = 0;
  sparks.positionVariance = {10, 10};
  sparks.startSize = 10;
  ParticleSystem* dots = ParticleSystem::create(sparks);
  dots->setPositionType(ParticlePositionType::Grouped);
  dots->setPosition(126, 48);
  dots->getSimulation().update(1.0f / 60);
  root->addChild(dots);

  const RgbaImage before = drawFrame(root);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 6u);

  expectSameAfterContextLoss(root, before);
  EXPECT_TRUE(english->getTexture()->hasGpuCopy());
  EXPECT_TRUE(chinese->getTexture()->hasGpuCopy());
}

}  // namespace
}  // namespace roost
