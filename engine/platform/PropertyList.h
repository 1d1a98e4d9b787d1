#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileSystem.h"

namespace roost {

// Property lists (XML or binary, told apart by their content) as engine objects:
// dictionary → Dictionary (keys in file order), array → Array, every scalar →
// String. Integers become signed decimal text, reals the shortest text that
// reads back to the same value ("0.5", "2", "1e-07"), booleans "1" and "0" so
// that both atoi and String::boolValue read them right. Dates, data and uids
// are skipped with a log line.
//
// Reading never fails hard: a missing or malformed file, or a root of the other
// kind, gives an empty autoreleased container and a log line naming the source.
// Containers nested deeper than kMaxDepth levels (the root is level 1) are
// dropped with a log line. Binary files nested deeper than kMaxParseDepth,
// holding more than kMaxBinaryValues values once their shared objects are
// expanded, or with a dictionary key that holds U+0000, are refused whole before
// parsing: the parser underneath recurses per level, copies shared objects for
// every reference and aborts the process when such a key is read.
class PropertyList {
 public:
  static constexpr int kMaxDepth = 64;
  static constexpr int kMaxParseDepth = 512;
  static constexpr uint64_t kMaxBinaryValues = uint64_t{1} << 18;
  static constexpr const char* kMemorySource = "(data)";

  PropertyList() = delete;

  // `path` is resolved through FileSystem and read with its missing-file message.
  static Dictionary* dictionaryFromFile(const std::string& path);
  static Array* arrayFromFile(const std::string& path);
  // `source` names the bytes in the log lines.
  static Dictionary* dictionaryFromData(const FileData& bytes,
                                        const std::string& source = kMemorySource);
  static Array* arrayFromData(const FileData& bytes, const std::string& source = kMemorySource);

  // Writes an XML property list of strings, arrays and dictionaries to the full
  // path `path`. The file is written beside the target and renamed over it, so a
  // failed write leaves the old file as it was. Any other value, or nesting
  // beyond kMaxDepth, makes it write nothing and answer false.
  static bool writeDictionary(const Dictionary* dictionary, const std::string& path);
};

}  // namespace roost
