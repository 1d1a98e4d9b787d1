/*
 * Plays the game by sending touches. Each step either sends the next touch of a prepared script
 * or, once the script is used up, looks at the running scene and prepares another: a tap on a
 * button, the slide a tutorial asks for, or a planned move. A move is planned by trying every
 * chain of empty cells that fits the string and scoring it with the game's own elimination rule.
 * The script, its position and the wait counters carry over from step to step.
 */
#include "AutoPlayer.h"

#include "AdjacencyMode.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOButtonWithLabel.h"
#include "GORoundOver.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "ObjectArray.h"
#include "OmniColorModeDecorator.h"
#include "TutorialLayer.h"
#include "TutorialScene.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kThreshold = GameLayer::kEliminationThreshold;
// A string runs straight or bends at right angles, while groups of birds also touch diagonally.
constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Every chain of empty cells as long as the string. The search works on plain
// integers; only a placement that may complete a group is copied into the
// scratch matrix that the elimination rule examines.
class PlanSearch {
 public:
  // Members are initialised in the order of their declaration, which matters here: grid_ needs the
  // width and height, and rule_ works on scratch_. `colors` is kept by reference and must outlive
  // the search.
  PlanSearch(const Matrixi* matrix, const std::vector<int>& colors)
      : width_(matrix->getWidth()),
        height_(matrix->getHeight()),
        grid_(matrix->getData(), matrix->getData() + width_ * height_),
        scratch_(*matrix),
        colors_(colors),
        rule_(OmniColorModeDecorator::create(AdjacencyMode::create(kThreshold, &scratch_))) {}

  AutoPlayer::Plan run() {
    // Without colours, extend would read past the end of an empty list.
    if (colors_.empty() || !rule_) return best_;
    // Each cell is tried as the place of the first bird, so a row of cells is tried from both
    // ends, with the colours in opposite order.
    for (int x = 0; x < width_; ++x) {
      for (int y = 0; y < height_; ++y) extend(x, y);
    }
    return best_;
  }

 private:
  bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  // Column by column, the order in which the data was copied from the matrix: with a height of 7,
  // cell (2, 3) is at 2 * 7 + 3 = 17.
  int& at(int x, int y) { return grid_[static_cast<size_t>(x * height_ + y)]; }
  int at(int x, int y) const { return grid_[static_cast<size_t>(x * height_ + y)]; }

  // Depth-first search with undo. The chain's length is the index of the next colour, and a placed
  // bird fills its cell, so the chain cannot cross itself. A string of three has at most 4 * 3 =
  // 12 chains from each start.
  void extend(int x, int y) {
    if (!inside(x, y) || at(x, y) != kEmptyCell) return;
    at(x, y) = colors_[chain_.size()];
    chain_.emplace_back(x, y);
    if (chain_.size() == colors_.size()) {
      judge();
    } else {
      for (const auto& step : kSteps) extend(x + step[0], y + step[1]);
    }
    // Both the chain and the grid must be put back, or the next branch would start from a board
    // with leftover birds.
    chain_.pop_back();
    at(x, y) = kEmptyCell;
  }

  void judge() {
    // The scorer gives each path its length times the number of paths.
    const int points = mayCompleteGroup() ? pointsByTheRule() : 0;
    const int neighbours = sameColorNeighbours();
    // The first complete chain is taken even if it scores nothing, so a plan without cells means
    // that the string fits nowhere. Points decide first and matching neighbours break a tie; if
    // both are equal, the earlier chain stays.
    if (best_.cells.empty() || points > best_.points ||
        (points == best_.points && neighbours > best_.neighbours)) {
      best_ = {chain_, points, neighbours};
    }
  }

  int pointsByTheRule() {
    for (const auto& [x, y] : chain_) scratch_.setValue(at(x, y), x, y);
    int cells = 0;
    // Two paths of 4 and 5 cells give 9 * 2 = 18 points, the same as 4 * 2 + 5 * 2.
    int groups = 0;
    {
      // Frees the arrays of each trial at the end of the block; otherwise they would pile up over
      // the whole search. The paths must not be used after it, so only the two sums leave the
      // block.
      roost::AutoreleasePool pool;
      ObjectArray* paths = rule_->eliminationPaths();
      groups = static_cast<int>(paths->count());
      for (size_t i = 0; i < paths->count(); ++i) {
        cells += static_cast<int>(roost::objectAt<ObjectArray>(paths, i)->count());
      }
    }
    // The chain's cells were empty before, so this restores the scratch matrix for the next trial.
    for (const auto& [x, y] : chain_) scratch_.setValue(kEmptyCell, x, y);
    return cells * groups;
  }

