#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Layer.h"

namespace roost {
class Texture2D;
}

// A ribbon like the game's finger trail: a textured triangle strip along the
// latest points, widest at the head, drawn with one uniform colour. While no
// finger is down its head runs along a looping curve inside `area`; a finger
// anywhere on the screen leads it instead.
class DemoTrail : public roost::Layer {
 public:
  static DemoTrail* create(roost::Texture2D* texture, roost::Rect area);
  ~DemoTrail() override;

  void update(float dt) override;
  void touchesBegan(roost::Set* touches) override;
  void touchesMoved(roost::Set* touches) override;
  void touchesEnded(roost::Set* touches) override;
  void touchesCancelled(roost::Set* touches) override;
  void draw(const roost::AffineTransform& nodeToWorld) override;

 private:
  DemoTrail() = default;
  bool init(roost::Texture2D* texture, roost::Rect area);
  void push(roost::Vec2 point);
  void rebuildStrip();

  roost::Texture2D* texture_ = nullptr;  // retained
  roost::Rect area_;
  float time_ = 0;
  int finger_ = -1;               // the touch leading the head, or -1
  std::deque<roost::Vec2> path_;  // newest first
  std::vector<roost::Vec2> positions_;
  std::vector<roost::Vec2> texCoords_;
};
