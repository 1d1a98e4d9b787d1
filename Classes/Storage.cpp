#include "Storage.h"

#include <algorithm>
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
  return roost::removeFile(path);
}

roost::FileRead readFile(msgpack::unpacker& unpacker, const std::string& path) {
  roost::FileRead file = roost::readDataFile(path);
  if (file.read() && !file.data.empty()) {
    unpacker.reserve_buffer(std::max(file.data.size(), kReadChunkSize));
    std::memcpy(unpacker.buffer(), file.data.data(), file.data.size());
    unpacker.buffer_consumed(file.data.size());
  }
  return file;
}

namespace {

using roost::LogLevel;

// Each failure line is followed by one that says why: the system's error text
// after the path, or the damage found in the file. Both lines take the level of
// the failure: a save not written is an error, a file that is there but cannot
// be read or is damaged a warning, and no file at all (the first start) only a
// diagnostic.
bool failedWithReason(LogLevel level, const char* failure, const std::string& path,
                      const std::string& reason) {
  roost::logAt(level, "%s: %s", failure, path.c_str());
  roost::logAt(level, "%s: %s", path.c_str(), reason.c_str());
  return false;
}

void logDamage(const std::string& path, const std::string& damage) {
  roost::logWarning("damaged save file %s: %s", path.c_str(), damage.c_str());
}

bool failedWithDamage(const char* failure, const std::string& path, const std::string& damage) {
  roost::logWarning("%s: %s", failure, path.c_str());
  logDamage(path, damage);
  return false;
}

}  // namespace

void logFieldDamage(const std::string& path, const FieldDamage& damage) {
  for (const std::string& field : damage) logDamage(path, field);
}

bool writeRecord(const std::string& path, const std::function<void(RecordPacker&)>& pack) {
  std::string reason;
  try {
    msgpack::sbuffer buffer(kEncodeBufferSize);
    RecordPacker packer(buffer);
    pack(packer);
    xorBuffer(buffer.data(), static_cast<int>(buffer.size()));
    if (!roost::replaceFile(path, buffer.data(), buffer.size(), &reason)) {
      return failedWithReason(LogLevel::Error, "write failed", path, reason);
    }
  } catch (const std::exception& error) {
    // Only running out of memory gets here: packing our records cannot fail otherwise.
    roost::logError("cannot encode %s: %s", path.c_str(), error.what());
    return failedWithReason(LogLevel::Error, "write failed", path, error.what());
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
        return failedWithReason(LogLevel::Diagnostic, "load failed", path, file.reason);
      case roost::FileRead::Status::CannotOpen:
        return failedWithReason(LogLevel::Warning, "load failed", path, file.reason);
      case roost::FileRead::Status::NotRegular:
        return failedWithDamage("load failed", path, file.reason);
      case roost::FileRead::Status::TooLarge:
        return failedWithDamage("read failed", path, file.reason);
      case roost::FileRead::Status::ReadError:
        return failedWithReason(LogLevel::Warning, "read failed", path, file.reason);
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
