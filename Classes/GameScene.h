#pragma once

#include "Loadable.h"
#include "Pausable.h"
#include "engine/scene/Scene.h"

class GameLayer;

// A round: a scene whose only child is a fresh play layer. Making it clears
// the tutorial flag before the layer is built, so that the round plays in the
// mode of the settings.
//
// The scene stands for its round towards the scene manager and the app: it
// restores the saved round into its layer, and pausing it (the app going to
// the background) covers a running round with the pause layer, which pauses
// and saves it. A layer that is paused already (by the ready-go banner, the
// pause layer, the store or the round-over panel) is left as it is.
class GameScene : public roost::Scene, public Loadable, public Pausable {
 public:
  // Null when the play layer cannot be built.
  static GameScene* create();

  // The child, not retained apart from it.
  virtual GameLayer* getGameLayer() const { return layer_; }

  void load() override;
  void pause() override;

 protected:
  GameScene() = default;
  bool init();

 private:
  GameLayer* layer_ = nullptr;
};
