#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
    ReadError,   // opened, but reading failed (or no memory for the bytes)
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
// reading without end. A file larger than `maxSize` bytes fails too, before
// any of it is read when its size says so. Memory that cannot be had for the
// bytes is a ReadError ("out of memory"), never an exception.
FileRead readRegularFile(const std::string& path, size_t maxSize = SIZE_MAX);

// Whether `path` (used as it is) names a regular file, links followed.
bool isRegularFile(const std::string& path);

// The files of the data folder (the save files, the integer store) hold a few
// hundred bytes; one beyond this is damage, and is not read.
constexpr size_t kMaxDataFileSize = size_t{1} << 20;
// Resources read whole (property lists, sheets, strings files, pictures) hold
// at most some hundred kilobytes. This leaves room for art twenty times as
// large, while the worst property list of this size (keys of a few bytes, which
// the parser underneath takes more than linear time for) reads in well under a
// second, and a damaged or foreign file cannot take the program's memory.
constexpr size_t kMaxResourceFileSize = size_t{4} << 20;

// The answer for a file refused for its size: TooLarge, "larger than N bytes".
FileRead tooLargeRead(size_t maxSize);
// The answer for a file that is not there, in the words of a missing file on
// disk (whatever the root), so that every root reports it alike.
FileRead missingRead();
// Logs a read refused for its size as the warning
// "<kind> larger than <maxSize> bytes: <path>"; other reads log nothing.
void warnIfTooLarge(const FileRead& file, size_t maxSize, const char* kind,
                    const std::string& path);
// Font faces are read whole too and kept while the font is open; a face that
// covers Chinese runs to several megabytes (5 MiB for a common one), a
// complete one to some twenty.
constexpr size_t kMaxFontFileSize = size_t{32} << 20;

// readRegularFile bounded by `maxSize`, with the warning above.
FileRead readBoundedFile(const std::string& path, size_t maxSize, const char* kind);
// A file of the data folder: bounded by kMaxDataFileSize, refused as a "save file".
FileRead readDataFile(const std::string& path);

// Replaces the content of the file at `path` by the `size` bytes at `data`, so
// that readers see the old content or the new, never a part or a mix. The bytes
// go to a temporary file of this write's own in the same folder (named after
// the target, this process and a count, so that no other write, of this
// process or another, can use it), are flushed to the device and then renamed
// over `path`. On failure the file at `path` is as it was, the temporary file
// is removed and `reason` (when given) says why: the system's error text, or
// "not a regular file" when something else stands at `path`, which is never
// replaced.
bool replaceFile(const std::string& path, const void* data, size_t size,
                 std::string* reason = nullptr);

// Removes the file at `path` (the system's remove: a file, or an empty folder).
// On failure `reason` (when given) says why: the system's error text, or the
// refusal of a closed folder (below).
bool removeFile(const std::string& path, std::string* reason = nullptr);

// Closes `folder` to this process's writes: from then on replaceFile and
// removeFile fail for every file directly in it, however the path names the
// folder, with `reason`; reads go on. For a data folder that another copy of
// the program may be using, whose files a write of this copy would undo.
void refuseWritesInto(const std::string& folder, const std::string& reason);
// Opens the folder closed by refuseWritesInto again.
void resetWriteRefusalForTests();

// The calls by which replaceFile and removeFile change what a folder holds.
enum class FileCall { Write, Sync, Rename, Remove };

// Asked before each such call with the path it works on; a call that the gate
// refuses is not made and fails as an I/O error would. Tests stop a sequence of
// writes with it at any call, leaving the files as a kill there would (a
// refused call and every later one never reach the disk). A null gate, the
// default, lets every call through. Answers the gate it replaced.
using FileCallGate = std::function<bool(FileCall call, const std::string& path)>;
FileCallGate setFileCallGate(FileCallGate gate);

// Whether `name` (a file name without folder) is one that replaceFile gives
// its temporary files, and the process that made it.
bool isTemporaryFileName(const std::string& name, long* process = nullptr);

// Removes from `directory` the temporary files of replaceFile that processes
// no longer running left behind (killed in the middle of a write). Files of
// running processes and every other file stay. Answers how many were removed.
int removeStaleTemporaryFiles(const std::string& directory);

}  // namespace roost
