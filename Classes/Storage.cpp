#include "Storage.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "engine/platform/FileSystem.h"

namespace util {

msgpack::unpack_limit saveFileLimits() {
  // Strings and binary data take no room beyond their bytes in the file, which
  // the file size already bounds; extension types never occur in a save file.
  return msgpack::unpack_limit(kMaxContainerSize, kMaxContainerSize, kMaxSaveFileSize,
                               kMaxSaveFileSize, 0, kMaxNesting);
}

void xorBuffer(char* buffer, int length) {
  for (int i = 0; i < length; ++i) buffer[i] = static_cast<char>(buffer[i] ^ kScrambleKey);
}

std::string getWritablePath(const std::string& name) {
  return roost::FileSystem::current()->getWritablePath() + name;
}

bool removeFile(const std::string& path) {
  return std::remove(path.c_str()) == 0;
}

bool readFile(msgpack::unpacker& unpacker, const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  size_t total = 0;
  do {
    unpacker.reserve_buffer(kReadChunkSize);
    input.read(unpacker.buffer(), static_cast<std::streamsize>(unpacker.buffer_capacity()));
    if (input.bad()) return false;
    size_t count = static_cast<size_t>(input.gcount());
    unpacker.buffer_consumed(count);
    total += count;
    if (total > kMaxSaveFileSize) {
      roost::logWarning("save file larger than %zu bytes: %s", kMaxSaveFileSize, path.c_str());
      return false;
    }
  } while (input.good());
  return true;
}

std::string temporaryPathFor(const std::string& path) {
  return path + ".tmp";
}

namespace {

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t count = ::write(fd, data, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    data += count;
    size -= static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

bool replaceFileContent(const std::string& path, const char* data, size_t size) {
  const std::string temporary = temporaryPathFor(path);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // Flushing before the rename keeps a power loss from leaving the new name on
  // a file whose bytes never reached the device.
  bool written = writeAll(fd, data, size) && ::fsync(fd) == 0;
  written = ::close(fd) == 0 && written;
  if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  ::unlink(temporary.c_str());
  return false;
}

Storage::Storage(const std::string& fileName) : path_(getWritablePath(fileName)) {}

void Storage::setEnableCache(bool enable) {
  if (enableCache_ && !enable) flushCache();
  enableCache_ = enable;
}

bool Storage::save() {
  dirty_ = true;
  if (enableCache_) return true;
  return flushCache();
}

bool Storage::flushCache() {
  if (!dirty_) return true;
  if (!saveToFile()) return false;
  dirty_ = false;
  return true;
}

bool Storage::removeStorage() {
  return removeFile(path_);
}

}  // namespace util
