#pragma once

#include "engine/scene/ColorLayer.h"

namespace roost {

// A colour layer whose colour and opacity run from a start value to an end
// value along a direction (by default from top to bottom). The inherited
// colour and opacity are the start ones.
class GradientColorLayer : public ColorLayer {
 public:
  static GradientColorLayer* create(Color4B start, Color4B end, Vec2 along = {0, -1});

  Color3B getStartColor() const { return getColor(); }
  void setStartColor(Color3B color) { setColor(color); }
  Color3B getEndColor() const { return endColor_; }
  void setEndColor(Color3B color) { endColor_ = color; }
  uint8_t getStartOpacity() const { return getOpacity(); }
  void setStartOpacity(uint8_t opacity) { setOpacity(opacity); }
  uint8_t getEndOpacity() const { return endOpacity_; }
  void setEndOpacity(uint8_t opacity) { endOpacity_ = opacity; }
  Vec2 getVector() const { return along_; }
  void setVector(Vec2 along) { along_ = along; }
  // When set (the default), a diagonal gradient still reaches its full start
  // and end colours at the corners instead of fading short of them.
  bool isCompressedInterpolation() const { return compressed_; }
  void setCompressedInterpolation(bool compressed) { compressed_ = compressed; }

  // The colours at the corners, between which drawing blends linearly.
  struct Corners {
    Color4B bottomLeft;
    Color4B bottomRight;
    Color4B topLeft;
    Color4B topRight;
  };
  Corners cornerColors() const;

  void draw(const AffineTransform& nodeToWorld) override;

 protected:
  GradientColorLayer() = default;

 private:
  Color3B endColor_;
  uint8_t endOpacity_ = 255;
  Vec2 along_{0, -1};
  bool compressed_ = true;
};

}  // namespace roost
