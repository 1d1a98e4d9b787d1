#pragma once

#include "engine/scene/Scene.h"

class TutorialLayer;

// The tutorial round: a scene whose only child is a fresh tutorial layer.
// Making it sets the tutorial flag before the layer is built, so the layer
// plays in the classic mode with the tutorial's own inventory.
class TutorialScene : public roost::Scene {
 public:
  // Null when the tutorial layer cannot be built.
  static TutorialScene* create();

  // The child, not retained apart from it.
  TutorialLayer* getTutorialLayer() const { return layer_; }

 protected:
  TutorialScene() = default;
  bool init();

 private:
  TutorialLayer* layer_ = nullptr;
};
