/*
 * Keeps integers in a vector with their number beside it; index checks look only at that number,
 * so construction and moves must keep the two in step.
 */
#include "Arrayi.h"

#include <utility>

#include "engine/base/Log.h"

Arrayi* Arrayi::create(int size, int fill) {
  return roost::finishCreate(new Arrayi(size, fill), true);
}

Arrayi* Arrayi::create(int size, const int* values) {
  return roost::finishCreate(new Arrayi(size, values), true);
}

Arrayi* Arrayi::create(const Arrayi* other) {
  return roost::finishCreate(other ? new Arrayi(*other) : new Arrayi(), true);
}

Arrayi::Arrayi(int size, int fill) {
  ROOST_CHECK(size >= 1, kSource, "Arrayi");
  if (size < 0) roost::logWarning("Arrayi: negative size %d taken as 0", size);
  size_ = size < 0 ? 0 : size;
  data_.assign(static_cast<size_t>(size_), fill);
}

Arrayi::Arrayi(int size, const int* values) : Arrayi(size, 0) {
  if (data_.empty()) return;
  if (!values) {
    roost::logWarning("Arrayi: no values given, the array stays filled with 0");
    return;
  }
  // The buffer must hold at least `size` values, as nothing here can check its length.
  data_.assign(values, values + data_.size());
}

Arrayi::Arrayi(Arrayi&& other) noexcept
    : roost::Object(other), size_(std::exchange(other.size_, 0)), data_(std::move(other.data_)) {
  other.data_.clear();
}

Arrayi& Arrayi::operator=(Arrayi&& other) noexcept {
  // Without this, moving an array to itself would keep size_ but clear the values, and index
  // checks would then pass on an empty vector.
  if (this == &other) return *this;
  size_ = std::exchange(other.size_, 0);
  data_ = std::move(other.data_);
  other.data_.clear();
  return *this;
}

// The values 3 and 12 give " 3,12," and a line break.
std::string Arrayi::description() const {
  std::string text;
  for (int value : data_) text += roost::formatString("%2d,", value);
  text += "\n";
  return text;
}
