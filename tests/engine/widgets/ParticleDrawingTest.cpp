/*
 * Checks how a particle system turns its particles into textured quads, which texture and blend
 * mode it draws with, and which children a batch accepts. The geometry cases step a single
 * motionless particle by a sixtieth of a second and read the quads that appendQuads puts into a
 * vector. Textures go through the shared TextureCache, which the fixture empties after each test
 * so that a case can count from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/node/Node.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

// One particle at a time, standing still at the emitter: born on the first
// step, with known size, colour and spin.
EmitterConfig stillParticle() {
  EmitterConfig config;
  config.maxParticles = 1;
  // At 60 births a second, one step of 1/60 s brings one particle, and maxParticles = 1 keeps the
  // second step from adding another.
  config.emissionRate = 60;
  config.life = 10;
  config.speed = 0;
  config.startSize = 10;
  config.startColor = {255, 128, 0, 255};
  config.endColor = {255, 128, 0, 255};
  config.spin = 90 * 60;  // a quarter turn in the step after its birth
  return config;
}

class ParticleDrawingTest : public testing::EngineTest {
 protected:
  void TearDown() override {
    // Done before the base TearDown, while the fixture is still in place. Textures left behind
    // would upset the count of 0 that a later test expects.
    TextureCache::current().removeAllTextures();
    EngineTest::TearDown();
  }
};

TEST_F(ParticleDrawingTest, EachParticleIsASquareOfItsSizeTurnedAndTinted) {
  ParticleSystem* system = ParticleSystem::create(stillParticle());
  // Grouped positions are relative to the system, so a particle of size 10 at the emitter spans -5
  // to 5 on both axes.
  system->setPositionType(ParticlePositionType::Grouped);
  system->getSimulation().update(1.0f / 60);
  std::vector<TexturedQuad> quads;
  system->appendQuads(AffineTransform::identity(), &quads);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].bottomLeft.position, Vec2(-5, -5));
  EXPECT_EQ(quads[0].topRight.position, Vec2(5, 5));
  // Positions grow upward but texture coordinates grow downward, so the top left corner has (0,
  // 0).
  EXPECT_EQ(quads[0].topLeft.texCoord, Vec2(0, 0));
  EXPECT_EQ(quads[0].bottomRight.texCoord, Vec2(1, 1));
  EXPECT_EQ(quads[0].topLeft.color, (Color4B{255, 128, 0, 255}));

  // A quarter turn clockwise takes the top left corner to the top right.
  system->getSimulation().update(1.0f / 60);
  quads.clear();
  system->appendQuads(AffineTransform::identity(), &quads);
  EXPECT_NEAR(quads[0].topLeft.position.x, 5, 1e-4);
  EXPECT_NEAR(quads[0].topLeft.position.y, 5, 1e-4);
  // A clockwise quarter turn takes (x, y) to (y, -x), so (-5, -5) becomes (-5, 5). The tolerance
  // covers the rounding of the rotation.
  EXPECT_NEAR(quads[0].bottomLeft.position.x, -5, 1e-4);
  EXPECT_NEAR(quads[0].bottomLeft.position.y, 5, 1e-4);
}

TEST_F(ParticleDrawingTest, FreeParticlesStayWhereTheyWereBornWhenTheEmitterMoves) {
  Node* root = Node::create();
  ParticleSystem* system = ParticleSystem::create(stillParticle());
  system->setPosition(100, 50);
  root->addChild(system);
  // The system must already stand at (100, 50) here, because the particle is born in this step and
  // the later offset is measured from that point.
  system->update(1.0f / 60);
  system->setPosition(130, 50);
  std::vector<TexturedQuad> quads;
  // The left edge is 100 - 130 = -30, less half the size of 10: -35.
  system->appendQuads(AffineTransform::identity(), &quads);
  ASSERT_EQ(quads.size(), 1u);
  // Born at the world point (100, 50): now 30 to the emitter's left.
  EXPECT_EQ(quads[0].bottomLeft.position, Vec2(-35, -5));

  // The type also applies to the particle already alive: it is drawn at the emitter again, so the
  // left edge is the translation of 7 less 5, which is 2.
  system->setPositionType(ParticlePositionType::Grouped);
  quads.clear();
  system->appendQuads(AffineTransform::translation(7, 0), &quads);
  EXPECT_EQ(quads[0].bottomLeft.position, Vec2(2, -5));
}

TEST_F(ParticleDrawingTest, TheTextureIsLoadedOnFirstUseAndIsTheDotWithoutAPicture) {
  ParticleSystem* dots = ParticleSystem::create(stillParticle());
  // Has to come before the first getTexture, which puts the dot into the cache.
  EXPECT_EQ(TextureCache::current().count(), 0u) << "nothing loaded before it is needed";
  Texture2D* dot = dots->getTexture();
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->getContentSize(), Size(8, 8));
  EXPECT_EQ(TextureCache::current().textureForKey(ParticleSystem::kDotTextureKey), dot);
  EXPECT_EQ(ParticleSystem::create(stillParticle())->getTexture(), dot) << "one dot for all";

  ParticleSystem* feathers = ParticleSystem::create("Emitters/vanish.plist");
  Texture2D* feather = feathers->getTexture();
  EXPECT_EQ(feather, TextureCache::current().textureForKey("Emitters/feather.png"));
  EXPECT_EQ(feathers->getBlendMode(), BlendMode::Normal);

  // A picture that cannot be loaded is logged and replaced by the same dot, while the blend mode
  // still follows the config's additive flag.
  EmitterConfig missing = stillParticle();
  missing.texturePath = "Emitters/no-such-picture.png";
  missing.additive = true;
  ParticleSystem* fallback = ParticleSystem::create(missing);
  EXPECT_EQ(fallback->getTexture(), dot);
  EXPECT_EQ(fallback->getBlendMode(), BlendMode::Additive);
  EXPECT_FALSE(reports.logLines().empty());
}

TEST_F(ParticleDrawingTest, ABatchTakesTheEmittersLookAndOnlyParticleSystems) {
  ParticleBatchNode* batch = ParticleBatchNode::create("Emitters/vanish.plist");
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getCapacity(), 500u);
  EXPECT_EQ(batch->getTexture(), TextureCache::current().textureForKey("Emitters/feather.png"));
  EXPECT_EQ(batch->getBlendMode(), BlendMode::Normal);

  ParticleSystem* same = ParticleSystem::create("Emitters/vanish.plist");
  // One system with another texture and one that changes nothing but the blend mode: either
  // difference is enough to rule out shared drawing.
  ParticleSystem* otherTexture = ParticleSystem::create(stillParticle());
  ParticleSystem* otherBlending = ParticleSystem::create("Emitters/vanish.plist");
  otherBlending->setBlendMode(BlendMode::Additive);
  EXPECT_TRUE(batch->sharesDrawing(same));
  EXPECT_FALSE(batch->sharesDrawing(otherTexture));
  EXPECT_FALSE(batch->sharesDrawing(otherBlending));

  batch->addChild(same);
  // Sharing the batch's look is not a condition for being added. This system is accepted although
  // sharesDrawing is false for it, and the plain Node alone is refused, which leaves 2 children.
  batch->addChild(otherTexture);
  batch->addChild(Node::create());
  EXPECT_EQ(batch->getChildrenCount(), 2u);
  EXPECT_TRUE(reports.logged("ParticleBatchNode: refused a child that is not a particle system"));
  EXPECT_EQ(ParticleBatchNode::createWithTexture(nullptr), nullptr);
}

}  // namespace
}  // namespace roost
