#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/TransitionScene.h"

namespace roost {

class ColorLayer;

// Fades the running scene out to a colour over the first half of the duration
// and the new scene in from it over the second half. With no running scene
// (the first one) there is nothing to fade out: the new scene fades in from
// the colour at once, over the second half alone.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* scene, Color3B color = {0, 0, 0});

  ColorLayer* getCurtain() const { return curtain_; }

 protected:
  TransitionFade() = default;
  void startTransition() override;

 private:
  Color3B color_;
  ColorLayer* curtain_ = nullptr;  // a child
};

}  // namespace roost
