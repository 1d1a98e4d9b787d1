#pragma once

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "GameMode.h"
#include "engine/math/Geometry.h"

class GameLayer;
class GameScene;

namespace roost {
class Node;
}

namespace round_test {

using board_test::Cells;
using board_test::Rows;

// A round running on the headless host, in the mode given, with the pictures
// and texts that a round loads made once before the first test.
class RoundTest : public board_test::ResourceTest {
 protected:
  static void SetUpTestSuite();

  // Frames of `frameInterval` seconds: long soaks take coarser steps.
  explicit RoundTest(float frameInterval = 1.0f / 60) : host({800, 480}, frameInterval) {}

  void TearDown() override;

  // A fresh GameScene run by the director and entered (the ready-go banner is up).
  void startRound(GameMode mode = GAME_MODE_CLASSIC);
  // Past the ready-go banner: the round is playing.
  void skipReadyGo() { host.advanceTime(1.0f); }
  // The board's colours (and a new elimination rule on them) and the string's.
  void setBoard(const Rows& rows);
  void setString(const std::string& colors);
  // A finger down on the first cell and over the others in turn, left down.
  void draw(const Cells& cells);
  // The same, and the finger up on the last cell.
  void slide(const Cells& cells);
  Rows boardColors() const;
  // The names of the effects played since the audio calls were last cleared,
  // in order ("?" and the file for a file that is no named effect).
  std::vector<std::string> effectsPlayed() const;

  roost::HeadlessHost host;
  GameScene* scene = nullptr;  // retained until the end
  GameLayer* layer = nullptr;
};

// The node's box in the screen's points (the node has a parent).
roost::Rect worldBox(const roost::Node* node);

}  // namespace round_test
