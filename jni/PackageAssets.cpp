/*
 * Reads resources by asking Java for each file, and sets whether the engine's file system looks
 * there or in a plain folder. The source keeps nothing between calls.
 */
#include "PackageAssets.h"

#include <climits>

#include "JavaBridge.h"
#include "engine/platform/FileSystem.h"

namespace {

constexpr const char* kAssetsClass = "org/morrow/Assets";

}  // namespace

bool PackageAssetSource::exists(const std::string& name) const {
  return roost::java::callStaticBooleanWithString(kAssetsClass, "exists", name).value_or(false);
}

std::optional<roost::FileData> PackageAssetSource::read(const std::string& name,
                                                        size_t maxSize) const {
  // Java reads one byte beyond the bound, and this side takes no more either.
  const size_t limit = maxSize < INT_MAX ? maxSize : INT_MAX - 1;
  // With maxSize 100, up to 101 bytes can come back, so an oversized file shows by its length. The
  // cap at INT_MAX - 1 keeps limit + 1 within a Java int.
  return roost::java::callStaticBytesWithStringInt(kAssetsClass, "read", name,
                                                   static_cast<int>(limit), limit + 1);
}

std::shared_ptr<const roost::ResourceRoot> makePackageAssetRoot() {
  return std::make_shared<roost::SourceRoot>(std::make_shared<PackageAssetSource>());
}

void useResources(const std::string& folder) {
  roost::FileSystem* files = roost::FileSystem::current();
  if (folder.empty()) {
    files->setResourceRoots({makePackageAssetRoot()});
  } else {
    files->setSearchPaths({folder});
  }
  files->setWorkingFolderFallback(!folder.empty());
}
