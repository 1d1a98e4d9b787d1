#pragma once

#include <limits>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

class GOBoard;
class GOScorerDelegate;
class Score;

namespace roost {
class Array;
class Label;
class Sprite;
}  // namespace roost

// Turns the paths that vanish in a move into points: it empties the paths on
// the board, flies a label per path from the path's centre to the total, adds
// the path's points when its label lands and keeps the round's score.
//
// The scorer and the board share a parent, so board positions less the
// scorer's position are the scorer's own coordinates. A move's labels run on
// their own; a new move may start while labels of the last one still fly, and
// each label adds its own points when it lands.
class GOScorer : public roost::Node {
 public:
  static constexpr const char* kImageFrame = "score-total.png";
  static constexpr const char* kFontFile = "Fonts/AppleCasualNum.ttf";
  static constexpr int kTotalFontSize = 30;
  static constexpr int kPathFontSize = 24;
  // Labels of one move start this far apart.
  static constexpr float kLabelInterval = 0.5f;
  // From a label's start to its landing.
  static constexpr float kLabelFlight = 0.6f;
  // The width of one digit of the total.
  static constexpr float kDigitWidth = 8.4f;

  // Null when the picture of the total is not in the loaded sheets.
  static GOScorer* create(GOBoard* board);
  ~GOScorer() override;

  virtual Score* getScore() const { return score_; }
  // The points of the labels still flying: their paths have vanished but the
  // total does not hold them yet. A round saved now is worth score + these.
  float getPendingPoints() const { return pendingPoints_; }
  virtual GOScorerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(GOScorerDelegate* delegate) { delegate_ = delegate; }
  virtual GOBoard* getBoard() const { return board_; }
  virtual void setBoard(GOBoard* board);
  // The picture and the total: `create` makes both as children; the setters
  // only keep the node given (retained) and leave the children as they are.
  virtual roost::Sprite* getImage() const { return image_; }
  virtual void setImage(roost::Sprite* image);
  virtual roost::Label* getLabel() const { return label_; }
  virtual void setLabel(roost::Label* label);
  virtual float getLabelWidth() const { return labelWidth_; }
  virtual GOScorer* setLabelWidth(float labelWidth);

  // Where the total's room ends on the right, in the scorer's coordinates
  // (the play layer puts its clock there); none by default. The room begins
  // at the picture's right edge. A total that would cross either end is
  // moved into the room, and one wider than the room is set smaller to fit.
  float getLabelRoomRight() const { return labelRoomRight_; }
  void setLabelRoomRight(float right);

  // Takes the score (retained; null gives a new score of 0) and lays the total
  // out afresh: the picture jumps to its place. For a new and a restored round.
  void setScore(Score* score);

  // One move: the delegate hears the beginning at once, every path vanishes
  // from the board at once, and the delegate hears the end when the last label
  // has landed, (n - 1) × 0.5 + 0.6 s later, or at once for no path.
  void score(const roost::Array* paths);
  // The index-th of `count` paths: k cells give k × count points, shown as
  // "+k" and, for more than one path, "xcount". The label flies to where the
  // picture stands now.
  void scorePath(const roost::Array* path, int index, int count);
  void addScore(float points, roost::Color3B color);
  // Shows the total and, when its number of digits changed, makes room for it.
  void updateScoreUI();

  roost::Vec2 positionOfPath(const roost::Array* path) const;
  // The path's plain colour; white for a path of omni birds only.
  roost::Color3B colorOfPath(const roost::Array* path) const;

 protected:
  GOScorer() = default;
  bool init(GOBoard* board);

 private:
  // Keeps the total within its room (see setLabelRoomRight), the picture
  // where it is going.
  void fitLabelInRoom();
  // The label that flies from the path to the total and then adds the points.
  void flyLabel(roost::Label* label, float delay, float points, roost::Color3B color, bool last);

  Score* score_ = nullptr;  // retained
  GOScorerDelegate* delegate_ = nullptr;
  GOBoard* board_ = nullptr;        // retained
  roost::Sprite* image_ = nullptr;  // retained, also a child
  roost::Label* label_ = nullptr;   // retained, also a child
  float labelWidth_ = 0;
  float labelRoomRight_ = std::numeric_limits<float>::infinity();
  float pendingPoints_ = 0;
};
