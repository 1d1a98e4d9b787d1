/*
 * Keeps a short history of points and turns it into a tapering textured strip. Points come from
 * update's curve while no touch is held, otherwise from the touch that began first; both go
 * through push, which rebuilds the vertices that draw later submits. The vertex arrays therefore
 * change only when a point is accepted.
 */
#include "DemoTrail.h"

#include <cmath>

#include "engine/base/Set.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Texture2D.h"

namespace {

constexpr size_t kPointLimit = 40;
constexpr float kStroke = 9;
constexpr float kMinimumStep = 2;

}  // namespace

DemoTrail* DemoTrail::create(roost::Texture2D* texture, roost::Rect area) {
  auto* trail = new DemoTrail();
  return roost::finishCreate(trail, trail->init(texture, area));
}

bool DemoTrail::init(roost::Texture2D* texture, roost::Rect area) {
  if (!texture || !Layer::init()) return false;
  roost::assignRetained(texture_, texture);
  area_ = area;
  setTouchEnabled(true);
  scheduleUpdate();
  return true;
}

DemoTrail::~DemoTrail() {
  // Null when init refused the texture or the base layer failed, since the texture is retained
  // only after both checks.
  if (texture_) texture_->release();
}

void DemoTrail::update(float dt) {
  time_ += dt;
  if (finger_ >= 0) return;
  // The sines swing 40% of the width and 35% of the height around the middle, so the head stays
  // inside the area: for a width of 260 starting at x 270, x runs from 296 to 504.
  const float x = area_.midX() + area_.size.width * 0.4f * std::sin(time_ * 1.7f);
  const float y = area_.midY() + area_.size.height * 0.35f * std::sin(time_ * 2.9f + 0.6f);
  push({x, y});
}

void DemoTrail::touchesBegan(roost::Set* touches) {
  // A second finger is ignored while one leads.
  if (finger_ >= 0 || !touches->anyObject()) return;
  auto* touch = static_cast<roost::Touch*>(touches->anyObject());
  finger_ = touch->getId();
  // Without this the ribbon would join the old curve to the finger.
  path_.clear();
  push(convertToNodeSpace(touch->getLocation()));
}

void DemoTrail::touchesMoved(roost::Set* touches) {
  for (roost::Object* object : *touches) {
    auto* touch = static_cast<roost::Touch*>(object);
    if (touch->getId() == finger_) push(convertToNodeSpace(touch->getLocation()));
  }
}

void DemoTrail::touchesEnded(roost::Set* touches) {
  for (roost::Object* object : *touches) {
    if (static_cast<roost::Touch*>(object)->getId() == finger_) finger_ = -1;
  }
}

void DemoTrail::touchesCancelled(roost::Set* touches) {
  touchesEnded(touches);
}

void DemoTrail::push(roost::Vec2 point) {
  // Points closer than kMinimumStep to the newest are dropped, so a resting finger neither fills
  // the history with duplicates nor shortens the ribbon.
  if (!path_.empty() && path_.front().distance(point) < kMinimumStep) return;
  path_.push_front(point);
  while (path_.size() > kPointLimit) path_.pop_back();
  rebuildStrip();
}

// Two vertices per point, across the direction of travel, the half-width
// shrinking from the head to nothing at the tail; the texture runs along it.
void DemoTrail::rebuildStrip() {
  positions_.clear();
  texCoords_.clear();
  const size_t count = path_.size();
  if (count < 2) return;
  for (size_t i = 0; i < count; ++i) {
    // The head takes its direction from points 0 and 1, each later point from the segment leading
    // to its newer neighbour.
    const roost::Vec2 ahead = path_[i == 0 ? 0 : i - 1];
    const roost::Vec2 behind = path_[i == 0 ? 1 : i];
    roost::Vec2 along = ahead - behind;
    const float length = along.length();
    along = length > 0 ? along / length : roost::Vec2(1, 0);
    const roost::Vec2 across(-along.y, along.x);
    // Count is at least 2 here, so the divisor is never zero. With three points t is 0, 0.5 and 1,
    // giving half-widths of 9, 4.5 and 0.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float halfWidth = kStroke * (1 - t);
    positions_.push_back(path_[i] + across * halfWidth);
    positions_.push_back(path_[i] - across * halfWidth);
    texCoords_.push_back({t, 0});
    texCoords_.push_back({t, 1});
  }
}

void DemoTrail::draw(const roost::AffineTransform& nodeToWorld) {
  if (positions_.size() < 4) return;
  roost::drawTexturedStrip(texture_, positions_.data(), texCoords_.data(), positions_.size(),
                           {255, 230, 140, 190}, nodeToWorld);
}
