/*
 * Shows part of a sprite's picture as a pie slice, built as a triangle fan. On each draw,
 * fanVertices takes the sprite's current quad, walks its edge from 12 o'clock to the angle the
 * percentage stands for, and interpolates a texture coordinate for each point; draw hands the fan
 * to the renderer with the sprite's texture and blend mode. Colour and opacity are stored in the
 * sprite alone, and the setters here pass them on.
 */
#include "engine/widgets/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace roost {

namespace {

constexpr float kFullTurn = 6.28318530718f;

// Texture coordinates and positions of a quad whose corners form an upright
// rectangle; points inside it get their coordinates by interpolation.
class QuadInterpolation {
 public:
  explicit QuadInterpolation(const TexturedQuad& quad) : quad_(quad) {}

  Rect bounds() const {
    const Vec2 low = quad_.bottomLeft.position;
    const Vec2 high = quad_.topRight.position;
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }

  // Blends along the bottom and top edges by s, then between the two by t. Using all four corners'
  // coordinates keeps flipped and turned pictures right. A side of zero length gives a fraction of
  // 0 instead of a division by zero. The colour is taken from one corner, so the quad is treated
  // as evenly coloured.
  TexturedColorVertex at(Vec2 point) const {
    const Rect r = bounds();
    const float s = r.size.width != 0 ? (point.x - r.minX()) / r.size.width : 0;
    const float t = r.size.height != 0 ? (point.y - r.minY()) / r.size.height : 0;
    auto mix = [](Vec2 a, Vec2 b, float f) { return a + (b - a) * f; };
    const Vec2 bottom = mix(quad_.bottomLeft.texCoord, quad_.bottomRight.texCoord, s);
    const Vec2 top = mix(quad_.topLeft.texCoord, quad_.topRight.texCoord, s);
    return {point, quad_.bottomLeft.color, mix(bottom, top, t)};
  }

 private:
  TexturedQuad quad_;
};

// Where the ray from `centre` (inside `bounds`) in `direction` leaves the rectangle.
Vec2 exitPoint(const Rect& bounds, Vec2 centre, Vec2 direction) {
  // For a direction of length 1 this start value exceeds any distance inside the rectangle, so an
  // edge sets the result. Components of 0 are skipped, which avoids dividing by them. From (50,
  // 50) in a 100 x 100 box, direction (0.6, 0.8) gives min(83.3, 62.5) = 62.5 and leaves at (87.5,
  // 100).
  float reach = std::max(bounds.size.width, bounds.size.height) * 2;
  if (direction.x > 0) reach = std::min(reach, (bounds.maxX() - centre.x) / direction.x);
  if (direction.x < 0) reach = std::min(reach, (bounds.minX() - centre.x) / direction.x);
  if (direction.y > 0) reach = std::min(reach, (bounds.maxY() - centre.y) / direction.y);
  if (direction.y < 0) reach = std::min(reach, (bounds.minY() - centre.y) / direction.y);
  return centre + direction * std::max(reach, 0.0f);
}

}  // namespace

ProgressTimer::ProgressTimer() {
  setAnchorPoint({0.5f, 0.5f});
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
  auto* timer = new ProgressTimer();
  return finishCreate(timer, timer->init(sprite));
}

bool ProgressTimer::init(Sprite* sprite) {
  if (!sprite) {
    logWarning("ProgressTimer: no sprite given");
    return false;
  }
  setSprite(sprite);
  return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
  if (!sprite) {
    logWarning("ProgressTimer: refused a null sprite");
    return;
  }
  sprite_ = sprite;
  // The size is copied at this moment; a later change of the sprite's own size needs another
  // setSprite to show here.
  setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float percentage) {
  // NaN is caught first because std::clamp would let it through: its comparisons are all false for
  // NaN.
  percentage_ = std::isnan(percentage) ? 0 : std::clamp(percentage, 0.0f, 100.0f);
}

Color3B ProgressTimer::getColor() const {
  return sprite_ ? sprite_->getColor() : Color3B{255, 255, 255};
}

void ProgressTimer::setColor(Color3B color) {
  if (sprite_) sprite_->setColor(color);
}

uint8_t ProgressTimer::getOpacity() const {
  return sprite_ ? sprite_->getOpacity() : 255;
}

void ProgressTimer::setOpacity(uint8_t opacity) {
  if (sprite_) sprite_->setOpacity(opacity);
}

std::vector<TexturedColorVertex> ProgressTimer::fanVertices() const {
  std::vector<TexturedColorVertex> fan;
  if (!sprite_ || percentage_ <= 0) return fan;
  const QuadInterpolation picture(sprite_->quad());
  const Rect bounds = picture.bounds();
  const Size size = getContentSize();
  // The content's centre can lie outside the quad when the quad covers only part of the content.
  // Clamping it keeps it inside, as exitPoint requires.
  const Vec2 centre(std::clamp(size.width / 2, bounds.minX(), bounds.maxX()),
                    std::clamp(size.height / 2, bounds.minY(), bounds.maxY()));
  // Angles run from 12 o'clock in the timer's direction; x mirrors in reverse.
  const float across = reverse_ ? -1.0f : 1.0f;
  // Sine and cosine are swapped against the usual form so that angle 0 points up and a quarter
  // turn points right, or left in reverse.
  auto direction = [across](float angle) {
    return Vec2(across * std::sin(angle), std::cos(angle));
  };
  auto angleOf = [&](Vec2 point) {
    const Vec2 d = point - centre;
    // atan2 gives -π to π; adding a full turn to negatives makes angles grow steadily from 12
    // o'clock. The bottom left corner of a square comes out at -135°, hence 225°.
    const float angle = std::atan2(across * d.x, d.y);
    return angle < 0 ? angle + kFullTurn : angle;
  };
  const float sweep = percentage_ / 100 * kFullTurn;
  // A full turn is treated apart so that rounding in the sweep cannot drop a corner or leave a
  // gap: the fan ends on the very point it started from.
  const bool whole = percentage_ >= 100;

  fan.push_back(picture.at(centre));
  fan.push_back(picture.at(exitPoint(bounds, centre, direction(0))));
  // The corners passed on the way, in the order the sweep meets them.
  Vec2 corners[4] = {{bounds.minX(), bounds.minY()},
                     {bounds.maxX(), bounds.minY()},
                     {bounds.minX(), bounds.maxY()},
                     {bounds.maxX(), bounds.maxY()}};
  std::sort(std::begin(corners), std::end(corners),
            [&](Vec2 a, Vec2 b) { return angleOf(a) < angleOf(b); });
  for (Vec2 corner : corners) {
    const float angle = angleOf(corner);
    // A corner exactly at angle 0 is already the starting point, and one exactly at the sweep is
    // added as the end point. For a 100 x 100 picture at 30 %, the sweep is 108°: only the top
    // right corner (45°) is passed, and the slice ends near (100, 33.8).
    if (angle > 0 && (whole || angle < sweep)) fan.push_back(picture.at(corner));
  }
  fan.push_back(picture.at(exitPoint(bounds, centre, direction(whole ? 0 : sweep))));
  return fan;
}

void ProgressTimer::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer || !sprite_ || !sprite_->getTexture()) return;
  const std::vector<TexturedColorVertex> fan = fanVertices();
  if (fan.size() < 3) return;
  renderer->drawTextured(Primitive::TriangleFan, sprite_->getTexture(), fan.data(), fan.size(),
                         nodeToWorld, sprite_->getBlendMode());
}

}  // namespace roost
