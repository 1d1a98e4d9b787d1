// Reading half of PropertyList: parse with libplist, convert to engine objects.
#include <plist/plist.h>

#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/PlistGuards.h"
#include "engine/platform/PropertyList.h"

namespace roost {

namespace {

// Tries one significant digit, then two and so on, until strtod reads the text back as the same
// value. For 0.25, precision 1 gives "0.2", which reads back differently, and precision 2 gives
// "0.25", which stops the loop. Seventeen digits are enough for any finite double, so the last try
// always matches.
std::string realText(double value) {
  char text[32];
  // NaN never equals itself, so the round-trip test below could not succeed for it; infinities and
  // NaN are printed directly, as "inf" or "nan".
  if (!std::isfinite(value)) {
    std::snprintf(text, sizeof text, "%g", value);
    return text;
  }
  for (int precision = 1; precision <= 17; ++precision) {
    std::snprintf(text, sizeof text, "%.*g", precision, value);
    if (std::strtod(text, nullptr) == value) break;
  }
  return text;
}

const char* skippedKind(plist_type type) {
  switch (type) {
    case PLIST_DATE:
      return "date";
    case PLIST_DATA:
      return "data";
    case PLIST_UID:
      return "uid";
    default:
      return "unknown";
  }
}

// Turns one parsed tree into autoreleased engine objects.
class TreeConverter {
 public:
  explicit TreeConverter(const std::string& source) : source_(source) {}

  // Null for a value that is skipped. `depth` is the level `node` would take
  // as a container.
  Object* convert(plist_t node, int depth) {
    plist_type type = plist_get_node_type(node);
    if (type == PLIST_DICT || type == PLIST_ARRAY) {
      // Only containers are tested. A string inside an array at level 64 arrives with depth 65 and
      // is kept, while an array in the same place is dropped. The test also bounds this function's
      // own recursion, since a binary list may be parsed down to kMaxParseDepth.
      if (depth > PropertyList::kMaxDepth) {
        reportDepthOnce();
        return nullptr;
      }
      // The cast gives both branches one common type, Object*.
      return type == PLIST_DICT ? static_cast<Object*>(convertDictionary(node, depth))
                                : convertArray(node, depth);
    }
    return convertScalar(node, type);
  }

 private:
  // Walks the entries with the library's iterator, which ends by giving a null value. The iterator
  // and each key copy belong to this function and are released by their guards; the values still
  // belong to the parsed tree.
  Dictionary* convertDictionary(plist_t node, int depth) {
    Dictionary* dictionary = Dictionary::create();
    plist_dict_iter iterator = nullptr;
    plist_dict_new_iter(node, &iterator);
    const detail::LibraryMemory<void> iteratorKept(iterator);
    for (;;) {
      char* key = nullptr;
      plist_t value = nullptr;
      plist_dict_next_item(node, iterator, &key, &value);
      const detail::LibraryMemory<char> keyKept(key);
      if (!value) break;
      // A value that converts to null is left out together with its key, so a lookup finds no
      // entry instead of a null one.
      if (Object* object = convert(value, depth + 1)) dictionary->setObject(object, key ? key : "");
    }
    return dictionary;
  }

  Array* convertArray(plist_t node, int depth) {
    Array* array = Array::create();
    uint32_t size = plist_array_get_size(node);
    for (uint32_t i = 0; i < size; ++i) {
      // Skipped items leave no gap: "a", a date and "b" become an array of two, with "b" at index
      // 1. Indexes can therefore differ from those in the file.
      if (Object* object = convert(plist_array_get_item(node, i), depth + 1))
        array->addObject(object);
    }
    return array;
  }

  String* convertScalar(plist_t node, plist_type type) {
    switch (type) {
      case PLIST_STRING: {
        uint64_t length = 0;
        const char* text = plist_get_string_ptr(node, &length);
        // The text belongs to the node, so it is copied before readRoot frees the tree. Passing
        // the length keeps the bytes after an embedded NUL.
        return String::create(text ? std::string(text, static_cast<size_t>(length)) : "");
      }
      case PLIST_UINT: {
        // For example, -1 arrives as 18446744073709551615 and the cast turns it back into -1.
        uint64_t value = 0;
        plist_get_uint_val(node, &value);
        // The library keeps every integer unsigned; negative ones wrap around.
        return String::create(std::to_string(static_cast<int64_t>(value)));
      }
      case PLIST_REAL: {
        double value = 0;
        plist_get_real_val(node, &value);
        return String::create(realText(value));
      }
      case PLIST_BOOLEAN: {
        uint8_t value = 0;
        plist_get_bool_val(node, &value);
        return String::create(value ? "1" : "0");
      }
      default:
        logWarning("property list %s: skipped a %s value", source_.c_str(), skippedKind(type));
        return nullptr;
    }
  }

