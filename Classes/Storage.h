#pragma once

#include <cstddef>
#include <string>

#include "FileUtil.h"
#include "engine/base/Object.h"
#include "engine/platform/FileIO.h"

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
// it has grown beyond this, the bound of every file of the data folder.
constexpr size_t kMaxSaveFileSize = roost::kMaxDataFileSize;

// Bounds for decoding. msgpack reserves room for the elements that a container
// header claims before it sees them, so without bounds five bytes could claim
// gigabytes. The largest containers the game writes are a board of 49 cells and
// a score list of 50 entries; the deepest record nests four arrays. A record
// beyond these bounds (a settings table of more keys, say) is written but does
// not load back.
constexpr size_t kMaxContainerSize = 4096;
constexpr size_t kMaxNesting = 8;

// XORs each byte with kScrambleKey in place; applying it twice restores the data.
void xorBuffer(char* buffer, int length);
// The engine's writable directory (which ends with a separator) followed by `name`.
std::string getWritablePath(const std::string& name);
// True when the system removed the file.
bool removeFile(const std::string& path);

// An engine object bound to one save file in the writable directory. A subclass
// gives its record, with the record's field table in its source, and defaults:
// it implements saveToFile()/loadFromFile() with util::saveToFile and
// util::loadFromFile (SaveFile.h) and calls its own loadFromFile() as the last
// step of its constructor.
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
