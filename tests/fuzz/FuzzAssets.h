#pragma once

// What the fuzz targets of asset readers share (FuzzAssets.cpp): a quiet
// engine, a working folder of their own, and the input written there as a file
// for readers that take a path. Their seeds are the real files of Resources/
// (tools/fuzz).

#include <cstddef>
#include <cstdint>
#include <string>

namespace perch_fuzz {

// Each target defines its own.
struct AssetTarget {
  const char* name;
  // Whether the reader shows message boxes by its contract; otherwise one is a fault.
  bool messageBoxesAllowed;
};
extern const AssetTarget kAssetTarget;

// Ends the run with `what` unless `condition` holds.
void require(bool condition, const char* what);

// Writes the input as the file `name` in the working folder; answers its path.
std::string writeInput(const uint8_t* data, size_t size, const std::string& name);

}  // namespace perch_fuzz