  // One converter serves one list, so a list with thousands of containers that are too deep logs a
  // single line.
  void reportDepthOnce() {
    if (reportedDepth_) return;
    reportedDepth_ = true;
    logWarning("property list %s: dropped content nested deeper than %d levels", source_.c_str(),
               PropertyList::kMaxDepth);
  }

  // A reference, not a copy: the string must outlive the converter, as readRoot's parameter does.
  const std::string& source_;
  bool reportedDepth_ = false;
};

// Returns a tree the caller must release with freePlistTree, or null after logging the reason. The
// size is tested before the narrowing to 32 bits that the library's length parameter needs, and
// the shape check runs before the library parses anything.
plist_t parse(const FileData& bytes, const std::string& source) {
  const char* data = reinterpret_cast<const char*>(bytes.data());
  if (bytes.empty() || bytes.size() > UINT32_MAX) {
    logWarning("property list %s: malformed", source.c_str());
    return nullptr;
  }
  auto size = static_cast<uint32_t>(bytes.size());
  // The check follows the trailer and offset table of the binary form, which XML does not have.
  if (plist_is_binary(data, size)) {
    switch (detail::checkBinaryList(bytes.data(), bytes.size(), PropertyList::kMaxParseDepth,
                                    PropertyList::kMaxBinaryValues)) {
      // Leaves only the switch; parsing goes on below.
      case detail::BinaryCheck::Accepted:
        break;
      case detail::BinaryCheck::Beyond:
        logWarning("property list %s: refused, damaged or beyond %d levels or %" PRIu64 " values",
                   source.c_str(), PropertyList::kMaxParseDepth, PropertyList::kMaxBinaryValues);
        return nullptr;
      case detail::BinaryCheck::KeyWithNul:
        logWarning("property list %s: refused, a dictionary key holds U+0000", source.c_str());
        return nullptr;
    }
  }
  plist_t root = nullptr;
  // The result code is not needed, because root stays null when nothing could be parsed.
  plist_from_memory(data, size, &root);
  if (!root) logWarning("property list %s: malformed", source.c_str());
  return root;
}

// The converted root when it has the wanted type, else null (with a log line).
Object* readRoot(const FileData& bytes, plist_type wanted, const std::string& source) {
  // Declared outside the try block so that a tree already parsed is still released when the
  // conversion runs out of memory.
  plist_t root = nullptr;
  Object* result = nullptr;
  // Memory for the engine objects (or for the check of a binary list) that
  // cannot be had ends the reading of this list only.
  try {
    root = parse(bytes, source);
    if (!root) return nullptr;
    // This test is what lets orEmpty cast the result: convert turns a dictionary node into a
    // Dictionary and an array node into an Array.
    if (plist_get_node_type(root) == wanted) {
      result = TreeConverter(source).convert(root, 1);
    } else {
      logWarning("property list %s: the root is not %s", source.c_str(),
                 wanted == PLIST_DICT ? "a dictionary" : "an array");
    }
  } catch (const std::bad_alloc&) {
    // What was converted before waits in the release pool, which frees it.
    logWarning("property list %s: out of memory", source.c_str());
    result = nullptr;
  }
  // The engine objects hold copies of the text and keep no pointer into the tree, so it can go
  // now.
  if (root) detail::freePlistTree(root);
  return result;
}

// Reads `path` through FileSystem; the log lines name the resolved path.
Object* readRootFromFile(const std::string& path, plist_type wanted) {
  FileSystem* files = FileSystem::current();
  std::string fullPath = files->fullPathForFilename(path);
  std::optional<FileData> data = files->getFileData(fullPath, "rb");
  // Bytes that were read but are empty also go this way, and parse reports them as malformed.
  if (data) return readRoot(*data, wanted, fullPath);
  logWarning("property list %s: cannot be read", fullPath.c_str());
  return nullptr;
}

// The cast is unchecked, so Container must match the plist_type given to the reader: Dictionary
// with PLIST_DICT, Array with PLIST_ARRAY. A null root becomes a new empty container.
template <class Container>
Container* orEmpty(Object* root) {
  return root ? static_cast<Container*>(root) : Container::create();
}

}  // namespace

Dictionary* PropertyList::dictionaryFromData(const FileData& bytes, const std::string& source) {
  return orEmpty<Dictionary>(readRoot(bytes, PLIST_DICT, source));
}

Array* PropertyList::arrayFromData(const FileData& bytes, const std::string& source) {
  return orEmpty<Array>(readRoot(bytes, PLIST_ARRAY, source));
}

Dictionary* PropertyList::dictionaryFromFile(const std::string& path) {
  return orEmpty<Dictionary>(readRootFromFile(path, PLIST_DICT));
}

Array* PropertyList::arrayFromFile(const std::string& path) {
  return orEmpty<Array>(readRootFromFile(path, PLIST_ARRAY));
}

}  // namespace roost
