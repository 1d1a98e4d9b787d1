#include "Blade.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Assert.h"
#include "engine/render/ContentScale.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

using roost::Vec2;

namespace {

constexpr const char* kSource = "Classes/Blade";
constexpr const char* kDrainTimer = "popLastOne";
constexpr float kPi = 3.14159265358979f;

// The direction of a vector in radians; 0 for the zero vector (two points on
// the same spot give a segment across the x axis).
float angleOf(Vec2 v) {
  if (v.x == 0 && v.y == 0) return 0;
  if (v.x == 0) return v.y > 0 ? kPi / 2 : -kPi / 2;
  if (v.y == 0 && v.x < 0) return -kPi;
  const float angle = std::atan(v.y / v.x);
  return v.x < 0 ? angle + kPi : angle;
}

// `point` turned about `pivot` by `angle` radians, counter-clockwise.
Vec2 rotateAbout(Vec2 point, Vec2 pivot, float angle) {
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  const Vec2 d = point - pivot;
  return {pivot.x + d.x * cosine - d.y * sine, pivot.y + d.x * sine + d.y * cosine};
}

}  // namespace

Blade* Blade::create(const std::string& textureFile, float stroke, int pointLimit) {
  auto* blade = new Blade();
  return roost::finishCreate(blade, blade->init(textureFile, stroke, pointLimit));
}

Blade::~Blade() {
  if (texture_) texture_->release();
}

bool Blade::init(const std::string& textureFile, float stroke, int pointLimit) {
  if (!ROOST_CHECK(pointLimit > 2, kSource, "Blade")) return false;
  // A missing picture is logged by the cache; the trail then runs unseen.
  setTexture(roost::TextureCache::current().addImage(textureFile));
  setStroke(stroke);
  pointLimit_ = pointLimit;
  const size_t capacity = 2 * static_cast<size_t>(pointLimit - 1);
  vertices_.assign(capacity, Vec2());
  texCoords_.assign(capacity, Vec2());
  path_.reserve(static_cast<size_t>(pointLimit) + 1);
  return true;
}

void Blade::setTexture(roost::Texture2D* texture) {
  roost::assignRetained(texture_, texture);
}

void Blade::setStroke(float stroke) {
  stroke_ = stroke * roost::contentScaleFactor();
}

void Blade::setDrainInterval(float interval) {
  drainInterval_ = interval;
  if (interval > 0) {
    schedule(
        kDrainTimer, [this](float dt) { popLastOne(dt); }, interval);
  } else {
    unschedule(kDrainTimer);
  }
}

void Blade::push(Vec2 point) {
  point = point * roost::contentScaleFactor();
  // A point that is no number would stay at the front and stop the trail for good.
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) return;
  if (path_.empty()) {
    path_.insert(path_.begin(), point);
    return;
  }
  const Vec2 first = path_.front();
  // In doubles: the gap between two far points need not fit in a float.
  const double dx = static_cast<double>(point.x) - first.x;
  const double dy = static_cast<double>(point.y) - first.y;
  const double distance = std::hypot(dx, dy);
  if (distance < kPointSpacing) {
    path_.insert(path_.begin(), point);
  } else {
    // Whole steps of at most the spacing; the last one lands on the point. Of a
    // far jump only the newest pointLimit steps are made: the rest would be
    // trimmed at once.
    const double steps = std::floor(distance / kPointSpacing) + 1;
    const auto limit = static_cast<size_t>(pointLimit_);
    const size_t made = steps < static_cast<double>(limit) ? static_cast<size_t>(steps) : limit;
    path_.resize(std::min(path_.size(), limit - made));
    path_.insert(path_.begin(), made, point);
    // Front first: the newest step is the point itself.
    for (size_t k = 1; k < made; ++k) {
      const double along = (steps - static_cast<double>(k)) / steps;
      path_[k] =
          Vec2(static_cast<float>(first.x + dx * along), static_cast<float>(first.y + dy * along));
    }
  }
  if (path_.size() > static_cast<size_t>(pointLimit_)) {
    path_.resize(static_cast<size_t>(pointLimit_));
  }
  populateVertices();
}

void Blade::pop(int count) {
  if (count <= 0) return;
  const size_t removed = std::min(path_.size(), static_cast<size_t>(count));
  path_.resize(path_.size() - removed);
  if (path_.size() >= 3) populateVertices();
}

void Blade::popLastOne(float /*dt*/) {
  pop(1);
  if (!autoCleanupRequested_ || path_.size() > 2) return;
  path_.clear();
  // The parent may hold the last reference; the pool keeps the blade alive
  // until this timer call has returned.
  retain();
  autorelease();
  removeFromParentAndCleanup(true);
}

void Blade::autoCleanup() {
  autoCleanupRequested_ = true;
  if (drainInterval_ <= 0) setDrainInterval(1.0f / 60);
}

size_t Blade::getStripVertexCount() const {
  return path_.size() >= 3 ? 2 * path_.size() - 2 : 0;
}

void Blade::populateVertices() {
  const size_t count = path_.size();
  if (count < 2) return;
  vertices_[0] = path_[0];
  texCoords_[0] = {0, 0.5f};

  const float ratio = stroke_ / static_cast<float>(count);
  for (size_t i = 1; i + 1 < count; ++i) {
    const float halfWidth = stroke_ - static_cast<float>(i) * ratio;
    const Vec2 a = path_[i - 1];
    const Vec2 b = path_[i];
    // The segment laid along the x axis from a, its end moved up and down by
    // the half-width, then turned back into the segment's direction.
    const float length = b.distance(a);
    const float angle = angleOf(b - a);
    vertices_[2 * i - 1] = rotateAbout({a.x + length, a.y + halfWidth}, a, angle);
    vertices_[2 * i] = rotateAbout({a.x + length, a.y - halfWidth}, a, angle);
    texCoords_[2 * i - 1] = {0.5f, 1};
    texCoords_[2 * i] = {0.5f, 0};
  }
  // The part just behind the finger takes the picture's head quarter.
  texCoords_[1] = {0.25f, 1};
  texCoords_[2] = {0.25f, 0};

  const size_t tail = 2 * (count - 1) - 1;
  vertices_[tail] = path_[count - 1];
  texCoords_[tail] = {0.75f, 0.5f};
}

void Blade::draw(const roost::AffineTransform& nodeToWorld) {
  const size_t vertexCount = getStripVertexCount();
  if (vertexCount == 0) return;
  roost::Renderer* renderer = roost::Renderer::current();
  if (!renderer) return;
  if (!ROOST_CHECK(renderer->isReady(), kSource, "draw")) return;
  // The path is in pixels; the node's space is in design points.
  const float pointsPerPixel = 1 / roost::contentScaleFactor();
  const roost::AffineTransform toWorld =
      roost::AffineTransform::scaling(pointsPerPixel, pointsPerPixel).concat(nodeToWorld);
  roost::drawTexturedStrip(texture_, vertices_.data(), texCoords_.data(), vertexCount,
                           {color_.r, color_.g, color_.b, opacity_}, toWorld);
}
