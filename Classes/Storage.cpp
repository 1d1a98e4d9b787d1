#include "Storage.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>

#include "SaveFile.h"
#include "engine/base/Log.h"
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

bool writeRecord(const std::string& path, const std::function<void(RecordPacker&)>& pack) {
  bool written = false;
  try {
    msgpack::sbuffer buffer(kEncodeBufferSize);
    RecordPacker packer(buffer);
    pack(packer);
    xorBuffer(buffer.data(), static_cast<int>(buffer.size()));
    written = replaceFileContent(path, buffer.data(), buffer.size());
  } catch (const std::exception& error) {
    // Only running out of memory gets here: packing our records cannot fail otherwise.
    roost::logError("cannot encode %s: %s", path.c_str(), error.what());
  }
  if (!written) {
    roost::logError("write failed: %s", path.c_str());
    return false;
  }
  roost::log("save object to file: %s", path.c_str());
  return true;
}

namespace {

bool loadFailed(const std::string& path, const char* damage) {
  if (damage) roost::logWarning("damaged save file %s: %s", path.c_str(), damage);
  roost::log("load failed: %s", path.c_str());
  return false;
}

}  // namespace

bool readRecord(const std::string& path,
                const std::function<void(const msgpack::object&)>& convert) {
  try {
    msgpack::unpacker unpacker(nullptr, nullptr, kDecodeBufferSize, saveFileLimits());
    if (!readFile(unpacker, path)) {
      roost::logWarning("read failed: %s", path.c_str());
      return false;
    }
    xorBuffer(unpacker.nonparsed_buffer(), static_cast<int>(unpacker.nonparsed_size()));
    // No file (the first start) or an empty one is no damage; bytes that hold
    // no whole record are.
    const bool anyBytes = unpacker.nonparsed_size() > 0;
    msgpack::object_handle handle;
    if (!unpacker.next(handle)) {
      return loadFailed(path, anyBytes ? "the record is cut short" : nullptr);
    }
    convert(handle.get());
  } catch (const msgpack::type_error&) {
    return loadFailed(path, "a record does not fit its type");
  } catch (const std::exception& error) {
    // msgpack reports malformed bytes and containers beyond the limits by
    // exceptions too; no exception leaves loading.
    return loadFailed(path, error.what());
  }
  roost::log("load object from file: %s", path.c_str());
  return true;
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
