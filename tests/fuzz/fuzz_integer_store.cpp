// Reads arbitrary bytes as the engine's integer store in the data folder
// (IntegerStore.plist), as the store screen does when it opens, then turns a
// page as it does. Properties besides the sanitizers: a file beyond the data
// folder's bound gives the defaults; a page that is set reads back at once,
// and from the file after a fresh load unless the store had to write more
// than the bound lets through (a file of many keys grows when it is written
// back as text).
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "FuzzAssets.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IntegerStore.h"

const perch_fuzz::AssetTarget perch_fuzz::kAssetTarget = {"fuzz_integer_store", false};

namespace {

constexpr const char* kPage = "SelectedItemIndex";

// Makes the store read its file again at its next use: it reads once per folder.
void forgetTheStore(roost::IntegerStore* store) {
  roost::FileSystem* files = roost::FileSystem::current();
  const std::string folder = files->setWritablePath(files->getWritablePath() + "elsewhere");
  store->getIntegerForKey(kPage);
  files->setWritablePath(folder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  roost::AutoreleasePool pool;
  roost::IntegerStore* store = roost::IntegerStore::current();
  const std::string path = perch_fuzz::writeInput(data, size, roost::IntegerStore::kFileName);
  perch_fuzz::require(path == roost::IntegerStore::filePath(), "the input is not the store");
  forgetTheStore(store);

  const int page = store->getIntegerForKey(kPage, -1);
  perch_fuzz::require(size <= roost::kMaxDataFileSize || page == -1,
                      "a file beyond the bound was read");
  store->setIntegerForKey(kPage, 2);
  perch_fuzz::require(store->getIntegerForKey(kPage, -1) == 2, "a page set does not read back");
  perch_fuzz::require(store->flush(), "the store cannot be written");

  forgetTheStore(store);
  std::error_code error;
  const uintmax_t written = std::filesystem::file_size(path, error);
  perch_fuzz::require(
      store->getIntegerForKey(kPage, -1) == 2 || (!error && written > roost::kMaxDataFileSize),
      "a page written does not read back");
  return 0;
}
