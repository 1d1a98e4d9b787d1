/*
 * Keeps a grid of birds in step with a colour matrix and converts between cells, positions and
 * touches. init fixes the grid's size and makes the birds, takes the cell size from the first of
 * them and then installs an empty matrix. From then on setColor and vanishPath write the matrix
 * first and the bird second, while setColorMatrix repaints the whole grid. The matrix holds the
 * current state at once; a vanishing bird still answers its old colour until its animation ends.
 */
#include "GOBoard.h"

#include <cmath>

#include "AudioManager.h"
#include "BatchNodeCache.h"
#include "Color.h"
#include "GOBird.h"
#include "Globals.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"

namespace {
constexpr const char* kSource = "Classes/GOBoard";
// The background is one point wider than the grid on every side.
constexpr float kRim = 1;
}  // namespace

GOBoard* GOBoard::create(int width, int height) {
  auto* board = new GOBoard();
  return roost::finishCreate(board, board->init(width, height));
}

bool GOBoard::init(int width, int height) {
  if (width < 1 || height < 1) {
    roost::logWarning("GOBoard: no board of %d x %d cells", width, height);
    return false;
  }
  gridWidth_ = width;
  gridHeight_ = height;
  roost::Sprite* background = roost::Sprite::createWithSpriteFrameName(kBackgroundFrame);
  if (!background) background = roost::Sprite::create();
  // With the anchor in its lower-left corner the background can take the position given to
  // setPosition unchanged.
  background->setAnchorPoint({0, 0});
  setBackground(background);
  if (roost::SpriteBatchNode* batch =
          BatchNodeCache::sharedInstance()->spriteBatchNode(GOBird::kSheet, false)) {
    batch->addChild(background);
  } else {
    roost::logWarning("GOBoard: no batch node for %s; the board is not shown", GOBird::kSheet);
  }
  ObjectArray* birds = ObjectArray::create();
  // The order of creation fixes the cell of each bird: with a width of 7, element 9 is cell (2,
  // 1), just as birdAt computes it.
  for (int i = 0; i < width * height; ++i) birds->addObject(GOBird::create(kEmptyCell));
  setBirdMatrix(birds);
  cellSize_ = birdAt(0, 0)->getSize();
  // Has to follow the grid size and the birds: setColorMatrix compares the matrix with the one and
  // paints the other.
  setColorMatrix(Matrixi::create(width, height, kEmptyCell));
  return true;
}

GOBoard::~GOBoard() {
  if (colorMatrix_) colorMatrix_->release();
  if (background_) background_->release();
  if (birdMatrix_) birdMatrix_->release();
}

void GOBoard::setBackground(roost::Sprite* background) {
  roost::assignRetained(background_, background);
}

void GOBoard::setBirdMatrix(ObjectArray* birdMatrix) {
  roost::assignRetained(birdMatrix_, birdMatrix);
}

int GOBoard::getWidth() const {
  return colorMatrix_ ? colorMatrix_->getWidth() : 0;
}

int GOBoard::getHeight() const {
  return colorMatrix_ ? colorMatrix_->getHeight() : 0;
}

GOBird* GOBoard::birdAt(int x, int y) const {
  // Each axis is checked by itself: on a board 7 wide, (7, 0) would otherwise give element 7,
  // which is cell (0, 1).
  if (x < 0 || x >= gridWidth_ || y < 0 || y >= gridHeight_) return nullptr;
  return roost::objectAt<GOBird>(birdMatrix_, static_cast<size_t>(x + y * gridWidth_));
}

int GOBoard::colorAtIndex(const Index2i* index) const {
  return colorMatrix_->valueAt(index);
}

GOBird* GOBoard::birdAtIndex(const Index2i* index) const {
  if (!ROOST_CHECK(colorMatrix_->isValidIndex(index), kSource, "birdAtIndex")) return nullptr;
  return birdAt(index->getX(), index->getY());
}

void GOBoard::setColor(int color, const Index2i* index, bool animated) {
  colorMatrix_->setValue(color, index);
  // The matrix has already been handed the bad index; this check keeps the null or off-board index
  // from being used to find a bird.
  if (!colorMatrix_->isValidIndex(index)) return;
  if (GOBird* bird = birdAt(index->getX(), index->getY())) bird->setColor(color, animated);
}

void GOBoard::setColorMatrix(Matrixi* colorMatrix) {
  if (!colorMatrix || colorMatrix->getWidth() != gridWidth_ ||
      colorMatrix->getHeight() != gridHeight_) {
    roost::logWarning("GOBoard: refused a colour matrix that is not %d x %d", gridWidth_,
                      gridHeight_);
    return;
  }
  roost::assignRetained(colorMatrix_, colorMatrix);
  // Setting each bird's colour also ends a vanishing in progress, so no bird empties itself later
  // against the new matrix.
  showColors();
}

