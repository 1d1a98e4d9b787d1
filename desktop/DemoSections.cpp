// The sections of the demo scene, one builder each.
#include <algorithm>
#include <string>
#include <vector>

#include "DemoArt.h"
#include "DemoScene.h"
#include "DemoTrail.h"
#include "engine/actions/Actions.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientLayer.h"

namespace {

using roost::Node;
using roost::Rect;
using roost::Sprite;
using roost::Vec2;

// The game's sheets, shown when the asset folder has them.
const char* const kGameSheets[] = {"Sheets/game-scene.plist", "Sheets/menu-scene.plist",
                                   "Sheets/store-layer.plist"};

roost::Action* forever(roost::ActionInterval* action) {
  return roost::RepeatForever::create(action);
}

roost::Action* backAndForth(roost::ActionInterval* there, roost::ActionInterval* back) {
  return forever(roost::Sequence::create({there, back}));
}

// Scales a sprite down to fit a square cell.
void fitInto(Sprite* sprite, float cell) {
  const roost::Size size = sprite->getContentSize();
  const float largest = std::max(size.width, size.height);
  if (largest > cell) sprite->setScale(cell / largest);
}

// Frames of each game sheet found (a row per sheet), else the generated birds;
// below them one bird flipped, tinted, fading and turning.
Node* sheetSprites(const Rect& area) {
  Node* root = Node::create();
  const float cell = 44;
  float rowY = area.maxY() - cell / 2 - 10;
  bool anySheet = false;
  for (const char* sheet : kGameSheets) {
    if (!roost::FileUtils::getInstance()->isFileExist(sheet)) continue;
    if (!roost::SpriteFrameCache::current().addSpriteFramesWithFile(sheet)) continue;
    anySheet = true;
    std::vector<std::string> names = roost::SpriteFrameCache::current().frameNamesOfFile(sheet);
    const size_t shown = std::min<size_t>(names.size(), 5);
    for (size_t i = 0; i < shown; ++i) {
      Sprite* sprite = Sprite::createWithSpriteFrameName(names[i]);
      if (!sprite) continue;
      fitInto(sprite, cell);
      sprite->setPosition(area.minX() + 30 + cell * 1.1f * static_cast<float>(i), rowY);
      root->addChild(sprite);
    }
    rowY -= cell + 6;
  }
  demo::loadBirdSheet();
  if (!anySheet) {
    for (int color = 0; color < demo::kBirdColors; ++color) {
      Sprite* bird = Sprite::createWithSpriteFrameName(demo::birdFrameName(color));
      bird->setPosition(area.minX() + 36 + 58 * static_cast<float>(color), rowY - 8);
      root->addChild(bird);
    }
    rowY -= 70;
  }
  const float y = std::max(rowY - 10, area.minY() + 34);
  Sprite* flipped = Sprite::createWithSpriteFrameName(demo::birdFrameName(0));
  flipped->setFlipX(true);
  flipped->setPosition(area.minX() + 36, y);
  Sprite* tinted = Sprite::createWithSpriteFrameName(demo::birdFrameName(1));
  tinted->setPosition(area.minX() + 94, y);
  tinted->runAction(backAndForth(roost::TintTo::create(1.2f, 255, 120, 120),
                                 roost::TintTo::create(1.2f, 255, 255, 255)));
  Sprite* fading = Sprite::createWithSpriteFrameName(demo::birdFrameName(2));
  fading->setPosition(area.minX() + 152, y);
  fading->runAction(
      backAndForth(roost::FadeTo::create(1.0f, 40), roost::FadeTo::create(1.0f, 255)));
  Sprite* turning = Sprite::createWithSpriteFrameName(demo::birdFrameName(3));
  turning->setPosition(area.minX() + 210, y);
  turning->runAction(forever(roost::RotateBy::create(3.0f, 360)));
  for (Sprite* sprite : {flipped, tinted, fading, turning}) root->addChild(sprite);
  return root;
}

// Twenty birds in a ring on one batch node: one draw call; the ring turns and
// every other bird breathes.
Node* batchRing(const Rect& area) {
  roost::SpriteBatchNode* batch = roost::SpriteBatchNode::createWithTexture(demo::loadBirdSheet());
  batch->setPosition(area.midX(), area.midY());
  constexpr int kBirds = 20;
  const float radius = std::min(area.size.width, area.size.height) * 0.38f;
  for (int i = 0; i < kBirds; ++i) {
    Sprite* bird = Sprite::createWithSpriteFrameName(demo::birdFrameName(i % demo::kBirdColors));
    const float angle = 6.2831853f * static_cast<float>(i) / kBirds;
    bird->setPosition(radius * std::cos(angle), radius * std::sin(angle));
    bird->setScale(0.6f);
    if (i % 2 == 0) {
      bird->runAction(
          backAndForth(roost::ScaleTo::create(0.8f, 0.75f), roost::ScaleTo::create(0.8f, 0.6f)));
    }
    batch->addChild(bird);
  }
  Sprite* centre = Sprite::createWithSpriteFrameName(demo::birdFrameName(2));
  batch->addChild(centre);
  batch->runAction(forever(roost::RotateBy::create(12.0f, 360)));
  return batch;
}

// Colour layers as the mask and the pause backdrop use them: four coloured
// quarters, covered by translucent pieces around a hole, a darkening gradient
// at the bottom and a slanted gradient in a corner.
Node* colourLayers(const Rect& area) {
  Node* root = Node::create();
  const float w = area.size.width / 2;
  const float h = area.size.height / 2;
  const roost::Color4B quarters[] = {
      {230, 90, 70, 255}, {240, 200, 70, 255}, {80, 180, 120, 255}, {90, 120, 220, 255}};
  for (int i = 0; i < 4; ++i) {
    roost::ColorLayer* quarter = roost::ColorLayer::create(quarters[i], w, h);
    quarter->setPosition(area.minX() + w * static_cast<float>(i % 2),
                         area.minY() + h * static_cast<float>(i / 2));
    root->addChild(quarter);
  }
  const Rect hole(area.minX() + w - 40, area.minY() + h - 30, 80, 60);
  const Rect pieces[] = {
      {area.minX(), area.minY(), hole.minX() - area.minX(), area.size.height},
      {hole.maxX(), area.minY(), area.maxX() - hole.maxX(), area.size.height},
      {hole.minX(), area.minY(), hole.size.width, hole.minY() - area.minY()},
      {hole.minX(), hole.maxY(), hole.size.width, area.maxY() - hole.maxY()},
  };
  for (const Rect& piece : pieces) {
    roost::ColorLayer* cover =
        roost::ColorLayer::create({0, 0, 0, 150}, piece.size.width, piece.size.height);
    cover->setPosition(piece.origin);
    root->addChild(cover);
  }
  roost::GradientLayer* shade = roost::GradientLayer::create({0, 0, 0, 0}, {0, 0, 0, 200});
  shade->setContentSize({area.size.width, 40});
  shade->setPosition(area.minX(), area.minY());
  root->addChild(shade);
  roost::GradientLayer* slant =
      roost::GradientLayer::create({255, 255, 255, 0}, {255, 255, 255, 180}, {1, 1});
  slant->setContentSize({60, 60});
  slant->setPosition(area.maxX() - 60, area.maxY() - 60);
  root->addChild(slant);
  return root;
}

Node* fingerTrail(const Rect& area) {
  roost::Texture2D* streak = nullptr;
  if (roost::FileUtils::getInstance()->isFileExist("Images/streak.png")) {
    streak = roost::TextureCache::current().addImage("Images/streak.png");
  }
  return DemoTrail::create(streak ? streak : demo::streakTexture(), area);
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
    for (int i = 0; i < kDots; ++i) {
      points[i] = centre_ + Vec2(22 * static_cast<float>(i - kDots / 2), 0);
    }
    std::vector<Vec2> others;
    for (int i = 0; i < kDots; ++i) {
      if (i != current_) others.push_back(points[i]);
    }
    roost::drawPoints(others.data(), others.size(), 8, {150, 160, 190, 255}, toWorld);
    roost::drawPoints(&points[current_], 1, 12, {255, 255, 255, 255}, toWorld);
  }

