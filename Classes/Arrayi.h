#pragma once

#include <string>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/base/Object.h"

// A one-dimensional array of integers (the colours of a string, label counts).
// A value type like Matrixi: copies are new objects with their own count, and a
// moved-from array is left empty.
class Arrayi : public roost::Object {
 public:
  static Arrayi* create(int size, int fill);
  // Copies `size` values from the buffer.
  static Arrayi* create(int size, const int* values);
  // A deep copy; null gives an empty array.
  static Arrayi* create(const Arrayi* other);

  Arrayi() = default;
  Arrayi(int size, int fill);
  Arrayi(int size, const int* values);
  Arrayi(const Arrayi& other) = default;
  Arrayi(Arrayi&& other) noexcept;
  Arrayi& operator=(const Arrayi& other) = default;
  Arrayi& operator=(Arrayi&& other) noexcept;

  Arrayi* copy() const override { return new Arrayi(*this); }

  virtual int getSize() const { return size_; }

  bool isValidIndex(int index) const { return index >= 0 && index < size_; }
  // An invalid index is reported and answers 0 without reading.
  int valueAt(int index) const {
    if (!ROOST_CHECK(isValidIndex(index), kSource, "valueAt")) return 0;
    return data_[static_cast<size_t>(index)];
  }
  // An invalid index is reported and nothing is written.
  void setValue(int value, int index) {
    if (!ROOST_CHECK(isValidIndex(index), kSource, "setValue")) return;
    data_[static_cast<size_t>(index)] = value;
  }

  // Every value as "%2d," one after another, then "\n".
  std::string description() const;

 private:
  static constexpr const char* kSource = "Classes/Arrayi";

  int size_ = 0;
  std::vector<int> data_;
};