void GOBoard::showColors() {
  for (int x = 0; x < gridWidth_; ++x) {
    for (int y = 0; y < gridHeight_; ++y) {
      if (GOBird* bird = birdAt(x, y)) bird->setColor(colorMatrix_->valueAt(x, y), false);
    }
  }
}

void GOBoard::setPosition(roost::Vec2 position) {
  if (background_) background_->setPosition(position);
  // The node stores the grid's corner, not the position passed in: after setPosition({10, 20}),
  // getPosition answers (11, 21). It must be stored before the loop, because birdPositionAtIndex
  // starts from it.
  roost::Node::setPosition(position + roost::Vec2(kRim, kRim));
  for (int x = 0; x < gridWidth_; ++x) {
    for (int y = 0; y < gridHeight_; ++y) {
      if (GOBird* bird = birdAt(x, y)) bird->setPosition(birdPositionAtIndex(x, y));
    }
  }
}

roost::Vec2 GOBoard::birdPositionAtIndex(const Index2i* index) const {
  if (!index) return getPosition();
  return birdPositionAtIndex(index->getX(), index->getY());
}

roost::Vec2 GOBoard::birdPositionAtIndex(int x, int y) const {
  // The half cell leads to the centre: with the grid at (11, 21) and cells of 40, cell (2, 0) is
  // at (111, 41).
  return getPosition() + roost::Vec2((x + 0.5f) * cellSize_, (y + 0.5f) * cellSize_);
}

roost::Rect GOBoard::getRect() const {
  const roost::Vec2& origin = getPosition();
  return roost::Rect(origin.x, origin.y, cellSize_ * getWidth(), cellSize_ * getHeight());
}

Index2i* GOBoard::birdIndexFromTouch(const roost::Touch* touch) const {
  if (!touch || cellSize_ <= 0) return nullptr;
  const roost::Vec2 local = convertToNodeSpace(touch->getLocation());
  // Rounded down rather than cut off: with cells of 40, a touch at -20 gives column -1 and is
  // refused, while a cast of -0.5 would give column 0.
  const float column = std::floor(local.x / cellSize_);
  const float row = std::floor(local.y / cellSize_);
  // Compared as floats first: a touch far away must not overflow the cast.
  if (column < 0 || row < 0 || column >= getWidth() || row >= getHeight()) return nullptr;
  return Index2i::create(static_cast<int>(column), static_cast<int>(row));
}

// The cells read kEmptyCell as soon as this returns, so a caller that needs colorOfPath must ask
// before calling it; positionOfPath does not depend on the colours and works before or after.
void GOBoard::vanishPath(const roost::Array* path) {
  globals::audioManager()->playEffectWithName(kVanishEffect);
  if (!path) return;
  for (const roost::Object* item : *path) {
    auto* cell = static_cast<const Index2i*>(item);
    colorMatrix_->setValue(kEmptyCell, cell);
    // A bad cell is skipped and the rest of the path still vanishes.
    if (!colorMatrix_->isValidIndex(cell)) continue;
    if (GOBird* bird = birdAt(cell->getX(), cell->getY())) bird->vanish();
  }
}

roost::Vec2 GOBoard::positionOfPath(const roost::Array* path) const {
  if (!ROOST_CHECK(path && !path->empty(), kSource, "positionOfPath")) return getPosition();
  roost::Vec2 sum;
  for (const roost::Object* item : *path) {
    // With the grid at (0, 0) and cells of 40, the path (0, 0), (2, 0) sums to (120, 40) and gives
    // (60, 20).
    sum = sum + birdPositionAtIndex(static_cast<const Index2i*>(item));
  }
  return sum * (1.0f / static_cast<float>(path->count()));
}

int GOBoard::colorOfPath(const roost::Array* path) const {
  if (!ROOST_CHECK(path && !path->empty(), kSource, "colorOfPath")) return kEmptyCell;
  for (const roost::Object* item : *path) {
    auto* cell = static_cast<const Index2i*>(item);
    if (!colorMatrix_->isValidIndex(cell)) continue;
    const int color = colorMatrix_->valueAt(cell);
    // The range leaves out both COLOR_OMNI (4) and kEmptyCell (-1): a path reading 4, -1, 2
    // answers 2.
    if (color >= 0 && color < kPlainColorCount) return color;
  }
  return kEmptyCell;
}
