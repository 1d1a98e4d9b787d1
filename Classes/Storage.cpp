#include "Storage.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include "SaveFile.h"
#include "engine/base/Log.h"
#include "engine/platform/FileIO.h"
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

roost::FileRead readFile(msgpack::unpacker& unpacker, const std::string& path) {
  roost::FileRead file = roost::readRegularFile(path, kMaxSaveFileSize);
  if (file.read()) {
    unpacker.reserve_buffer(std::max(file.data.size(), kReadChunkSize));
    std::memcpy(unpacker.buffer(), file.data.data(), file.data.size());
    unpacker.buffer_consumed(file.data.size());
  }
  return file;
}

bool writeRecord(const std::string& path, const std::function<void(RecordPacker&)>& pack) {
  bool written = false;
  try {
    msgpack::sbuffer buffer(kEncodeBufferSize);
    RecordPacker packer(buffer);
    pack(packer);
    xorBuffer(buffer.data(), static_cast<int>(buffer.size()));
    written = roost::replaceFile(path, buffer.data(), buffer.size(), nullptr);
  } catch (const std::exception& error) {
    // Only running out of memory gets here: packing our records cannot fail otherwise.
    roost::log("cannot encode %s: %s", path.c_str(), error.what());
  }
  if (!written) {
    roost::log("write failed: %s", path.c_str());
    return false;
  }
  roost::log("save object to file: %s", path.c_str());
  return true;
}

namespace {

bool loadFailed(const std::string& path, const char* damage) {
  if (damage) roost::log("damaged save file %s: %s", path.c_str(), damage);
  roost::log("load failed: %s", path.c_str());
  return false;
}

}  // namespace

bool readRecord(const std::string& path,
                const std::function<void(const msgpack::object&)>& convert) {
  try {
    msgpack::unpacker unpacker(nullptr, nullptr, kDecodeBufferSize, saveFileLimits());
    const roost::FileRead file = readFile(unpacker, path);
    switch (file.status) {
      case roost::FileRead::Status::Read:
      case roost::FileRead::Status::Missing:
      case roost::FileRead::Status::CannotOpen:
        // Nothing read from a file that is absent or cannot be opened: no object below.
        break;
      case roost::FileRead::Status::NotRegular:
        return loadFailed(path, file.reason.c_str());
      case roost::FileRead::Status::TooLarge:
        roost::log("save file larger than %zu bytes: %s", kMaxSaveFileSize, path.c_str());
        roost::log("read failed: %s", path.c_str());
        return false;
      case roost::FileRead::Status::ReadError:
        roost::log("read failed: %s", path.c_str());
        return false;
    }
    xorBuffer(unpacker.nonparsed_buffer(), static_cast<int>(unpacker.nonparsed_size()));
    msgpack::object_handle handle;
    if (!unpacker.next(handle)) return loadFailed(path, nullptr);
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
