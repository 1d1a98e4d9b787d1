#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

constexpr Color4B kBlack{0, 0, 0, 255};

// One still particle, 12 points wide, born on the first step.
EmitterConfig oneParticle(Color4B color, bool additive) {
  EmitterConfig config;
  config.maxParticles = 1;
  config.emissionRate = 60;
  config.life = 10;
  config.speed = 0;
  config.startSize = 12;
  config.startColor = color;
  config.endColor = color;
  config.additive = additive;
  return config;
}

class DrawParticlesTest : public testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    ASSERT_TRUE(open({64, 48}, {64, 48}));
  }
  static ParticleSystem* system(Color4B color, bool additive, Vec2 at) {
    ParticleSystem* s = ParticleSystem::create(oneParticle(color, additive));
    s->setPositionType(ParticlePositionType::Grouped);
    s->setPosition(at);
    s->getSimulation().update(1.0f / 60);
    return s;
  }
};

TEST_F(DrawParticlesTest, ASystemDrawsItsParticlesAsTintedDotsAndAddsWhenAdditive) {
  Scene* root = Scene::create();
  root->addChild(system({255, 0, 0, 255}, false, {16, 24}));
  // Two additive dots overlapping: red and green add up to yellow.
  root->addChild(system({255, 0, 0, 255}, true, {44, 24}));
  root->addChild(system({0, 255, 0, 255}, true, {46, 24}));
  const RgbaImage frame = drawFrame(root);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u);
  EXPECT_EQ(pixelAtPoint(frame, 16, 24), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 16, 34), kBlack) << "the dot is 12 points wide";
  EXPECT_EQ(pixelAtPoint(frame, 45, 24), (Color4B{255, 255, 0, 255}));
}

TEST_F(DrawParticlesTest, ABatchDrawsTheSystemsThatShareItsLookInOneCall) {
  Scene* root = Scene::create();
  ParticleSystem* first = system({255, 0, 0, 255}, false, {10, 10});
  ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(first->getTexture());
  batch->addChild(first);
  batch->addChild(system({0, 255, 0, 255}, false, {30, 10}));
  batch->addChild(system({0, 0, 255, 255}, false, {50, 10}));
  root->addChild(batch);
  RgbaImage frame = drawFrame(root);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 1u);
  EXPECT_EQ(pixelAtPoint(frame, 10, 10), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 30, 10), (Color4B{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 50, 10), (Color4B{0, 0, 255, 255}));

  // A system with other blending is drawn in its place by a call of its own;
  // the batch's systems after it go in one more call.
  batch->addChild(system({255, 255, 255, 255}, true, {30, 36}), 1);
  batch->addChild(system({255, 255, 0, 255}, false, {50, 36}), 2);
  frame = drawFrame(root);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u);
  EXPECT_EQ(pixelAtPoint(frame, 30, 36), (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 50, 36), (Color4B{255, 255, 0, 255}));

  // Each system keeps its own transform and visibility inside the batch.
  first->setPosition(10, 36);
  first->setVisible(false);
  frame = drawFrame(root);
  EXPECT_EQ(pixelAtPoint(frame, 10, 10), kBlack);
  EXPECT_EQ(pixelAtPoint(frame, 10, 36), kBlack);
}

}  // namespace
}  // namespace roost
