#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace roost::testing {

// An XML property list around `body` (one root element).
inline std::string xmlPlist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\">\n" +
         body + "\n</plist>\n";
}

// The same, padded with blanks before its end to `size` bytes in all.
inline std::string xmlPlistOfSize(const std::string& body, size_t size) {
  std::string text = xmlPlist(body);
  const std::string end = "</plist>\n";
  if (size > text.size()) text.insert(text.size() - end.size(), size - text.size(), ' ');
  return text;
}

inline FileData bytesOf(const std::string& text) {
  return FileData(text.begin(), text.end());
}

enum class BinaryShape {
  Chain,   // each array holds the next one, the last is empty
  Cycle,   // as Chain, but the last array holds the first
  Doubled  // each array holds the next one twice: 2^depth arrays once expanded
};

// A binary property list of `depth` arrays linked as `shape` says, written by
// hand so that no library has to build or free the tree.
inline FileData binaryArrays(uint32_t depth, BinaryShape shape = BinaryShape::Chain) {
  auto appendBigEndian = [](FileData& out, uint64_t value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
      out.push_back(static_cast<unsigned char>(value >> shift));
    }
  };
  FileData out = bytesOf("bplist00");
  std::vector<uint64_t> offsets;
  for (uint32_t i = 0; i < depth; ++i) {
    offsets.push_back(out.size());
    bool last = i + 1 == depth;
    if (last && shape != BinaryShape::Cycle) {
      out.push_back(0xA0);  // empty array
      continue;
    }
    int references = shape == BinaryShape::Doubled ? 2 : 1;
    out.push_back(static_cast<unsigned char>(0xA0 | references));
    for (int r = 0; r < references; ++r) appendBigEndian(out, last ? 0 : i + 1, 4);
  }
  uint64_t tableStart = out.size();
  for (uint64_t offset : offsets) appendBigEndian(out, offset, 4);
  out.insert(out.end(), 6, 0);
  out.push_back(4);  // offset width
  out.push_back(4);  // reference width
  appendBigEndian(out, depth, 8);
  appendBigEndian(out, 0, 8);  // root object
  appendBigEndian(out, tableStart, 8);
  return out;
}

}  // namespace roost::testing
