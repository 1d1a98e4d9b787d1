#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

namespace roost {
class Texture2D;
}  // namespace roost

// The ribbon that follows a finger: a textured triangle strip along the most
// recent points of a touch, a point at the finger, widest just behind it and
// narrowing linearly to a point at the tail.
//
// Points are kept newest first, in pixels (design points times the content
// scale factor), at most `pointLimit` of them; gaps of 10 pixels or more are
// filled with points about 10 pixels apart. While a drain interval is set the
// oldest point goes every interval; after `autoCleanup()` the blade removes
// itself from its parent once 2 points or fewer are left. Nothing is drawn
// with fewer than 3 points.
class Blade : public roost::Node, public roost::ColorOpacity {
 public:
  // Gaps at least this long (pixels) are filled with intermediate points.
  static constexpr float kPointSpacing = 10;

  // The texture through the texture cache; `stroke` is the half-width at the
  // finger in design points. A point limit below 3 is reported (the strip
  // needs a head, a body and a tail) and answers null.
  static Blade* create(const std::string& textureFile, float stroke, int pointLimit);
  ~Blade() override;

  // Draws the strip times (colour, opacity) through the renderer's program
  // with the uniform colour "u_color".
  void draw(const roost::AffineTransform& nodeToWorld) override;

  virtual roost::Texture2D* getTexture() const { return texture_; }
  // Retained.
  virtual void setTexture(roost::Texture2D* texture);
  // In pixels.
  virtual float getStroke() const { return stroke_; }
  // `stroke` in design points; kept in pixels.
  virtual void setStroke(float stroke);
  virtual float getDrainInterval() const { return drainInterval_; }
  // Above 0: the oldest point goes every `interval` seconds; otherwise no draining.
  virtual void setDrainInterval(float interval);
  roost::Color3B getColor() const override { return color_; }
  void setColor(roost::Color3B color) override { color_ = color; }
  uint8_t getOpacity() const override { return opacity_; }
  void setOpacity(uint8_t opacity) override { opacity_ = opacity; }
  // The strip's colour is never premultiplied by its opacity here (the
  // program does that).
  virtual void setOpacityModifyRGB(bool /*modify*/) {}
  virtual bool isOpacityModifyRGB() const { return false; }

  // The finger's newest position, in the blade's space.
  void push(roost::Vec2 point);
  // Drops up to `count` of the oldest points.
  void pop(int count);
  // One drain step: the oldest point goes; an ended trail that is down to two
  // points empties and removes itself from its parent.
  void popLastOne(float dt);
  // The touch has ended: drain away (every 1/60 s unless a drain is already
  // set) and go when drained.
  void autoCleanup();

  int getPointLimit() const { return pointLimit_; }
  bool isAutoCleanupRequested() const { return autoCleanupRequested_; }
  // Newest first, in pixels.
  const std::vector<roost::Vec2>& getPath() const { return path_; }
  // The strip drawn now: 2 × points − 2 vertices, none below 3 points.
  size_t getStripVertexCount() const;
  const roost::Vec2* getStripVertices() const { return vertices_.data(); }
  const roost::Vec2* getStripTexCoords() const { return texCoords_.data(); }

 protected:
  Blade() = default;
  bool init(const std::string& textureFile, float stroke, int pointLimit);

 private:
  // Rebuilds the strip from the path (at least 2 points).
  void populateVertices();

  roost::Texture2D* texture_ = nullptr;  // retained
  float stroke_ = 0;
  int pointLimit_ = 0;
  std::vector<roost::Vec2> path_;
  // 2 × (pointLimit − 1) entries each, sized once at creation.
  std::vector<roost::Vec2> vertices_;
  std::vector<roost::Vec2> texCoords_;
  bool autoCleanupRequested_ = false;
  float drainInterval_ = 0;
  roost::Color3B color_{255, 255, 255};
  uint8_t opacity_ = 255;
};
