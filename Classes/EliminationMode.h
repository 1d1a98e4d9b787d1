#pragma once

#include "engine/base/Object.h"

class Matrixi;
class ObjectArray;

// A rule that reads a colour matrix and answers the groups of birds that vanish:
// an ObjectArray of paths, each path an ObjectArray of Index2i. It only computes;
// removing, scoring and animating belong to the board and the scorer.
class EliminationMode : public roost::Object {
 public:
  // The matrix is not retained: the board owns it and outlives the mode.
  virtual Matrixi* getColorMatrix() const { return colorMatrix_; }
  virtual EliminationMode* setColorMatrix(Matrixi* colorMatrix);
  // The smallest group that vanishes.
  virtual int getThreshold() const { return threshold_; }
  virtual EliminationMode* setThreshold(int threshold);
  // A new autoreleased list of paths for the current colour matrix.
  virtual ObjectArray* eliminationPaths() = 0;

 protected:
  EliminationMode(int threshold, Matrixi* colorMatrix)
      : colorMatrix_(colorMatrix), threshold_(threshold) {}

 private:
  Matrixi* colorMatrix_ = nullptr;
  int threshold_ = 0;
};
