/*
 * Builds, moves and prints a grid whose cells lie in one vector of width times height values.
 * Sizes pass through checkedSize before any storage is made, and the accessors taking an Index2i
 * check the pointer before they hand over to the inline ones taking coordinates.
 */
#include "Matrixi.h"

#include <utility>

#include "Color.h"
#include "Index2i.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"

Matrixi* Matrixi::create(int width, int height, int fill) {
  return roost::finishCreate(new Matrixi(width, height, fill), true);
}

Matrixi* Matrixi::create(int width, int height, const int* values) {
  return roost::finishCreate(new Matrixi(width, height, values), true);
}

Matrixi* Matrixi::create(const Matrixi* other) {
  return roost::finishCreate(other ? new Matrixi(*other) : new Matrixi(), true);
}

Matrixi::Matrixi(int width, int height, int fill)
    : width_(checkedSize(width, "width")), height_(checkedSize(height, "height")) {
  // Multiplies the members, which are already clamped; a raw size of -1 would turn into a huge
  // count as size_t.
  data_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

Matrixi::Matrixi(int width, int height, const int* values) : Matrixi(width, height, kEmptyCell) {
  if (data_.empty()) return;
  if (!values) {
    roost::logWarning("Matrixi: no values given, every cell stays empty");
    return;
  }
  // The buffer must hold at least width × height values. For 3 × 2 six are read, and the fourth
  // lands in cell (1, 1).
  data_.assign(values, values + data_.size());
}

Matrixi::Matrixi(Matrixi&& other) noexcept
    : roost::Object(other),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      data_(std::move(other.data_)) {
  // A moved-from vector may hold anything, so it is emptied to match the sizes of 0.
  other.data_.clear();
}

Matrixi& Matrixi::operator=(Matrixi&& other) noexcept {
  // Without this, moving a matrix onto itself would set its own sizes to 0.
  if (this == &other) return *this;
  width_ = std::exchange(other.width_, 0);
  height_ = std::exchange(other.height_, 0);
  data_ = std::move(other.data_);
  other.data_.clear();
  return *this;
}

int Matrixi::checkedSize(int size, const char* what) {
  // A size of 0 is reported too but kept as it is; only negative sizes are changed.
  ROOST_CHECK(size >= 1, kSource, "Matrixi");
  if (size < 0) roost::logWarning("Matrixi: negative %s %d taken as 0", what, size);
  return size < 0 ? 0 : size;
}

bool Matrixi::isValidIndex(const Index2i* index) const {
  return index && isValidIndex(index->getX(), index->getY());
}

int Matrixi::valueAt(const Index2i* index) const {
  if (!ROOST_CHECK(isValidIndex(index), kSource, "valueAt")) return kEmptyCell;
  return valueAt(index->getX(), index->getY());
}

void Matrixi::setValue(int value, const Index2i* index) {
  if (!ROOST_CHECK(isValidIndex(index), kSource, "setValue")) return;
  setValue(value, index->getX(), index->getY());
}

std::string Matrixi::description() const {
  std::string text;
  // A 2 × 2 matrix of the values 1, 2, 3, 4 prints " 2, 4," and then " 1, 3,".
  for (int y = height_ - 1; y >= 0; --y) {
    for (int x = 0; x < width_; ++x) text += roost::formatString("%2d,", valueAt(x, y));
    text += "\n";
  }
  return text;
}
