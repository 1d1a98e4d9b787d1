// The iterative release of parsed libplist trees.
#include "engine/platform/PlistGuards.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace roost::detail {

namespace {

// A child of `node` to descend into (the last array item, the first dictionary
// value) with the dictionary key it sits under; null when `node` has none.
plist_t someChild(plist_t node, std::string& key) {
  plist_type type = plist_get_node_type(node);
  if (type == PLIST_ARRAY) {
    uint32_t size = plist_array_get_size(node);
    return size ? plist_array_get_item(node, size - 1) : nullptr;
  }
  if (type != PLIST_DICT) return nullptr;
  plist_dict_iter iterator = nullptr;
  plist_dict_new_iter(node, &iterator);
  char* name = nullptr;
  plist_t value = nullptr;
  plist_dict_next_item(node, iterator, &name, &value);
  if (name) key = name;
  std::free(name);
  std::free(iterator);
  return value;
}

// Removes (and frees) the child that `someChild` chose; false if the parent
// kept it, so that the caller never loops on it.
bool removeChild(plist_t parent, const std::string& key) {
  if (plist_get_node_type(parent) == PLIST_ARRAY) {
    uint32_t size = plist_array_get_size(parent);
    plist_array_remove_item(parent, size - 1);
    return plist_array_get_size(parent) < size;
  }
  uint32_t size = plist_dict_get_size(parent);
  plist_dict_remove_item(parent, key.c_str());
  return plist_dict_get_size(parent) < size;
}

}  // namespace

void freePlistTree(plist_t root) {
  if (!root) return;
  struct Step {
    plist_t node;
    std::string key;  // under which it sits in a dictionary parent
  };
  std::vector<Step> path{{root, {}}};
  while (!path.empty()) {
    std::string key;
    if (plist_t child = someChild(path.back().node, key)) {
      path.push_back({child, key});
      continue;
    }
    Step leaf = std::move(path.back());
    path.pop_back();
    if (path.empty()) {
      plist_free(leaf.node);
    } else if (!removeChild(path.back().node, leaf.key)) {
      plist_free(path.front().node);  // a key not found again: free the rest, never loop
      return;
    }
  }
}

}  // namespace roost::detail
