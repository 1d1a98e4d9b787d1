// Writing half of PropertyList: engine objects to an XML file, replaced whole.
#include <plist/plist.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PropertyList.h"

namespace roost {

namespace {

// Null (after a log line) when `object` or anything inside it cannot be written.
// The depth limit also stops a container that holds itself.
plist_t toPlist(const Object* object, int depth, const std::string& path) {
  // Strings come before the depth test because they take up no level: one inside a container at
  // the deepest allowed level is still written.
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
        // Items already attached belong to the node, so freeing it releases the whole partial
        // branch. Each caller up the recursion does the same with its own node, and a failure deep
        // inside leaves nothing allocated.
        plist_free(node);
        return nullptr;
      }
      // The node takes ownership of the item, so it must not be freed separately after this.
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
  // A null pointer ends here too, since dynamic_cast of null gives null in every test above.
  logError("property list %s: not written, a value is not a string, array or dictionary",
           path.c_str());
  return nullptr;
}

}  // namespace

bool PropertyList::writeDictionary(const Dictionary* dictionary, const std::string& path) {
  if (!dictionary) {
    logError("property list %s: not written, no dictionary", path.c_str());
    return false;
  }
  // The complete tree and its XML are built before the file is touched, so a value that cannot be
  // written leaves the target alone. On null, toPlist has already logged the reason.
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
  std::string reason;
  bool replaced = replaceFile(path, xml, length, &reason);
  // The buffer was allocated by the library and goes back through its own release function, on
  // success and failure alike.
  plist_to_xml_free(xml);
  if (!replaced) logError("property list %s: not written, %s", path.c_str(), reason.c_str());
  return replaced;
}

}  // namespace roost
