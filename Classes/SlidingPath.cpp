/*
 * Colours board cells one by one as a finger slides, keeping the board, the path and the string's
 * selection in step. After each accepted cell or step back, the selected index equals the path's
 * length, which is also the index of the next colour to place. tryColorIndex does this during the
 * slide, and valid ends it by keeping or undoing the cells.
 */
#include "SlidingPath.h"

#include "Color.h"
#include "GOBoard.h"
#include "GOString.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "engine/base/Log.h"

SlidingPath* SlidingPath::create(GOBoard* board, GOString* string) {
  auto* path = new SlidingPath();
  return roost::finishCreate(path, path->init(board, string));
}

bool SlidingPath::init(GOBoard* board, GOString* string) {
  if (!board || !string) {
    roost::logWarning("SlidingPath: needs a board and a string");
    return false;
  }
  setBoard(board);
  setString(string);
  setPath(ObjectArray::create());
  return true;
}

SlidingPath::~SlidingPath() {
  if (board_) board_->release();
  if (string_) string_->release();
  if (path_) path_->release();
}

void SlidingPath::setBoard(GOBoard* board) {
  roost::assignRetained(board_, board);
}

void SlidingPath::setString(GOString* string) {
  roost::assignRetained(string_, string);
}

void SlidingPath::setPath(ObjectArray* path) {
  roost::assignRetained(path_, path);
}

int SlidingPath::stringSize() const {
  return string_ ? string_->getSize() : 0;
}

void SlidingPath::tryColorIndex(const Index2i* cell) {
  if (!cell || !board_ || !string_ || !path_) return;
  const int count = static_cast<int>(path_->count());
  if (count > 0) {
    auto* last = static_cast<Index2i*>(path_->lastObject());
    if (!last->corssAround(cell)) return;
    // Tested before the length and occupancy checks, since the previous cell is occupied and a
    // full path must still be able to shrink. With cells A, B, C and B offered, C is emptied, two
    // cells remain and index 2 is selected.
    if (count >= 2 && cell->isEqual(path_->objectAtIndex(path_->count() - 2))) {
      board_->setColor(kEmptyCell, last, true);
      path_->removeLastObject();
      string_->selectIndex(count - 1, true);
      return;
    }
  }
  if (count >= stringSize()) return;
  // The bounds check comes before colorAtIndex reads the cell.
  if (!board_->getColorMatrix()->isValidIndex(cell)) return;
  if (board_->colorAtIndex(cell) != kEmptyCell) return;
  board_->setColor(string_->colorAtIndex(count), cell, true);
  // A cell of its own: the caller may reuse the one it offered.
  path_->addObject(Index2i::create(cell->getX(), cell->getY()));
  string_->selectIndex(count + 1, true);
}

void SlidingPath::cancelSliding() {
  if (!path_) return;
  while (!path_->empty()) {
    if (board_) board_->setColor(kEmptyCell, static_cast<Index2i*>(path_->lastObject()), false);
    path_->removeLastObject();
  }
  if (string_) string_->selectIndex(0, true);
}

bool SlidingPath::valid() {
  if (!path_ || static_cast<int>(path_->count()) < stringSize()) {
    cancelSliding();
    return false;
  }
  // Only the list is emptied; the colours stay on the board, and a later cancelSliding can no
  // longer remove them.
  path_->removeAllObjects();
  string_->resetColors();
  string_->selectIndex(0, true);
  return true;
}
