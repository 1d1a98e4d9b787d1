#pragma once

#include "engine/scene/Scene.h"

class GameLayer;

// A round: a scene whose only child is a fresh play layer. Making it clears
// the tutorial flag, so that the round plays in the mode of the settings.
class GameScene : public roost::Scene {
 public:
  // Null when the play layer cannot be built.
  static GameScene* create();

  // The child, not retained apart from it.
  virtual GameLayer* getGameLayer() const { return layer_; }

 protected:
  GameScene() = default;
  bool init();

 private:
  GameLayer* layer_ = nullptr;
};
