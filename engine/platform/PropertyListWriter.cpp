// Writing half of PropertyList: engine objects to an XML file, replaced whole.
#include <plist/plist.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/PropertyList.h"

namespace roost {

namespace {

// Null (after a log line) when `object` or anything inside it cannot be written.
// The depth limit also stops a container that holds itself.
plist_t toPlist(const Object* object, int depth, const std::string& path) {
  if (auto* text = dynamic_cast<const String*>(object)) return plist_new_string(text->getCString());
  if (depth > PropertyList::kMaxDepth) {
    logError("property list %s: not written, nested deeper than %d levels", path.c_str(),
             PropertyList::kMaxDepth);
    return nullptr;
  }
  if (auto* dictionary = dynamic_cast<const Dictionary*>(object)) {
    plist_t node = plist_new_dict();
    for (const auto& [key, value] : *dictionary) {
      plist_t item = toPlist(value, depth + 1, path);
      if (!item) {
        plist_free(node);
        return nullptr;
      }
      plist_dict_set_item(node, key.c_str(), item);
    }
    return node;
  }
  if (auto* array = dynamic_cast<const Array*>(object)) {
    plist_t node = plist_new_array();
    for (const Object* value : *array) {
      plist_t item = toPlist(value, depth + 1, path);
      if (!item) {
        plist_free(node);
        return nullptr;
      }
      plist_array_append_item(node, item);
    }
    return node;
  }
  logError("property list %s: not written, a value is not a string, array or dictionary",
           path.c_str());
  return nullptr;
}

bool writeAll(int descriptor, const char* bytes, size_t size) {
  while (size > 0) {
    ssize_t written = ::write(descriptor, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Writes a new file beside `path` and renames it over `path`, so that readers
// see either the old content or the new one, never a part.
bool replaceFile(const std::string& path, const char* bytes, size_t size) {
  std::string pattern = path + ".tmp-XXXXXX";
  std::vector<char> temporary(pattern.begin(), pattern.end());
  temporary.push_back('\0');
  int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) {
    logError("property list %s: not written, %s", path.c_str(), std::strerror(errno));
    return false;
  }
  bool written = writeAll(descriptor, bytes, size) && ::fsync(descriptor) == 0;
  int error = written ? 0 : errno;
  if (::close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(temporary.data(), path.c_str()) != 0) {
    written = false;
    error = errno;
  }
  if (written) return true;
  logError("property list %s: not written, %s", path.c_str(), std::strerror(error));
  ::unlink(temporary.data());
  return false;
}

}  // namespace

bool PropertyList::writeDictionary(const Dictionary* dictionary, const std::string& path) {
  if (!dictionary) {
    logError("property list %s: not written, no dictionary", path.c_str());
    return false;
  }
  plist_t root = toPlist(dictionary, 1, path);
  if (!root) return false;
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root, &xml, &length);
  plist_free(root);
  if (!xml) {
    logError("property list %s: not written, the library made no XML", path.c_str());
    return false;
  }
  bool replaced = replaceFile(path, xml, length);
  plist_to_xml_free(xml);
  return replaced;
}

}  // namespace roost
