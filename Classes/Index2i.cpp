/*
 * Gives grid cells equality by coordinates and finds their neighbours. Steps to a neighbour make
 * new objects, while setX and setY change the cell itself and return it so that calls can be
 * chained.
 */
#include "Index2i.h"

#include <cstdlib>
#include <typeinfo>

#include "ObjectArray.h"
#include "engine/base/Log.h"

Index2i* Index2i::create(int x, int y) {
  return roost::finishCreate(new Index2i(x, y), true);
}

bool Index2i::isEqual(const roost::Object* other) const {
  if (other == this) return true;
  // Must come before the typeid below, which throws when given a dereferenced null pointer.
  if (!other) return false;
  // Sets of cells compare cells pairwise; the exact-class test spares most casts.
  auto* index = typeid(*other) == typeid(Index2i) ? static_cast<const Index2i*>(other)
                                                  : dynamic_cast<const Index2i*>(other);
  return index && index->x_ == x_ && index->y_ == y_;
}

Index2i* Index2i::setX(int x) {
  x_ = x;
  return this;
}

Index2i* Index2i::setY(int y) {
  y_ = y;
  return this;
}

std::string Index2i::description() const {
  return roost::formatString("(%d,%d)", x_, y_);
}

Index2i* Index2i::nextIndexIn(Direction direction) const {
  // Guards the table index. A bad direction yields a new cell at the same place, not null.
  if (direction < 0 || direction >= kDirectionCount) {
    roost::logWarning("Index2i::nextIndexIn: no direction %d", static_cast<int>(direction));
    return create(x_, y_);
  }
  const DirectionOffset& offset = kDirectionOffsets[direction];
  return create(x_ + offset.dx, y_ + offset.dy);
}

ObjectArray* Index2i::indicesCrossAround() const {
  ObjectArray* around = ObjectArray::create();
  for (Direction direction : kCrossDirections) around->addObject(nextIndexIn(direction));
  return around;
}

bool Index2i::corssAround(const Index2i* other) const {
  if (!other) return false;
  // From (2,3), the cell (2,4) gives 1, the diagonal (3,4) gives 2 and the cell itself 0.
  return std::abs(other->x_ - x_) + std::abs(other->y_ - y_) == 1;
}