  // Whether a placed bird is part of at least threshold birds of one colour
  // (omni birds counting for each) that touch: only then can anything vanish
  // that did not vanish before.
  bool mayCompleteGroup() {
    for (size_t k = 0; k < chain_.size(); ++k) {
      const int color = colors_[k];
      // Plain colours are the values below COLOR_OMNI. A plain bird is tested with its own colour
      // only, an omni bird with each of them in turn.
      for (int plain = 0; plain < COLOR_OMNI; ++plain) {
        if ((color == plain || color == COLOR_OMNI) && reach(chain_[k], plain) >= kThreshold) {
          return true;
        }
      }
    }
    return false;
  }

  // Birds of `color` or omni joined to `start`, counted up to the threshold.
  int reach(AutoPlayer::Cell start, int color) {
    seen_.assign(grid_.size(), 0);
    queue_.assign(1, start);
    seen_[index(start.first, start.second)] = 1;
    int count = 0;
    // Stops at the threshold, since a larger group would not change the answer.
    for (size_t next = 0; next < queue_.size() && count < kThreshold; ++next) {
      ++count;
      const auto [x, y] = queue_[next];
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const int nx = x + dx;
          const int ny = y + dy;
          if (!inside(nx, ny) || seen_[index(nx, ny)]) continue;
          const int other = at(nx, ny);
          if (other != color && other != COLOR_OMNI) continue;
          // Cells are marked when they are queued, so none is counted twice. The start is marked
          // before the loop, which also rules out the step of (0, 0).
          seen_[index(nx, ny)] = 1;
          queue_.emplace_back(nx, ny);
        }
      }
    }
    return count;
  }

  size_t index(int x, int y) const { return static_cast<size_t>(x * height_ + y); }

  int sameColorNeighbours() const {
    int count = 0;
    for (size_t k = 0; k < chain_.size(); ++k) {
      const auto [x, y] = chain_[k];
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          if ((dx || dy) && inside(x + dx, y + dy)) {
            const int other = at(x + dx, y + dy);
            // Each matching neighbour adds 1. Two touching birds of the chain with the same colour
            // count each other and add 2. An omni bird matches any bird but no empty cell.
            count += other == colors_[k] || other == COLOR_OMNI ||
                     (colors_[k] == COLOR_OMNI && other != kEmptyCell);
          }
        }
      }
    }
    return count;
  }

  int width_;
  int height_;
  std::vector<int> grid_;
  Matrixi scratch_;
  const std::vector<int>& colors_;
  roost::RefPtr<OmniColorModeDecorator> rule_;
  std::vector<AutoPlayer::Cell> chain_;
  std::vector<char> seen_;
  std::vector<AutoPlayer::Cell> queue_;
  AutoPlayer::Plan best_;
};

}  // namespace

AutoPlayer::Plan AutoPlayer::bestPlan(const Matrixi* matrix, const std::vector<int>& colors) {
  if (!matrix) return {};
  return PlanSearch(matrix, colors).run();
}

void AutoPlayer::step() {
  roost::Director* director = roost::Director::current();
  if (nextEvent_ < script_.size()) {
    // With framesPerTouch at 3, two steps pass without a touch and the third sends it. A wait of 0
    // or 1 sends it on the next step.
    if (wait_ > 0 && --wait_ > 0) return;
    const TouchEvent& event = script_[nextEvent_++];
    director->getTouchDispatcher().handleTouch(kTouchId, event.phase, event.point);
    // After the last touch the longer wait is set. The script is used up by then, so playRound
    // counts that wait down, not this branch.
    wait_ = nextEvent_ < script_.size() ? settings_.framesPerTouch : settings_.framesBetweenMoves;
    return;
  }
  // Only new scripts are held back during a transition; one that has begun is played to its end
  // above.
  if (director->isInTransition()) return;
  roost::Scene* scene = director->getRunningScene();
  if (auto* menu = dynamic_cast<MenuScene*>(scene)) {
    if (menu->getMenuLayer()) tapWhenLooked(menu->getMenuLayer()->getPlayButton());
    return;
  }
  if (auto* tutorial = dynamic_cast<TutorialScene*>(scene)) {
    followTutorial(tutorial->getTutorialLayer());
    return;
  }
  if (GameLayer* layer = playLayerOf(scene)) playRound(scene, layer);
}

GameLayer* AutoPlayer::playLayerOf(roost::Scene* scene) {
  if (auto* round = dynamic_cast<GameScene*>(scene)) return round->getGameLayer();
  return nullptr;
}

