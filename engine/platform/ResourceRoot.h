#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/FileIO.h"

namespace roost {

// A place the resources are searched in: a folder on the desktop, the app's
// package on a phone. Names are resource-relative ("Sheets/board.plist").
class ResourceRoot {
 public:
  virtual ~ResourceRoot() = default;

  // Whether the root holds `name` as a file that can be asked for.
  virtual bool holds(const std::string& name) const = 0;
  // The path by which readers know the file `name` of this root: the folder
  // joined with the name, or for a root that is not a folder the name itself
  // (so it is read through the roots again, and a sound engine of the host
  // gets the resource path).
  virtual std::string pathOf(const std::string& name) const = 0;
  // The whole file, refused (TooLarge) beyond `maxSize` bytes.
  virtual FileRead read(const std::string& name, size_t maxSize) const = 0;
};

// The desktop's root: files of a folder, read without blocking.
class FolderRoot : public ResourceRoot {
 public:
  // Keeps `folder` with a trailing separator.
  explicit FolderRoot(std::string folder);

  bool holds(const std::string& name) const override;
  std::string pathOf(const std::string& name) const override { return folder_ + name; }
  FileRead read(const std::string& name, size_t maxSize) const override;
  // With its trailing separator (none for the empty folder, the working one).
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
};

// Where a root that is not a folder gets its files: the host's package.
class ResourceSource {
 public:
  virtual ~ResourceSource() = default;

  virtual bool exists(const std::string& name) const = 0;
  // The bytes of `name`, of which a source reads at most `maxSize` + 1 (one
  // more than allowed tells that the file is too large); nothing when the file
  // is not there or cannot be read.
  virtual std::optional<FileData> read(const std::string& name, size_t maxSize) const = 0;
};

// A root over a source. Only resource names reach the source (see
// isResourceName); any other is answered as a file that is not there, so that
// a name from a damaged or foreign file cannot reach outside the package.
class SourceRoot : public ResourceRoot {
 public:
  explicit SourceRoot(std::shared_ptr<const ResourceSource> source);

  bool holds(const std::string& name) const override;
  std::string pathOf(const std::string& name) const override { return name; }
  FileRead read(const std::string& name, size_t maxSize) const override;

 private:
  std::shared_ptr<const ResourceSource> source_;
};

// A relative name inside the resources: not empty, not absolute, no ".."
// among its parts, no backslash and no NUL byte (which a C string would cut).
bool isResourceName(const std::string& name);

}  // namespace roost
