/*
 * Tests the automatic player at two levels. The plan tests pass a colour matrix and the colours of
 * a string to bestPlan, then check the cells and points of the plan it returns. The round test
 * lets one player act frame by frame through a whole round, each step followed by one host frame,
 * and goes on until a tap has brought up a new scene. Its stages share the player and the frame
 * counter, so they only work in the order written.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "AutoPlayer.h"
#include "GOBoard.h"
#include "GORoundOver.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "PuzzleTestSupport.h"
#include "RoundTestSupport.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"

namespace round_test {
namespace {

const Rows kTwoOrange = {".......", ".......", ".......", ".......",
                         ".......", ".......", "oo....."};
const Rows kFull = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogbpogo"};

// A chain of distinct empty cells, each next to the one before.
void expectChainOfEmptyCells(const Matrixi* matrix, const std::vector<AutoPlayer::Cell>& cells) {
  // Rows run from the top down while y counts up from the bottom, so cell (x, y) is in row 6 - y:
  // y = 0 reads row 6, the last string.
  const Rows rows = puzzle_test::rowsFromBoard(matrix);
  std::set<AutoPlayer::Cell> seen;
  for (size_t k = 0; k < cells.size(); ++k) {
    const auto [x, y] = cells[k];
    EXPECT_EQ(rows[static_cast<size_t>(6 - y)][static_cast<size_t>(x)], '.');
    EXPECT_TRUE(seen.insert(cells[k]).second);
    if (k > 0) {
      // The distances in x and y must add up to 1, which rules out diagonal steps and jumps.
      EXPECT_EQ(std::abs(x - cells[k - 1].first) + std::abs(y - cells[k - 1].second), 1);
    }
  }
}

using AutoPlayerPlanTest = roost::testing::EngineTest;

TEST_F(AutoPlayerPlanTest, PrefersAPlacementThatCompletesAGroup) {
  const Matrixi* matrix = puzzle_test::boardFromRows(kTwoOrange);
  const AutoPlayer::Plan plan = AutoPlayer::bestPlan(matrix, {0, 0, 0, 0});
  ASSERT_EQ(plan.cells.size(), 4u);
  // Two oranges on the board and the four of the string make one group of 6.
  EXPECT_EQ(plan.points, 6);
  expectChainOfEmptyCells(matrix, plan.cells);
}

TEST_F(AutoPlayerPlanTest, CountsPointsAsTheScorerDoesAndLetsOmniBirdsJoinAnyGroup) {
  // Four greens in the bottom row: an omni bird and a green one beside them make six.
  const Rows rows = {".......", ".......", ".......", ".......", ".......", ".......", "gggg..."};
  const Matrixi* matrix = puzzle_test::boardFromRows(rows);
  // Omni bird (4) and green (1) join the four greens for 6; the two purples (3) fit no group and
  // add nothing.
  const AutoPlayer::Plan plan = AutoPlayer::bestPlan(matrix, {4, 1, 3, 3});
  EXPECT_EQ(plan.points, 6) << "one group of six";
  expectChainOfEmptyCells(matrix, plan.cells);
  const AutoPlayer::Plan none = AutoPlayer::bestPlan(matrix, {3, 3, 3, 3});
  EXPECT_EQ(none.points, 0);
  EXPECT_EQ(none.cells.size(), 4u) << "any legal chain when nothing vanishes";
  expectChainOfEmptyCells(matrix, none.cells);
}

TEST_F(AutoPlayerPlanTest, FindsNothingWhereTheStringHasNoRoom) {
  EXPECT_TRUE(AutoPlayer::bestPlan(puzzle_test::boardFromRows(kFull), {0, 1, 2, 3}).cells.empty());
  EXPECT_TRUE(AutoPlayer::bestPlan(nullptr, {0}).cells.empty());
}

class AutoPlayerRoundTest : public RoundTest {};

TEST_F(AutoPlayerRoundTest, PlaysThroughTouchesAndTapsPlayAgainOnTheRoundOverPanel) {
  globals::gameSetting()->setTutored(true);
  startRound(GAME_MODE_INSANE);
  constexpr int kLook = 5;
  AutoPlayer player({1, 2, 3, true, kLook});
  int frames = 0;
  // The frame limit stops a stalled player from hanging the test; the check after the loop then
  // fails instead.
  while (player.getMovesPlayed() < 3 && frames < 600) {
    player.step();
    host.advanceFrames(1);
    ++frames;
  }
  EXPECT_EQ(player.getMovesPlayed(), 3);
  int birds = 0;
  for (const std::string& row : boardColors()) {
    for (char cell : row) birds += cell != '.';
  }
  // Each move lays four birds; a group that vanished takes at least six.
  EXPECT_GT(birds + player.getPointsPlanned(), 0) << "the moves reached the board";
  // Three moves of four birds lay 12 at most, and vanished groups only lower the count.
  EXPECT_LE(birds, 12);

  // Three moves a round: then it waits for the clock.
  while (player.getRoundsFinished() == 0 && frames < 60 * 30) {
    player.step();
    host.advanceFrames(1);
    ++frames;
  }
  EXPECT_EQ(player.getRoundsFinished(), 1);
  EXPECT_EQ(player.getMovesPlayed(), 3);
  EXPECT_TRUE(layer->isTimeUp());
  GORoundOver* panel = nullptr;
  for (roost::Object* child : *scene->getChildren()) {
    if (auto* found = dynamic_cast<GORoundOver*>(child)) panel = found;
  }
  ASSERT_NE(panel, nullptr) << "the round ends on its panel";

  // A look at the panel, the tap, the button's pulse and the fade.
  GameScene* next = nullptr;
  // Waits at most 125 frames. While another kind of scene runs, the cast gives null and the loop
  // goes on; a transition must also have ended before the new scene counts.
  for (int more = 0; more < kLook + 120 && !next; ++more) {
    player.step();
    host.advanceFrames(1);
    auto* running = dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene());
    if (running != scene && !roost::Director::current()->isInTransition()) next = running;
  }
  ASSERT_NE(next, nullptr) << "play again was tapped";
  EXPECT_TRUE(next->getGameLayer()->getPaused()) << "the new round starts with its banner";
  EXPECT_EQ(player.getRoundsFinished(), 1);
}

}  // namespace
}  // namespace round_test
