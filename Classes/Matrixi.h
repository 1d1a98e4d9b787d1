#pragma once

#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Object.h"

class Index2i;

// A width × height grid of integers, column-major: cell (x, y) is element
// x × height + y. The board's colour matrix (a Color or kEmptyCell per cell)
// and the label matrix of the elimination rule are Matrixi.
//
// A value type: copy and move construction and move assignment copy or take
// the values; each copy is a new object with its own count. A moved-from matrix
// is left 0 × 0. Instances made on the stack or as members must not be retained.
class Matrixi : public roost::Object {
 public:
  static Matrixi* create(int width, int height, int fill);
  // Copies width × height values from a column-major buffer.
  static Matrixi* create(int width, int height, const int* values);
  // A deep copy; null gives a 0 × 0 matrix.
  static Matrixi* create(const Matrixi* other);

  // 0 × 0 with no values: the target of decoding a saved matrix.
  Matrixi() = default;
  Matrixi(int width, int height, int fill);
  Matrixi(int width, int height, const int* values);
  Matrixi(const Matrixi& other) = default;
  Matrixi(Matrixi&& other) noexcept;
  Matrixi& operator=(const Matrixi& other) = default;
  Matrixi& operator=(Matrixi&& other) noexcept;

  Matrixi* copy() const override { return new Matrixi(*this); }

  virtual int getWidth() const { return width_; }
  virtual int getHeight() const { return height_; }

  // The width × height values, column-major.
  const int* getData() const { return data_.data(); }

  bool isValidIndex(const Index2i* index) const;
  bool isValidIndex(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }
  // An invalid index is reported and answers -1 (an empty cell) without reading.
  int valueAt(const Index2i* index) const;
  // Inline: the elimination rule and the move checker read cells in their inner loops.
  int valueAt(int x, int y) const {
    if (!ROOST_CHECK(isValidIndex(x, y), kSource, "valueAt")) return -1;
    return data_[offsetOf(x, y)];
  }
  // An invalid index is reported and nothing is written.
  void setValue(int value, const Index2i* index);
  void setValue(int value, int x, int y) {
    if (!ROOST_CHECK(isValidIndex(x, y), kSource, "setValue")) return;
    data_[offsetOf(x, y)] = value;
  }

  // Rows from the top (y = height − 1) down, each cell "%2d,", each row ending in "\n".
  std::string description() const;

 private:
  static constexpr const char* kSource = "Classes/Matrixi";

  // Reports a size below 1 and answers the size to use (never negative).
  static int checkedSize(int size, const char* what);
  size_t offsetOf(int x, int y) const { return static_cast<size_t>(x) * height_ + y; }

  int width_ = 0;
  int height_ = 0;
  std::vector<int> data_;
};
