// Reads arbitrary bytes as a strings file. Properties besides the sanitizers:
// every key read answers its value, and a key that is not there answers itself.
#include <cstdint>
#include <string>

#include "FuzzAssets.h"
#include "StringsFileReader.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_strings_file", false};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const StringsFileReader table =
      StringsFileReader::fromContent(std::string(reinterpret_cast<const char*>(data), size));
  for (const auto& [key, value] : table.entries()) {
    perch_fuzz::require(table.get(key) == value, "a key does not answer its value");
  }
  const std::string absent = "\x01 no key has this name \x02";
  if (table.entries().count(absent) == 0) {
    perch_fuzz::require(table.get(absent) == absent, "an absent key answers another");
  }
  return 0;
}
