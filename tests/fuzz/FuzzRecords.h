#pragma once

#include <cstdint>
#include <string>

// What the fuzz target and its seed writer share: the record kinds, chosen by an
// input's first byte, and the file each kind is loaded from.
namespace perch_fuzz {

enum class RecordKind : uint8_t {
  kGameState = 0,
  kSettings = 1,
  kScoreHistory = 2,
  kInventory = 3,
};

constexpr int kRecordKindCount = 4;

inline RecordKind kindOfInput(uint8_t firstByte) {
  return static_cast<RecordKind>(firstByte % kRecordKindCount);
}

constexpr const char* kRecordFile = "record";

}  // namespace perch_fuzz
