#pragma once

#include "engine/base/Object.h"

namespace roost {
class Scene;
}

// The scenes that the scene manager runs.
enum Scene : int {
  SCENE_MENU = 0,
  SCENE_TUTORIAL = 1,
  SCENE_GAME = 2,
};

// The only scene switcher, and the bookkeeping at the end of a round.
//
// Every switch builds a fresh scene with a fresh layer and fades to it through
// black in half a second. While such a fade runs, further requests to switch
// are ignored: a second tap must not build a second scene (nor count a saved
// round, nor flip the tutorial flag for a scene that never shows).
class GameManager : public roost::Object {
 public:
  static constexpr float kFadeDuration = 0.5f;

  static GameManager* create();

  // A new scene of the kind: the menu, the tutorial or a round. Another value
  // is reported and answers null.
  roost::Scene* getSceneToRun(int scene);
  // A round (scene 2) while the tutorial has not been seen runs the tutorial
  // instead; anything else is runScene(scene, false).
  void runScene(int scene);
  // Fades to a new scene of the kind. For a round while the current mode has a
  // saved round: with `resume` the new round continues it, without it the saved
  // round is counted first (lastRoundOver) and the new one starts afresh.
  void runScene(int scene, bool resume);
  // A new scene of the running kind: a round again, or the tutorial again.
  // Without a running scene, or for the menu, it is reported and nothing runs.
  void restartScene();
  // The end of a round: the saved round is cleared; a score above 0 earns its
  // coins and enters the mode's history, truncated to whole points. The three
  // are one step (CountedRound): a kill at any instant leaves the round
  // counted once, or waiting as it was, to be counted at the next start.
  void roundOverWithScore(float score);
  // Counts the saved round of the current mode as ended, if there is one.
  void lastRoundOver();

 protected:
  GameManager() = default;
};
