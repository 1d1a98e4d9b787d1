// Sections of sprites and layers: frames of each sheet, a batch node, a mask.
#include <cmath>
#include <string>

#include "DemoBuilders.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientColorLayer.h"

namespace demo {

using roost::Node;
using roost::Rect;
using roost::Sprite;

// A row of frames from each of the game's sheets, each row a batch on its
// sheet's texture.
Node* sheetSprites(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  static const char* const kRows[][6] = {
      {"bird-orange.png", "bird-green.png", "bird-blue.png", "bird-purple.png", "bird-omni.png",
       "go.png"},
      {"menu-title.png", "wheel.png", "eggs.png", "menu-button-store.png",
       "menu-button-setting.png", "menu-bird-purple.png"},
      {"card.png", "item-stop-watch.png", "item-cut-tail.png", "item-omni-egg.png",
       "coin-total.png", "button-buy.png"},
  };
  Node* root = Node::create();
  constexpr float kCell = 34;
  float y = area.maxY() - 38;
  for (const auto& row : kRows) {
    roost::SpriteFrame* first = roost::SpriteFrameCache::current().spriteFrameByName(row[0]);
    if (!first) continue;
    roost::SpriteBatchNode* batch = roost::SpriteBatchNode::createWithTexture(first->getTexture());
    float x = area.minX() + 28;
    for (const char* frame : row) {
      if (Sprite* sprite = Sprite::createWithSpriteFrameName(frame)) {
        fitInto(sprite, kCell);
        sprite->setPosition(x, y);
        batch->addChild(sprite);
      }
      x += kCell + 10;
    }
    root->addChild(batch);
    y -= kCell + 6;
  }
  return root;
}

// Birds of the game's sheet in a turning ring on one batch node, one draw
// call for all: every other one breathes, one looks the other way, the one in
// the middle changes colour and fades.
Node* batchRing(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  roost::SpriteFrame* first = roost::SpriteFrameCache::current().spriteFrameByName("bird-blue.png");
  if (!first) return nullptr;
  roost::SpriteBatchNode* batch = roost::SpriteBatchNode::createWithTexture(first->getTexture());
  batch->setPosition(area.midX(), area.midY() - 6);
  static const char* const kBirds[] = {"bird-orange.png", "bird-green.png", "bird-blue.png",
                                       "bird-purple.png"};
  constexpr int kCount = 12;
  constexpr float kRadius = 46;
  for (int i = 0; i < kCount; ++i) {
    Sprite* bird = Sprite::createWithSpriteFrameName(kBirds[i % 4]);
    const float angle = 6.2831853f * static_cast<float>(i) / kCount;
    bird->setPosition(kRadius * std::cos(angle), kRadius * std::sin(angle));
    bird->setScale(0.3f);
    if (i % 2 == 0) {
      bird->runAction(
          backAndForth(roost::ScaleTo::create(0.8f, 0.38f), roost::ScaleTo::create(0.8f, 0.3f)));
    }
    if (i == 3) bird->setFlipX(true);
    batch->addChild(bird);
  }
  Sprite* centre = Sprite::createWithSpriteFrameName("bird-omni.png");
  centre->setScale(0.55f);
  centre->runAction(backAndForth(roost::TintTo::create(1.2f, 255, 140, 140),
                                 roost::TintTo::create(1.2f, 255, 255, 255)));
  centre->runAction(
      backAndForth(roost::FadeTo::create(1.0f, 110), roost::FadeTo::create(1.0f, 255)));
  batch->addChild(centre);
  batch->runAction(forever(roost::RotateBy::create(12.0f, 360)));
  return batch;
}

// A mask as the tutorial lays one over the screen: a dark translucent cover
// made of four colour layers around a rectangular hole, over coloured
// quarters with a bird showing through the hole; a gradient darkens the bottom.
Node* maskLayers(const Rect& area, const DemoContext& /*context*/) {
  loadGameSheets();
  Node* root = Node::create();
  const Rect inner(area.minX() + 8, area.minY() + 8, area.size.width - 16, area.size.height - 30);
  const float w = inner.size.width / 2;
  const float h = inner.size.height / 2;
  const roost::Color4B quarters[] = {
      {230, 90, 70, 255}, {240, 200, 70, 255}, {80, 180, 120, 255}, {90, 120, 220, 255}};
  for (int i = 0; i < 4; ++i) {
    roost::ColorLayer* quarter = roost::ColorLayer::create(quarters[i], w, h);
    quarter->setPosition(inner.minX() + w * static_cast<float>(i % 2),
                         inner.minY() + h * static_cast<float>(i / 2));
    root->addChild(quarter);
  }
  if (Sprite* bird = Sprite::createWithSpriteFrameName("bird-green.png")) {
    bird->setScale(0.55f);
    bird->setPosition(inner.midX(), inner.midY());
    root->addChild(bird);
  }
  const Rect hole(inner.midX() - 26, inner.midY() - 22, 52, 44);
  const Rect pieces[] = {
      {inner.minX(), inner.minY(), hole.minX() - inner.minX(), inner.size.height},
      {hole.maxX(), inner.minY(), inner.maxX() - hole.maxX(), inner.size.height},
      {hole.minX(), inner.minY(), hole.size.width, hole.minY() - inner.minY()},
      {hole.minX(), hole.maxY(), hole.size.width, inner.maxY() - hole.maxY()},
  };
  for (const Rect& piece : pieces) {
    roost::ColorLayer* cover =
        roost::ColorLayer::create({0, 0, 0, 160}, piece.size.width, piece.size.height);
    cover->setPosition(piece.origin);
    root->addChild(cover);
  }
  roost::GradientColorLayer* shade =
      roost::GradientColorLayer::create({0, 0, 0, 0}, {0, 0, 0, 200});
  shade->setContentSize({inner.size.width, 24});
  shade->setPosition(inner.origin);
  root->addChild(shade);
  return root;
}

}  // namespace demo
