#pragma once

#include <plist/plist.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Guards around libplist for files that may be hostile. The library's binary
// reader and its node release both recurse once per nesting level, so a file
// nested some hundred thousand levels deep overflows the stack inside the
// library; its binary reader builds a shared object anew for every reference,
// so a few hundred bytes can ask for billions of values; and it keeps a UTF-16
// key holding U+0000 that its own key getters then abort on.
namespace roost::detail {

// What the library hands over to be released with std::free (dictionary
// iterators, copies of keys), released so however the scope is left.
struct FreedWithFree {
  void operator()(void* memory) const { std::free(memory); }
};
template <class T>
using LibraryMemory = std::unique_ptr<T, FreedWithFree>;

enum class BinaryCheck {
  Accepted,
  // Beyond `maxDepth` levels of arrays and dictionaries or `maxValues` values
  // once shared objects are expanded, or a structure the check cannot follow
  // (bad trailer, reference out of range, a cycle), which the library would
  // reject as well.
  Beyond,
  // A dictionary key holds U+0000. The library asserts that a key's length is
  // its C string length whenever a key is read, which ends the process.
  KeyWithNul,
};

// Whether a binary property list may be handed to the library.
BinaryCheck checkBinaryList(const unsigned char* data, size_t size, int maxDepth,
                            uint64_t maxValues);

// Releases a parsed tree of any depth without deep recursion: a tree no
// deeper than the library's own readers recurse is released by the library,
// a deeper one from the bottom up, so that the library only ever frees
// childless nodes.
void freePlistTree(plist_t root) noexcept;

}  // namespace roost::detail
