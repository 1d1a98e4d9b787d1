#pragma once

#include <string>

#include "engine/base/Object.h"

class ObjectArray;

// The eight grid directions, counter-clockwise from +x. Even values are the
// orthogonal neighbours, odd values the diagonals; neighbour scans rely on
// this order.
enum Direction : int {
  DIRECTION_RIGHT = 0,
  DIRECTION_UP_RIGHT = 1,
  DIRECTION_UP = 2,
  DIRECTION_UP_LEFT = 3,
  DIRECTION_LEFT = 4,
  DIRECTION_DOWN_LEFT = 5,
  DIRECTION_DOWN = 6,
  DIRECTION_DOWN_RIGHT = 7,
};

constexpr int kDirectionCount = 8;

struct DirectionOffset {
  int dx;
  int dy;
};

// Indexed by Direction; y grows upwards.
inline constexpr DirectionOffset kDirectionOffsets[kDirectionCount] = {
    {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1},
};

// The orthogonal neighbours in the order every cross-shaped scan uses.
inline constexpr Direction kCrossDirections[4] = {DIRECTION_RIGHT, DIRECTION_UP, DIRECTION_LEFT,
                                                  DIRECTION_DOWN};

// A cell of a grid: x is the column, y the row. A value type: two distinct
// objects with the same coordinates are equal.
class Index2i : public roost::Object {
 public:
  static Index2i* create(int x, int y);

  Index2i(int x, int y) : x_(x), y_(y) {}
  Index2i(const Index2i& other) = default;

  Index2i* copy() const override { return new Index2i(*this); }
  bool isEqual(const roost::Object* other) const override;

  virtual int getX() const { return x_; }
  virtual Index2i* setX(int x);
  virtual int getY() const { return y_; }
  virtual Index2i* setY(int y);

  // "(x,y)".
  std::string description() const;
  // The neighbour in `direction`, unchecked: it may lie off every grid.
  Index2i* nextIndexIn(Direction direction) const;
  // The four orthogonal neighbours (+x, +y, -x, -y), off-grid ones included.
  ObjectArray* indicesCrossAround() const;
  // True when `other` is one of the four orthogonal neighbours (not this cell itself).
  bool corssAround(const Index2i* other) const;

 private:
  int x_ = 0;
  int y_ = 0;
};
