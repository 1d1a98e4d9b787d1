#pragma once

#include "engine/scene/Scene.h"

class MenuLayer;

// The main menu: a scene whose only child is a fresh menu layer. Making it
// clears the tutorial flag before the layer is built, so the menu shows the
// player's own mode and saved round.
class MenuScene : public roost::Scene {
 public:
  // Null when the menu layer cannot be built.
  static MenuScene* create();

  // The child, not retained apart from it.
  MenuLayer* getMenuLayer() const { return layer_; }

 protected:
  MenuScene() = default;
  bool init();

 private:
  MenuLayer* layer_ = nullptr;
};
