// Sections of effects: particles in batch nodes, the finger trail, blending
// and points; and the leaves that drift across the whole demo.
#include <cstdint>
#include <vector>

#include "DemoArt.h"
#include "DemoBuilders.h"
#include "DemoTrail.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace demo {

using roost::Node;
using roost::ParticleSystem;
using roost::Rect;
using roost::Sprite;
using roost::Vec2;

namespace {

// A random source of its own for each system, from the run's seed.
void seedSystem(ParticleSystem* system, const DemoContext& context, uint64_t index) {
  system->setRandomSource(roost::ParticleRandom::seeded(context.seed * 1000003u + index));
}

// Sparks without a picture (the built-in dot), added together.
roost::EmitterConfig sparks() {
  roost::EmitterConfig config;
  config.maxParticles = 60;
  config.life = 1.1f;
  config.lifeVariance = 0.3f;
  config.emissionRate = 48;
  config.speed = 70;
  config.speedVariance = 20;
  config.angle = 90;
  config.angleVariance = 24;
  config.gravity = {0, -90};
  config.startColor = {255, 170, 60, 255};
  config.startColorVariance = {0, 40, 30, 0};
  config.endColor = {255, 60, 20, 0};
  config.startSize = 9;
  config.startSizeVariance = 3;
  config.endSize = 3;
  config.additive = true;
  return config;
}

// Page dots as the store's pages show them: the current one larger and white.
class PageDots : public Node {
 public:
  static PageDots* create(Vec2 centre) {
    auto* dots = new PageDots();
    dots->centre_ = centre;
    dots->schedule(
        "next page", [dots](float) { dots->current_ = (dots->current_ + 1) % kDots; }, 0.8f);
    return roost::finishCreate(dots, true);
  }
  void draw(const roost::AffineTransform& toWorld) override {
    Vec2 points[kDots];
    std::vector<Vec2> others;
    for (int i = 0; i < kDots; ++i) {
      points[i] = centre_ + Vec2(22 * static_cast<float>(i - kDots / 2), 0);
      if (i != current_) others.push_back(points[i]);
    }
    roost::drawPoints(others.data(), others.size(), 8, {150, 150, 150, 255}, toWorld);
    roost::drawPoints(&points[current_], 1, 12, {255, 255, 255, 255}, toWorld);
  }

 private:
  static constexpr int kDots = 5;
  Vec2 centre_;
  int current_ = 0;
};

}  // namespace

// Feather bursts as birds vanish, four systems in one particle batch node
// (one draw call), each bursting again in turn; beside them a fountain of
// additive sparks in a batch of their own.
Node* particleBursts(const Rect& area, const DemoContext& context) {
  Node* root = Node::create();
  roost::ParticleBatchNode* feathers = roost::ParticleBatchNode::create("Emitters/vanish.plist");
  feathers->setPosition(area.origin);
  const Vec2 places[] = {{40, 100}, {100, 70}, {160, 104}, {70, 36}};
  uint64_t index = 0;
  for (Vec2 place : places) {
    ParticleSystem* burst = ParticleSystem::create("Emitters/vanish.plist");
    seedSystem(burst, context, index);
    burst->setPosition(place);
    burst->stopSystem();
    burst->schedule(
        "burst", [burst](float) { burst->resetSystem(); }, 1.2f, roost::Scheduler::kRepeatForever,
        0.1f + 0.3f * static_cast<float>(index));
    feathers->addChild(burst);
    ++index;
  }
  root->addChild(feathers);

  ParticleSystem* fountain = ParticleSystem::create(sparks());
  seedSystem(fountain, context, index);
  fountain->setPosition(area.maxX() - 36, area.minY() + 24);
  roost::ParticleBatchNode* glowing =
      roost::ParticleBatchNode::createWithTexture(fountain->getTexture());
  glowing->setBlendMode(roost::BlendMode::Additive);
  glowing->addChild(fountain);
  root->addChild(glowing);
  return root;
}

Node* fingerTrail(const Rect& area, const DemoContext& /*context*/) {
  roost::Texture2D* streak = roost::TextureCache::current().addImage("Images/streak.png");
  return streak ? DemoTrail::create(streak, area) : nullptr;
}

// Blending: a pulsing additive glow behind a bird, and two additive glows
// overlapping into a brighter middle; page dots below.
Node* blendingAndPoints(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  Node* root = Node::create();
  Sprite* glow = Sprite::createWithTexture(glowTexture());
  glow->setBlendMode(roost::BlendMode::Additive);
  glow->setColor({255, 200, 90});
  glow->setScale(1.8f);
  glow->setPosition(area.minX() + 70, area.midY() + 10);
  glow->runAction(backAndForth(roost::FadeTo::create(0.9f, 90), roost::FadeTo::create(0.9f, 255)));
  root->addChild(glow);
  if (Sprite* bird = Sprite::createWithSpriteFrameName("bird-orange.png")) {
    bird->setScale(0.7f);
    bird->setPosition(glow->getPosition());
    root->addChild(bird);
  }
  const roost::Color3B tints[] = {{255, 60, 60}, {60, 120, 255}};
  for (int i = 0; i < 2; ++i) {
    Sprite* light = Sprite::createWithTexture(glowTexture());
    light->setBlendMode(roost::BlendMode::Additive);
    light->setColor(tints[i]);
    light->setScale(1.3f);
    light->setPosition(area.minX() + 160 + 40 * static_cast<float>(i), area.midY() + 10);
    root->addChild(light);
  }
  root->addChild(PageDots::create({area.midX(), area.minY() + 18}));
  return root;
}

Node* driftingLeaves(const DemoContext& context) {
  constexpr const char* kEmitter = "Emitters/dance-in-the-wind.plist";
  roost::ParticleBatchNode* leaves = roost::ParticleBatchNode::create(kEmitter);
  ParticleSystem* wind = ParticleSystem::create(kEmitter);
  seedSystem(wind, context, 100);
  // The emitter stands still, so its particles may move with it; run ahead so
  // that the screen is already full of leaves at the first frame.
  wind->setPositionType(roost::ParticlePositionType::Grouped);
  wind->setPosition(-20, 240);
  for (int step = 0; step < 12 * 60; ++step) wind->getSimulation().update(1.0f / 60);
  leaves->addChild(wind);
  return leaves;
}

}  // namespace demo
