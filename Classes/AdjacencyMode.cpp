/*
 * Finds groups of touching cells of one colour in three passes: a flood fill gives each group a
 * number, a count adds up the cells per number, and a last scan writes the large groups out as
 * paths. The passes hand their results on through the label matrix and the label count, so steps
 * called one by one must keep that order.
 */
#include "AdjacencyMode.h"

#include "Arrayi.h"
#include "Color.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "engine/base/Log.h"

namespace {
constexpr int kNoLabel = -1;
}

AdjacencyMode* AdjacencyMode::create(int threshold, Matrixi* colorMatrix) {
  return roost::finishCreate(new AdjacencyMode(threshold, colorMatrix), true);
}

AdjacencyMode::~AdjacencyMode() {
  roost::assignRetained(labelMatrix_, static_cast<Matrixi*>(nullptr));
}

AdjacencyMode* AdjacencyMode::setLabelMatrix(Matrixi* labelMatrix) {
  roost::assignRetained(labelMatrix_, labelMatrix);
  return this;
}

AdjacencyMode* AdjacencyMode::setLabelCount(int labelCount) {
  labelCount_ = labelCount;
  return this;
}

ObjectArray* AdjacencyMode::eliminationPaths() {
  // The caller gets an empty array rather than null and can loop over it as usual.
  if (!getColorMatrix()) {
    roost::logWarning("AdjacencyMode::eliminationPaths: no colour matrix");
    return ObjectArray::create();
  }
  floodFillLabel();
  return eliminationPathsExtractedFromLabelMatrix();
}

// A new matrix is made each time instead of clearing the old one, so a label matrix that someone
// else still holds keeps its contents. Without colours the result is a matrix of 0 by 0.
void AdjacencyMode::initLabel() {
  const Matrixi* colors = getColorMatrix();
  int width = colors ? colors->getWidth() : 0;
  int height = colors ? colors->getHeight() : 0;
  setLabelMatrix(Matrixi::create(width, height, kNoLabel));
  setLabelCount(0);
}

// The centre cell is read without a bounds test, so the caller must have checked it. Neighbours
// are tested before they are read. The visitor lets the fill use this scan without building a list
// of index objects.
template <class Visit>
void AdjacencyMode::forEachSameColorNeighbor(const Matrixi* colors, int x, int y,
                                             Visit visit) const {
  int color = colors->valueAt(x, y);
  for (const DirectionOffset& offset : kDirectionOffsets) {
    int nx = x + offset.dx;
    int ny = y + offset.dy;
    if (colors->isValidIndex(nx, ny) && colors->valueAt(nx, ny) == color) visit(nx, ny);
  }
}

ObjectArray* AdjacencyMode::sameColorNeighborsAround(const Index2i* cell) const {
  ObjectArray* neighbors = ObjectArray::create();
  const Matrixi* colors = getColorMatrix();
  if (!colors || !colors->isValidIndex(cell)) return neighbors;
  // An empty cell matches other empty cells here; it is isUnlabelledBird that keeps them out of
  // the groups.
  forEachSameColorNeighbor(colors, cell->getX(), cell->getY(),
                           [&](int x, int y) { neighbors->addObject(Index2i::create(x, y)); });
  return neighbors;
}

bool AdjacencyMode::isUnlabelledBird(const Matrixi* colors, const Matrixi* labels, int x, int y) {
  return colors->valueAt(x, y) != kEmptyCell && labels->valueAt(x, y) == kNoLabel;
}

// Both matrices are tested because a label matrix set by hand may differ in size from the colours.
bool AdjacencyMode::canFloodFillLabelFrom(int x, int y) const {
  const Matrixi* colors = getColorMatrix();
  return colors && labelMatrix_ && colors->isValidIndex(x, y) && labelMatrix_->isValidIndex(x, y) &&
         isUnlabelledBird(colors, labelMatrix_, x, y);
}

bool AdjacencyMode::canFloodFillLabelFrom(const Index2i* cell) const {
  return cell && canFloodFillLabelFrom(cell->getX(), cell->getY());
}

