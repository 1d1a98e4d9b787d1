#pragma once

#include <string>
#include <vector>

namespace roost::testing {

// Binary property lists made by Python's plistlib, kept as their bytes so that
// no library has to build them. Python writes a key with a character beyond
// ASCII as UTF-16, U+0000 included; libplist keeps such a key and aborts the
// process when it is read.
namespace hostile_plist {

// {"é\0": 1}, 53 bytes: the smallest file that aborted the reader.
constexpr const char* kKeyWithNul =
    "62706c6973743030d101026200e900001001080b10000000000000010100000000000000030000000000000000"
    "0000000000000012";
// {"ok": [{"é\0": 1}]}: the same key two containers down.
constexpr const char* kNestedKeyWithNul =
    "62706c6973743030d10102526f6ba103d104056200e900001001080b0e1013180000000000000101000000000000"
    "00060000000000000000000000000000001a";
// {"a\0": 1}: an ASCII key holding U+0000, which the library would cut at the zero.
constexpr const char* kAsciiKeyWithNul =
    "62706c6973743030d101025261001001080b0e000000000000010100000000000000030000000000000000000000"
    "0000000010";
// {"k": "é\0c"}: U+0000 in a value, which reads as it is.
constexpr const char* kValueWithNul =
    "62706c6973743030d10102516b6300e900000063080b0d000000000000010100000000000000030000000000000000"
    "0000000000000014";

inline std::vector<unsigned char> bytes(const char* hex) {
  std::vector<unsigned char> out;
  for (const char* at = hex; at[0] && at[1]; at += 2) {
    out.push_back(static_cast<unsigned char>(std::stoi(std::string(at, 2), nullptr, 16)));
  }
  return out;
}

inline std::string text(const char* hex) {
  std::vector<unsigned char> data = bytes(hex);
  return std::string(data.begin(), data.end());
}

}  // namespace hostile_plist

}  // namespace roost::testing
