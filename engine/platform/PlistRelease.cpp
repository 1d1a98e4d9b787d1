// The iterative release of parsed libplist trees.
#include "engine/platform/PlistGuards.h"

#include <cstdlib>
#include <new>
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
  const LibraryMemory<void> iteratorKept(iterator);
  char* name = nullptr;
  plist_t value = nullptr;
  plist_dict_next_item(node, iterator, &name, &value);
  const LibraryMemory<char> nameKept(name);
  if (name) key = name;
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

// Whether no container of the tree lies deeper than `limit` levels (the root
// is level 1), found without recursion and without changing the tree. False
// too when there is no memory to find it.
bool noDeeperThan(plist_t root, int limit) {
  try {
    struct Level {
      plist_t node;
      int depth;
    };
    std::vector<Level> pending{{root, 1}};
    while (!pending.empty()) {
      const Level level = pending.back();
      pending.pop_back();
      const plist_type type = plist_get_node_type(level.node);
      if (type != PLIST_ARRAY && type != PLIST_DICT) continue;
      if (level.depth > limit) return false;
      if (type == PLIST_ARRAY) {
        const uint32_t size = plist_array_get_size(level.node);
        for (uint32_t i = 0; i < size; ++i) {
          pending.push_back({plist_array_get_item(level.node, i), level.depth + 1});
        }
        continue;
      }
      plist_dict_iter iterator = nullptr;
      plist_dict_new_iter(level.node, &iterator);
      const LibraryMemory<void> iteratorKept(iterator);
      for (;;) {
        char* key = nullptr;
        plist_t value = nullptr;
        plist_dict_next_item(level.node, iterator, &key, &value);
        std::free(key);
        if (!value) break;
        pending.push_back({value, level.depth + 1});
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// The library's own release recurses once per level; this deep it is safe, as
// its binary reader recurses as deep for every list it is given.
constexpr int kDepthTheLibraryFrees = 512;

}  // namespace

void freePlistTree(plist_t root) noexcept {
  if (!root) return;
  // Taking a wide tree apart child by child costs more than the library's
  // release, and more than in proportion to its size.
  if (noDeeperThan(root, kDepthTheLibraryFrees)) {
    plist_free(root);
    return;
  }
  struct Step {
    plist_t node;
    std::string key;  // under which it sits in a dictionary parent
  };
  // Without the memory to go on, what is left of the tree stays allocated:
  // neither a deep recursion nor an exception comes out of here.
  try {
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
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace roost::detail
