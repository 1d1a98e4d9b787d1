#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/input/TouchPhase.h"
#include "engine/math/Geometry.h"

class GameLayer;
class TutorialLayer;
class Matrixi;

namespace roost {
class Node;
class Scene;
}  // namespace roost

// Plays the game the way a finger would, for demos, soak runs and figures. In
// a round it touches down on a cell of the board, moves on cell by cell,
// lifts, and waits for the next move. It prefers the placement of the string
// that makes the most birds vanish; without one, a placement beside birds of
// the same colours. It taps the menu's play button, and when a round is over
// the panel's play-again button, after a look at each. In the tutorial it
// follows the prompts: it copies each slide that the finger shows and taps
// when the last panel asks for it.
//
// It is not part of the scene: the host calls `step()` once before each frame,
// and the touches go to the director's touch dispatcher as the platform's would.
class AutoPlayer {
 public:
  struct Settings {
    int framesPerTouch = 1;      // frames from one touch event to the next
    int framesBetweenMoves = 0;  // frames to wait after lifting the finger
    int movesPerRound = 0;       // then it waits for time-up; 0: no limit
    bool startNewRounds = true;  // taps play again when a round is over
    int framesBeforeTap = 30;    // a menu or a panel is looked at this long first
  };
  using Cell = std::pair<int, int>;
  // A placement of the string and what it is worth.
  struct Plan {
    std::vector<Cell> cells;
    int points = 0;      // what the scorer would give for the groups it completes
    int neighbours = 0;  // placed birds' neighbours of the same colour
  };
  static constexpr int kTouchId = 7;

  // About the pace of a person: a cell every tenth of a second, a short look
  // at the board between moves.
  static Settings atFingerSpeed() { return {6, 24, 0, true, 45}; }

  explicit AutoPlayer(Settings settings) : settings_(settings) {}
  AutoPlayer() : AutoPlayer(Settings{}) {}

  void step();

  // The best placement of `colors` (the string's colours, in order) on the
  // colour matrix; no cells when none fits. Ties go to the first found, start
  // cells x outer and y inner.
  static Plan bestPlan(const Matrixi* matrix, const std::vector<int>& colors);

  int getRoundsFinished() const { return roundsFinished_; }
  int getMovesPlayed() const { return movesPlayed_; }
  int getPointsPlanned() const { return pointsPlanned_; }

 private:
  struct TouchEvent {
    roost::TouchPhase phase;
    roost::Vec2 point;
  };
  // The play layer of a round; null for other scenes.
  static GameLayer* playLayerOf(roost::Scene* scene);
  // Slides each slide that the tutorial shows, after a look at its finger,
  // and taps once its last panel is in.
  void followTutorial(const TutorialLayer* tutorial);
  void playRound(roost::Scene* scene, GameLayer* layer);
  void planMove(GameLayer* layer);
  // Taps `button` once it has been on show for framesBeforeTap steps.
  void tapWhenLooked(const roost::Node* button);
  // Taps `point` once `looked` has been on show as long.
  void tapWhenLooked(const void* looked, roost::Vec2 point);
  // True once `thing` (identity only) has been looked at for framesBeforeTap
  // steps in a row; then the look starts again.
  bool lookedAt(const void* thing);

  Settings settings_;
  std::vector<TouchEvent> script_;
  size_t nextEvent_ = 0;
  int wait_ = 0;
  const GameLayer* playing_ = nullptr;  // identity only: the round being played
  bool playingCounted_ = false;         // its end has been counted
  const void* looking_ = nullptr;       // identity only: what is looked at
  int lookWait_ = 0;
  int movesThisRound_ = 0;
  int roundsFinished_ = 0;
  int movesPlayed_ = 0;
  int pointsPlanned_ = 0;
};
