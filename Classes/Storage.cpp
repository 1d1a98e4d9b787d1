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
  if (file.read() && !file.data.empty()) {
    unpacker.reserve_buffer(std::max(file.data.size(), kReadChunkSize));
    std::memcpy(unpacker.buffer(), file.data.data(), file.data.size());
    unpacker.buffer_consumed(file.data.size());
  }
  return file;
}

namespace {

// Each failure line is followed by one that says why: the system's error text
// after the path, or the damage found in the file.
bool failedWithReason(const char* failure, const std::string& path, const std::string& reason) {
  roost::log("%s: %s", failure, path.c_str());
  roost::log("%s: %s", path.c_str(), reason.c_str());
  return false;
}

bool failedWithDamage(const char* failure, const std::string& path, const std::string& damage) {
  roost::log("%s: %s", failure, path.c_str());
  roost::log("damaged save file %s: %s", path.c_str(), damage.c_str());
  return false;
}

}  // namespace

bool writeRecord(const std::string& path, const std::function<void(RecordPacker&)>& pack) {
  std::string reason;
  try {
    msgpack::sbuffer buffer(kEncodeBufferSize);
    RecordPacker packer(buffer);
    pack(packer);
    xorBuffer(buffer.data(), static_cast<int>(buffer.size()));
    if (!roost::replaceFile(path, buffer.data(), buffer.size(), &reason)) {
      return failedWithReason("write failed", path, reason);
    }
  } catch (const std::exception& error) {
    // Only running out of memory gets here: packing our records cannot fail otherwise.
    roost::log("cannot encode %s: %s", path.c_str(), error.what());
    return failedWithReason("write failed", path, error.what());
  }
  roost::log("save object to file: %s", path.c_str());
  return true;
}

bool readRecord(const std::string& path,
                const std::function<void(const msgpack::object&)>& convert) {
  try {
    msgpack::unpacker unpacker(nullptr, nullptr, kDecodeBufferSize, saveFileLimits());
    const roost::FileRead file = readFile(unpacker, path);
    switch (file.status) {
      case roost::FileRead::Status::Read:
        break;
      case roost::FileRead::Status::Missing:
      case roost::FileRead::Status::CannotOpen:
        return failedWithReason("load failed", path, file.reason);
      case roost::FileRead::Status::NotRegular:
        return failedWithDamage("load failed", path, file.reason);
      case roost::FileRead::Status::TooLarge:
        roost::log("save file larger than %zu bytes: %s", kMaxSaveFileSize, path.c_str());
        return failedWithDamage("read failed", path, file.reason);
      case roost::FileRead::Status::ReadError:
        return failedWithReason("read failed", path, file.reason);
    }
    xorBuffer(unpacker.nonparsed_buffer(), static_cast<int>(unpacker.nonparsed_size()));
    msgpack::object_handle handle;
    if (!unpacker.next(handle)) {
      return failedWithDamage("load failed", path,
                              file.data.empty() ? "empty" : "the record is cut short");
    }
    convert(handle.get());
  } catch (const msgpack::type_error&) {
    return failedWithDamage("load failed", path, "a record does not fit its type");
  } catch (const std::exception& error) {
    // msgpack reports malformed bytes and containers beyond the limits by
    // exceptions too; no exception leaves loading.
    return failedWithDamage("load failed", path, error.what());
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