void AutoPlayer::followTutorial(const TutorialLayer* tutorial) {
  if (!tutorial || tutorial->getPaused()) return;
  const GOBoard* board = tutorial->getGameLayer()->getBoard();
  if (tutorial->isFinished()) {
    // Anywhere will do: the last panel over the middle of the board.
    tapWhenLooked(tutorial, board->birdPositionAtIndex(3, 3));
    return;
  }
  const ObjectArray* path = tutorial->getEnabledTouchPath();
  // The path object itself is what is looked at, so a different path starts the wait afresh. The
  // test for an empty path also guarantees that script_.back() below has a touch to read.
  if (!path || path->count() == 0 || !lookedAt(path)) return;
  // The slide that the finger shows; until it counts, the same again.
  script_.clear();
  nextEvent_ = 0;
  wait_ = 0;
  for (roost::Object* object : *path) {
    const auto* cell = static_cast<const Index2i*>(object);
    script_.push_back({script_.empty() ? roost::TouchPhase::Began : roost::TouchPhase::Moved,
                       board->birdPositionAtIndex(cell)});
  }
  script_.push_back({roost::TouchPhase::Ended, script_.back().point});
}

void AutoPlayer::playRound(roost::Scene* scene, GameLayer* layer) {
  // A round is recognised by the address of its layer, and a new one starts its counters from
  // zero.
  if (layer != playing_) {
    playing_ = layer;
    playingCounted_ = false;
    movesThisRound_ = 0;
  }
  if (layer->isTimeUp()) {
    // The time stays up over many steps, so the flag makes the round count once.
    if (!playingCounted_) ++roundsFinished_;
    playingCounted_ = true;
    if (!settings_.startNewRounds) return;
    for (roost::Object* child : *scene->getChildren()) {
      if (auto* panel = dynamic_cast<GORoundOver*>(child)) {
        tapWhenLooked(panel->getPlayAgainButton());
      }
    }
    return;
  }
  if (layer->getPaused()) return;
  if (wait_ > 0) {
    --wait_;
    return;
  }
  // A limit of 0 or less means no limit.
  if (settings_.movesPerRound > 0 && movesThisRound_ >= settings_.movesPerRound) return;
  planMove(layer);
}

void AutoPlayer::tapWhenLooked(const roost::Node* button) {
  if (!button || !button->getParent()) return;
  // The button's position is relative to its parent, so the parent has to convert it; a button
  // without one was turned away above.
  tapWhenLooked(button, button->getParent()->convertToWorldSpace(button->getPosition()));
}

void AutoPlayer::tapWhenLooked(const void* looked, roost::Vec2 point) {
  if (!lookedAt(looked)) return;
  script_ = {{roost::TouchPhase::Began, point}, {roost::TouchPhase::Ended, point}};
  nextEvent_ = 0;
  wait_ = 0;
}

bool AutoPlayer::lookedAt(const void* thing) {
  if (thing != looking_) {
    looking_ = thing;
    lookWait_ = settings_.framesBeforeTap;
  }
  // With framesBeforeTap at 2, the first two calls for a thing answer false and the third answers
  // true. Things are told apart by address alone.
  if (lookWait_-- > 0) return false;
  // Looked at again before an action that missed is tried once more.
  lookWait_ = settings_.framesBeforeTap;
  return true;
}

void AutoPlayer::planMove(GameLayer* layer) {
  GOBoard* board = layer->getBoard();
  GOString* string = layer->getString();
  std::vector<int> colors;
  for (int i = 0; i < string->getSize(); ++i) colors.push_back(string->colorAtIndex(i));
  const Plan plan = bestPlan(board->getColorMatrix(), colors);
  // No room: the clock will end the round.
  if (plan.cells.empty()) return;
  script_.clear();
  nextEvent_ = 0;
  // Cell k takes colour k of the string, so the touches must follow the order of the chain.
  for (size_t k = 0; k < plan.cells.size(); ++k) {
    const roost::Vec2 point = board->birdPositionAtIndex(plan.cells[k].first, plan.cells[k].second);
    script_.push_back({k == 0 ? roost::TouchPhase::Began : roost::TouchPhase::Moved, point});
  }
  // The finger is lifted where it last was, on the final cell.
  script_.push_back({roost::TouchPhase::Ended, script_.back().point});
  wait_ = 0;
  ++movesThisRound_;
  // Moves and points are counted when planned, before the first touch is sent, so the points are a
  // forecast and not the score.
  ++movesPlayed_;
  pointsPlanned_ += plan.points;
}