 private:
  static constexpr int kDots = 5;
  Vec2 centre_;
  int current_ = 0;
};

// Blending: a pulsing additive glow behind a bird, and two additive glows
// overlapping into a brighter middle; page dots below.
Node* blendingAndPoints(const Rect& area) {
  Node* root = Node::create();
  Sprite* glow = Sprite::createWithTexture(demo::glowTexture());
  glow->setBlendMode(roost::BlendMode::Additive);
  glow->setColor({255, 200, 90});
  glow->setScale(2.2f);
  glow->setPosition(area.minX() + 90, area.midY() + 20);
  glow->runAction(backAndForth(roost::FadeTo::create(0.9f, 90), roost::FadeTo::create(0.9f, 255)));
  root->addChild(glow);
  Sprite* bird = Sprite::createWithSpriteFrameName(demo::birdFrameName(0));
  bird->setPosition(glow->getPosition());
  root->addChild(bird);
  const roost::Color3B tints[] = {{255, 60, 60}, {60, 120, 255}};
  for (int i = 0; i < 2; ++i) {
    Sprite* light = Sprite::createWithTexture(demo::glowTexture());
    light->setBlendMode(roost::BlendMode::Additive);
    light->setColor(tints[i]);
    light->setScale(1.6f);
    light->setPosition(area.minX() + 240 + 50 * static_cast<float>(i), area.midY() + 20);
    root->addChild(light);
  }
  root->addChild(PageDots::create({area.midX(), area.minY() + 24}));
  return root;
}

}  // namespace

const std::vector<DemoSection>& demoSections() {
  static const std::vector<DemoSection> sections = {
      {"sprites from sheets", {10, 250, 260, 220}, sheetSprites},
      {"batch node", {280, 250, 240, 220}, batchRing},
      {"colour layers", {530, 250, 260, 220}, colourLayers},
      {"finger trail", {10, 10, 380, 230}, fingerTrail},
      {"blending and points", {400, 10, 390, 230}, blendingAndPoints},
  };
  return sections;
}
