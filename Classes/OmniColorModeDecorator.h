#pragma once

#include "Color.h"
#include "EliminationMode.h"

class ObjectSet;

namespace roost {
class Set;
}  // namespace roost

// Sorting order of paths: longer paths first.
struct LongToShort {
  bool operator()(const roost::Object* a, const roost::Object* b) const;
};

// Lets omni birds count as every plain colour for any wrapped mode: the wrapped
// mode is asked once per plain colour on a copy of the board where every omni
// bird has that colour, and the answers are merged. Duplicates collapse, and a
// path whose cells all lie in a longer kept path is dropped, so a group that
// also touches omni birds is reported once, with them.
//
// Result order: with no omni bird on the board, exactly the wrapped mode's
// answer; otherwise longest first, and paths of equal length in no defined order.
class OmniColorModeDecorator : public EliminationMode {
 public:
  // Examines the wrapped mode's colour matrix. A null mode is refused (null).
  static OmniColorModeDecorator* create(EliminationMode* mode);
  ~OmniColorModeDecorator() override;

  // Both forward to the wrapped mode; the decorator has no threshold of its own.
  int getThreshold() const override;
  EliminationMode* setThreshold(int threshold) override;
  // Leaves the wrapped mode examining the decorator's colour matrix again.
  ObjectArray* eliminationPaths() override;

  // Retained.
  virtual EliminationMode* getMode() const { return mode_; }
  virtual OmniColorModeDecorator* setMode(EliminationMode* mode);

  // The steps of eliminationPaths, usable one by one.
  // Cells holding COLOR_OMNI, x outer and y inner.
  ObjectArray* omniColorIndexArray() const;
  // A new matrix equal to `matrix` except that the given cells hold `color`.
  static Matrixi* copyMatrixWithOmniColorInArrayBecomeColor(const Matrixi* matrix,
                                                            const ObjectArray* cells, Color color);
  // Collapses equal paths, sorts longest first and drops subpaths.
  static ObjectArray* dedup(const ObjectArray* paths);
  // In place; not stable.
  static void sortPathLongToShort(ObjectArray* paths);
  // Keeps, in order, each path whose cells are not all inside an earlier kept path.
  static ObjectArray* removeSubpath(const ObjectArray* paths);
  // `pathSet` is a subset of some member of `setOfSets` (a set of ObjectSets).
  static bool isPathSubpathOfAnyPathIn(const ObjectSet* pathSet, const roost::Set* setOfSets);

 protected:
  explicit OmniColorModeDecorator(EliminationMode* mode);

 private:
  EliminationMode* mode_ = nullptr;
};
