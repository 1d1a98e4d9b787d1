#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ResourceRoot.h"

// The resources inside the app's package, as the Java host hands them over:
// the static methods "exists" and "read" of org.morrow.Assets, called on the
// calling thread (the rendering thread, a Java thread whose class loader finds
// the app's classes). A missing class or method, a null answer and a Java
// exception (logged and cleared by the bridge) are all a file that is not there.
class PackageAssetSource : public roost::ResourceSource {
 public:
  bool exists(const std::string& name) const override;
  std::optional<roost::FileData> read(const std::string& name, size_t maxSize) const override;
};

// The root of the package's resources (a SourceRoot, so that only resource
// names reach Java).
std::shared_ptr<const roost::ResourceRoot> makePackageAssetRoot();

// The engine's only resource root: `folder` (a test, a tool) or, when it is
// empty, the app's package, with no fallback to the working folder. Nothing
// else, so no folder of the build is read.
void useResources(const std::string& folder);
