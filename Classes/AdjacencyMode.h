#pragma once

#include <vector>

#include "EliminationMode.h"

class Arrayi;
class Index2i;

// Groups are maximal sets of birds of one colour that touch horizontally,
// vertically or diagonally; a group of at least `threshold` birds vanishes.
// The omni colour is a colour of its own here (OmniColorModeDecorator widens it).
//
// Ordering that callers rely on: paths come in the order in which a column-major
// scan (x outer, y inner) first meets each group, and the cells of each path in
// column order (x ascending, then y ascending), not in flood-fill order.
class AdjacencyMode : public EliminationMode {
 public:
  static AdjacencyMode* create(int threshold, Matrixi* colorMatrix);
  ~AdjacencyMode() override;

  // Labels the matrix afresh and extracts the groups that reach the threshold.
  ObjectArray* eliminationPaths() override;

  // Retained; each cell holds its group's label or -1. Null until the first labelling.
  virtual Matrixi* getLabelMatrix() const { return labelMatrix_; }
  virtual AdjacencyMode* setLabelMatrix(Matrixi* labelMatrix);
  // Labels of the last labelling are 0 … labelCount − 1.
  virtual int getLabelCount() const { return labelCount_; }
  virtual AdjacencyMode* setLabelCount(int labelCount);

  // The steps of eliminationPaths, usable one by one.
  // A fresh label matrix of the colour matrix's size, all -1, and a count of 0.
  void initLabel();
  // In-bounds cells of exactly the same colour, in Direction order 0 to 7.
  ObjectArray* sameColorNeighborsAround(const Index2i* cell) const;
  // The cell holds a bird and has no label yet.
  bool canFloodFillLabelFrom(const Index2i* cell) const;
  // Labels the group of `start` with the current label count (breadth first).
  void floodFillLabelFrom(const Index2i* start);
  void floodFillLabel();
  // Cells per label, labelCount entries.
  Arrayi* nodeCountsForEachLabel() const;
  bool hasEnoughNodesForLabel(int label, const Arrayi* counts) const;
  ObjectArray* eliminationPathsExtractedFromLabelMatrix() const;

 protected:
  AdjacencyMode(int threshold, Matrixi* colorMatrix) : EliminationMode(threshold, colorMatrix) {}

 private:
  struct Cell {
    int x;
    int y;
  };

  template <class Visit>
  void forEachSameColorNeighbor(const Matrixi* colors, int x, int y, Visit visit) const;
  // Both matrices must hold (x, y); the neighbour scan has checked the bounds.
  static bool isUnlabelledBird(const Matrixi* colors, const Matrixi* labels, int x, int y);
  bool canFloodFillLabelFrom(int x, int y) const;
  void floodFillLabelFrom(int x, int y, int label);

  Matrixi* labelMatrix_ = nullptr;
  int labelCount_ = 0;
  // Kept between fills so that labelling a board allocates no queue storage.
  std::vector<Cell> queue_;
};
