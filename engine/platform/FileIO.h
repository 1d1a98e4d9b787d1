#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/FileSystem.h"

namespace roost {

// Whole-file reads that never block on what stands at a path.
struct FileRead {
  enum class Status {
    Read,        // `data` holds the whole file
    Missing,     // nothing of that name
    CannotOpen,  // something is there that could not be opened
    NotRegular,  // a FIFO, a device, a folder: nothing to read a file from
    TooLarge,    // more bytes than the reader accepts
    ReadError,   // opened, but reading failed
  };
  Status status = Status::ReadError;
  FileData data;
  // The system's error text, or what is wrong with the file ("not a regular
  // file", "larger than N bytes"); empty when the file was read.
  std::string reason;

  bool read() const { return status == Status::Read; }
};

// Reads the file at `path` (used as it is, no resource search). It is opened
// without blocking and read only when it is a regular file, so a FIFO, a device
// or a folder of that name fails at once instead of waiting for a writer or
// reading without end. A file larger than `maxSize` bytes fails too.
FileRead readRegularFile(const std::string& path, size_t maxSize = SIZE_MAX);

}  // namespace roost
