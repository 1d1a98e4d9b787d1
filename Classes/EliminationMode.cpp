/*
 * Stores a rule's settings; each setter answers the mode for chained calls.
 */
#include "EliminationMode.h"

EliminationMode* EliminationMode::setColorMatrix(Matrixi* colorMatrix) {
  colorMatrix_ = colorMatrix;
  return this;
}

EliminationMode* EliminationMode::setThreshold(int threshold) {
  threshold_ = threshold;
  return this;
}