void AdjacencyMode::floodFillLabelFrom(int x, int y, int label) {
  const Matrixi* colors = getColorMatrix();
  Matrixi* labels = labelMatrix_;
  if (!colors || !labels || !labels->isValidIndex(x, y)) return;
  // First in, first out; a cell is labelled when it leaves the queue, so it may
  // be queued more than once. A repeat finds the cell already labelled: its
  // neighbours were queued the first time, and looking at them again would only
  // queue cells that are queued already.
  queue_.clear();
  queue_.push_back({x, y});
  // The queue grows while it is read, hence the index and the copied cell: push_back may move the
  // storage. A 2 by 2 block of one colour queues 1 + 3 + 2 + 1 = 7 entries, of which 4 are
  // labelled and 3 skipped.
  for (size_t front = 0; front < queue_.size(); ++front) {
    Cell cell = queue_[front];
    // The start is exempt, so a fill that begins on a cell already carrying this label still
    // spreads to its unlabelled neighbours.
    if (front > 0 && labels->valueAt(cell.x, cell.y) == label) continue;
    labels->setValue(label, cell.x, cell.y);
    forEachSameColorNeighbor(colors, cell.x, cell.y, [&](int nx, int ny) {
      if (isUnlabelledBird(colors, labels, nx, ny)) queue_.push_back({nx, ny});
    });
  }
}

// The count is not raised here. A caller that fills by hand must raise it before the next group,
// or both groups share one label.
void AdjacencyMode::floodFillLabelFrom(const Index2i* start) {
  if (start) floodFillLabelFrom(start->getX(), start->getY(), labelCount_);
}

void AdjacencyMode::floodFillLabel() {
  initLabel();
  const Matrixi* colors = getColorMatrix();
  if (!colors) return;
  for (int x = 0; x < colors->getWidth(); ++x) {
    for (int y = 0; y < colors->getHeight(); ++y) {
      if (!canFloodFillLabelFrom(x, y)) continue;
      // The fill covers the whole group before the scan goes on, so the next cell without a label
      // belongs to a new group.
      floodFillLabelFrom(x, y, labelCount_);
      ++labelCount_;
    }
  }
}

Arrayi* AdjacencyMode::nodeCountsForEachLabel() const {
  Arrayi* counts = Arrayi::create(labelCount_, 0);
  if (!labelMatrix_) return counts;
  for (int x = 0; x < labelMatrix_->getWidth(); ++x) {
    for (int y = 0; y < labelMatrix_->getHeight(); ++y) {
      int label = labelMatrix_->valueAt(x, y);
      if (label != kNoLabel) counts->setValue(counts->valueAt(label) + 1, label);
    }
  }
  return counts;
}

bool AdjacencyMode::hasEnoughNodesForLabel(int label, const Arrayi* counts) const {
  return counts && counts->valueAt(label) >= getThreshold();
}

ObjectArray* AdjacencyMode::eliminationPathsExtractedFromLabelMatrix() const {
  const Arrayi* counts = nodeCountsForEachLabel();
  Arrayi* pathNumbers = Arrayi::create(labelCount_, -1);
  int pathCount = 0;
  // Translates labels into path numbers. With a threshold of 4, counts of 2, 5, 3, 4 give the
  // numbers -1, 0, -1, 1 and two paths.
  for (int label = 0; label < labelCount_; ++label) {
    if (hasEnoughNodesForLabel(label, counts)) pathNumbers->setValue(pathCount++, label);
  }
  ObjectArray* paths = ObjectArray::create();
  // Without a label matrix the counts are all 0, so with a threshold of at least 1 this returns
  // before the matrix is read.
  if (pathCount == 0) return paths;

  for (int i = 0; i < pathCount; ++i) paths->addObject(ObjectArray::create());
  for (int x = 0; x < labelMatrix_->getWidth(); ++x) {
    for (int y = 0; y < labelMatrix_->getHeight(); ++y) {
      // Cells without a label hold -1, which the index test drops as well.
      int label = labelMatrix_->valueAt(x, y);
      // A label beyond the count (a hand-set label matrix) was reported by the count.
      if (!pathNumbers->isValidIndex(label)) continue;
      int pathNumber = pathNumbers->valueAt(label);
      if (pathNumber != -1) {
        roost::objectAt<ObjectArray>(paths, static_cast<size_t>(pathNumber))
            ->addObject(Index2i::create(x, y));
      }
    }
  }
  return paths;
}
