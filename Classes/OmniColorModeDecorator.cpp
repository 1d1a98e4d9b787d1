/*
 * Runs a wrapped elimination mode once per plain colour, each time on a copy of the board with the
 * omni cells recoloured, and merges the answers. The merge runs in a fixed order: equal paths
 * collapse, longer paths move to the front, then paths covered by an earlier one are dropped. The
 * wrapped mode's colour matrix is swapped during the passes and put back before the merge.
 */
#include "OmniColorModeDecorator.h"

#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "ObjectSet.h"
#include "engine/base/Log.h"

bool LongToShort::operator()(const roost::Object* a, const roost::Object* b) const {
  // Strictly greater, since a sort needs paths of equal length to count as neither before the
  // other. Both objects must be arrays; the casts do not check.
  return static_cast<const roost::Array*>(a)->count() >
         static_cast<const roost::Array*>(b)->count();
}

OmniColorModeDecorator* OmniColorModeDecorator::create(EliminationMode* mode) {
  if (!mode) roost::logWarning("OmniColorModeDecorator: no mode to decorate");
  return roost::finishCreate(new OmniColorModeDecorator(mode), mode != nullptr);
}

OmniColorModeDecorator::OmniColorModeDecorator(EliminationMode* mode)
    : EliminationMode(0, mode ? mode->getColorMatrix() : nullptr) {
  setMode(mode);
}

OmniColorModeDecorator::~OmniColorModeDecorator() {
  roost::assignRetained(mode_, static_cast<EliminationMode*>(nullptr));
}

OmniColorModeDecorator* OmniColorModeDecorator::setMode(EliminationMode* mode) {
  // Changes only the mode; the decorator's own colour matrix stays the one taken from the first
  // mode at construction.
  roost::assignRetained(mode_, mode);
  return this;
}

int OmniColorModeDecorator::getThreshold() const {
  return mode_ ? mode_->getThreshold() : 0;
}

EliminationMode* OmniColorModeDecorator::setThreshold(int threshold) {
  if (mode_) mode_->setThreshold(threshold);
  return this;
}

ObjectArray* OmniColorModeDecorator::eliminationPaths() {
  if (!mode_) {
    roost::logWarning("OmniColorModeDecorator::eliminationPaths: no mode");
    return ObjectArray::create();
  }
  ObjectArray* omniCells = omniColorIndexArray();
  // Without omni birds one pass is enough, and the answer skips the merge, so its order and any
  // duplicates stay as the mode gave them.
  if (omniCells->empty()) return mode_->eliminationPaths();

  Matrixi* colorMatrix = getColorMatrix();
  ObjectArray* collected = ObjectArray::create();
  for (int color = 0; color < kPlainColorCount; ++color) {
    // Each copy starts from the untouched matrix, so no colour of an earlier pass is left in the
    // omni cells.
    mode_->setColorMatrix(copyMatrixWithOmniColorInArrayBecomeColor(colorMatrix, omniCells,
                                                                    static_cast<Color>(color)));
    collected->addObjectsFromArray(mode_->eliminationPaths());
  }
  // The copies live only until the pool drains; the mode must not keep one.
  mode_->setColorMatrix(colorMatrix);
  // A group without omni birds can turn up in every pass, so the merge is needed even when no path
  // uses an omni cell.
  return dedup(collected);
}

ObjectArray* OmniColorModeDecorator::omniColorIndexArray() const {
  ObjectArray* cells = ObjectArray::create();
  const Matrixi* colors = getColorMatrix();
  if (!colors) return cells;
  for (int x = 0; x < colors->getWidth(); ++x) {
    for (int y = 0; y < colors->getHeight(); ++y) {
      if (colors->valueAt(x, y) == COLOR_OMNI) cells->addObject(Index2i::create(x, y));
    }
  }
  return cells;
}

Matrixi* OmniColorModeDecorator::copyMatrixWithOmniColorInArrayBecomeColor(const Matrixi* matrix,
                                                                           const ObjectArray* cells,
                                                                           Color color) {
  Matrixi* copy = Matrixi::create(matrix);
  if (!cells) return copy;
  for (roost::Object* cell : *cells) copy->setValue(color, static_cast<Index2i*>(cell));
  return copy;
}

ObjectArray* OmniColorModeDecorator::dedup(const ObjectArray* paths) {
  // Path equality depends on cell order, so the same cells listed in two orders both survive this
  // step; removeSubpath then drops the second, as it compares sets of cells.
  ObjectArray* unique = ObjectSet::create(paths)->allObjects();
  // Must come before removeSubpath, which looks only at paths already kept. With cells A, B, C,
  // the path A-B is dropped after A-B-C, but both would stay if A-B came first.
  sortPathLongToShort(unique);
  return removeSubpath(unique);
}

void OmniColorModeDecorator::sortPathLongToShort(ObjectArray* paths) {
  if (paths) paths->sort(LongToShort());
}

ObjectArray* OmniColorModeDecorator::removeSubpath(const ObjectArray* paths) {
  ObjectArray* kept = ObjectArray::create();
  if (!paths) return kept;
  ObjectSet* keptCellSets = ObjectSet::create();
  for (roost::Object* path : *paths) {
    ObjectSet* cells = ObjectSet::create(static_cast<roost::Array*>(path));
    // Tested before its own cells join the kept sets; otherwise each path would be found inside
    // itself and dropped.
    if (isPathSubpathOfAnyPathIn(cells, keptCellSets)) continue;
    keptCellSets->addObject(cells);
    kept->addObject(path);
  }
  return kept;
}

bool OmniColorModeDecorator::isPathSubpathOfAnyPathIn(const ObjectSet* pathSet,
                                                      const roost::Set* setOfSets) {
  if (!pathSet || !setOfSets) return false;
  for (roost::Object* member : *setOfSets) {
    auto* keptSet = dynamic_cast<const ObjectSet*>(member);
    if (keptSet && pathSet->isSubsetOfSet(keptSet)) return true;
  }
  return false;
}
