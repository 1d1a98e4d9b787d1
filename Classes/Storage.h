#pragma once

#include <msgpack.hpp>

#include <cstddef>
#include <exception>
#include <string>
#include <utility>

#include "FileUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace util {

// Every save file is one msgpack object whose bytes are XOR-ed with this key.
// Changing it makes every existing save file unreadable.
constexpr unsigned char kScrambleKey = 0x5B;

// Buffer sizes of the pipeline: encoding starts with 8 KiB, decoding with
// 64 KiB, and every read asks for at least 4 KiB of free room.
constexpr size_t kEncodeBufferSize = 8192;
constexpr size_t kDecodeBufferSize = 65536;
constexpr size_t kReadChunkSize = 4096;

// The game's save files are a few hundred bytes; reading gives up on a file once
// it has grown beyond this.
constexpr size_t kMaxSaveFileSize = size_t{1} << 20;

// Bounds for decoding. msgpack reserves room for the elements that a container
// header claims before it sees them, so without bounds five bytes could claim
// gigabytes. The largest containers the game writes are a board of 49 cells and
// a score list of 50 entries; the deepest record nests four arrays. A record
// beyond these bounds (a settings table of more keys, say) is written but does
// not load back.
constexpr size_t kMaxContainerSize = 4096;
constexpr size_t kMaxNesting = 8;
msgpack::unpack_limit saveFileLimits();

// XORs each byte with kScrambleKey in place; applying it twice restores the data.
void xorBuffer(char* buffer, int length);
// The engine's writable directory (which ends with a separator) followed by `name`.
std::string getWritablePath(const std::string& name);
// True when the system removed the file.
bool removeFile(const std::string& path);

// Appends the whole file at `path` to the unpacker's buffer. A missing file reads
// as empty; false only for an I/O error or a file larger than kMaxSaveFileSize.
bool readFile(msgpack::unpacker& unpacker, const std::string& path);

// Where the new content of `path` is written before it replaces the file.
std::string temporaryPathFor(const std::string& path);
// Replaces the content of `path` by the `size` bytes at `data`: they go to
// temporaryPathFor(path) first, are flushed to the device and then renamed over
// `path`. A failure at any step leaves the old file as it was and no temporary
// file behind (unless the temporary path is taken by something that is no file).
bool replaceFileContent(const std::string& path, const char* data, size_t size);

// Writes one record of any type that msgpack can pack (see SaveFile.h for the
// adaptors of the game's records). Logs "write failed: %s" or
// "save object to file: %s" with the path.
template <class Record>
bool saveToFile(const Record& record, const std::string& path) {
  bool written = false;
  try {
    msgpack::sbuffer buffer(kEncodeBufferSize);
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack(record);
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

// Reads one record into `record`. The file's object is converted into a copy of
// the record, which replaces it only when the whole conversion succeeded, so a
// damaged file leaves every field as it was. Fields that a short record array
// does not reach keep their values in the copy too. Returns false, with
// "read failed: %s" or "load failed: %s", when nothing was loaded; a file that
// is there but damaged is also reported as a warning.
template <class Record>
bool loadFromFile(Record& record, const std::string& path) {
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
      if (anyBytes) {
        roost::logWarning("damaged save file %s: the record is cut short", path.c_str());
      }
      roost::log("load failed: %s", path.c_str());
      return false;
    }
    Record loaded(record);
    handle.get().convert(loaded);
    record = std::move(loaded);
  } catch (const msgpack::type_error&) {
    roost::logWarning("damaged save file %s: a record does not fit its type", path.c_str());
    roost::log("load failed: %s", path.c_str());
    return false;
  } catch (const std::exception& error) {
    // msgpack reports malformed bytes and containers beyond the limits by
    // exceptions too; no exception leaves loading.
    roost::logWarning("damaged save file %s: %s", path.c_str(), error.what());
    roost::log("load failed: %s", path.c_str());
    return false;
  }
  roost::log("load object from file: %s", path.c_str());
  return true;
}

// An engine object bound to one save file in the writable directory. A subclass
// gives its record and defaults: it implements saveToFile()/loadFromFile() with
// the templates above and calls its own loadFromFile() as the last step of its
// constructor.
class Storage : public roost::Object {
 public:
  ~Storage() override = default;

  virtual bool getEnableCache() const { return enableCache_; }
  // Switching caching off writes pending changes first.
  virtual void setEnableCache(bool enable);
  virtual bool saveToFile() = 0;
  virtual bool loadFromFile() = 0;

  // Marks the object changed and writes it unless caching is on.
  bool save();
  // Writes the object if it has unwritten changes; they stay marked when the
  // write fails, so the next save() or flushCache() tries again.
  bool flushCache();
  // Deletes the file; true when the system removed it.
  bool removeStorage();

  const std::string& getPath() const { return path_; }
  bool isDirty() const { return dirty_; }

 protected:
  explicit Storage(const std::string& fileName);
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;

  const std::string& path() const { return path_; }

 private:
  bool dirty_ = false;
  std::string path_;
  bool enableCache_ = false;
};

}  // namespace util
