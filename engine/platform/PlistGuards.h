#pragma once

#include <plist/plist.h>

#include <cstddef>

#include <cstdint>

// Guards around libplist for files that may be hostile. The library's binary
// reader and its node release both recurse once per nesting level, so a file
// nested some hundred thousand levels deep overflows the stack inside the
// library; and its binary reader builds a shared object anew for every
// reference, so a few hundred bytes can ask for billions of values.
namespace roost::detail {

// Whether a binary property list stays within `maxDepth` levels of arrays and
// dictionaries and `maxValues` values once shared objects are expanded.
// Answers false for a structure it cannot follow (bad trailer, reference out of
// range, a cycle), which the library would reject as well.
bool binaryShapeWithin(const unsigned char* data, size_t size, int maxDepth, uint64_t maxValues);

// Releases a parsed tree of any depth without deep recursion: leaves are
// removed from the bottom up, so the library only ever frees childless nodes.
void freePlistTree(plist_t root);

}  // namespace roost::detail
