#pragma once

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

class GOBird;
class Index2i;
class Matrixi;
class ObjectArray;

namespace roost {
class Array;
class Sprite;
class Touch;
}  // namespace roost

// The playing field: a background picture and a grid of birds kept in step
// with a colour matrix (a Color or kEmptyCell per cell, column-major). It maps
// cells to positions and touches to cells, and makes the birds of a path vanish.
//
// Like the birds, the board node is never drawn: the background and every
// bird's sprite sit in the shared batch node of the game sheet. Positions are
// in the coordinates of the board's parent (the play layer); row 0 is the
// bottom row. Birds are made once and only shown, hidden and recoloured.
class GOBoard : public roost::Node {
 public:
  static constexpr const char* kBackgroundFrame = "board.png";
  static constexpr const char* kVanishEffect = "PATH_VANISH";

  // An empty board of width × height cells.
  static GOBoard* create(int width, int height);
  ~GOBoard() override;

  // The background's lower-left corner goes to `position`, the grid's to
  // `position` + (1, 1), and every bird to the centre of its cell.
  using roost::Node::setPosition;
  void setPosition(roost::Vec2 position) override;

  virtual Matrixi* getColorMatrix() const { return colorMatrix_; }
  virtual roost::Sprite* getBackground() const { return background_; }
  virtual void setBackground(roost::Sprite* background);
  // The birds in row-major order: cell (x, y) is element x + y × width.
  virtual ObjectArray* getBirdMatrix() const { return birdMatrix_; }
  virtual void setBirdMatrix(ObjectArray* birdMatrix);

  int getWidth() const;
  int getHeight() const;
  // The grid's pitch, the width of a bird's sprite.
  float getCellSize() const { return cellSize_; }

  int colorAtIndex(const Index2i* index) const;
  // An invalid cell is reported and answers null.
  GOBird* birdAtIndex(const Index2i* index) const;
  void setColor(int color, const Index2i* index, bool animated);
  // Takes the matrix (retained) and shows every cell's colour at once, also
  // when it is the matrix the board already has. A matrix of another size than
  // the birds' grid is refused with a log line.
  void setColorMatrix(Matrixi* colorMatrix);

  // The centre of the cell in the parent's coordinates; off-board cells by the
  // same formula.
  roost::Vec2 birdPositionAtIndex(const Index2i* index) const;
  roost::Vec2 birdPositionAtIndex(int x, int y) const;
  // The grid (without the one-point rim of the background).
  roost::Rect getRect() const;
  // The cell under the touch; null off the grid (the rim included).
  Index2i* birdIndexFromTouch(const roost::Touch* touch) const;

  // Plays the vanish sound, empties the path's cells in the matrix at once and
  // lets their birds vanish (0.4 s). A null or empty path only plays the sound.
  void vanishPath(const roost::Array* path);
  // The mean centre of the path's cells. An empty path is reported and
  // answers the board's position.
  roost::Vec2 positionOfPath(const roost::Array* path) const;
  // The first plain colour (0 to 3) along the path; kEmptyCell when there is
  // none (omni birds and empty cells only). An empty path is reported.
  int colorOfPath(const roost::Array* path) const;

 protected:
  GOBoard() = default;
  bool init(int width, int height);

 private:
  GOBird* birdAt(int x, int y) const;
  void showColors();

  Matrixi* colorMatrix_ = nullptr;       // retained
  roost::Sprite* background_ = nullptr;  // retained
  ObjectArray* birdMatrix_ = nullptr;    // retained
  int gridWidth_ = 0;
  int gridHeight_ = 0;
  float cellSize_ = 0;
};
