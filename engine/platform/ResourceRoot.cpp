/*
 * Answers lookups and size-limited reads of resources by name, either from a folder through the
 * regular-file helpers or from a host's source, where a name must first pass isResourceName and
 * the optional bytes become a FileRead.
 */
#include "engine/platform/ResourceRoot.h"

#include <utility>

namespace roost {

// "res" becomes "res/", so pathOf can simply append the name. An empty folder stays empty, since a
// lone slash would mean the filesystem root.
FolderRoot::FolderRoot(std::string folder) : folder_(std::move(folder)) {
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool FolderRoot::holds(const std::string& name) const {
  return !name.empty() && isRegularFile(pathOf(name));
}

FileRead FolderRoot::read(const std::string& name, size_t maxSize) const {
  return readRegularFile(pathOf(name), maxSize);
}

SourceRoot::SourceRoot(std::shared_ptr<const ResourceSource> source) : source_(std::move(source)) {}

bool SourceRoot::holds(const std::string& name) const {
  return source_ && isResourceName(name) && source_->exists(name);
}

FileRead SourceRoot::read(const std::string& name, size_t maxSize) const {
  FileRead result;
  std::optional<FileData> data =
      source_ && isResourceName(name) ? source_->read(name, maxSize) : std::nullopt;
  if (!data) {
    result = missingRead();
  } else if (data->size() > maxSize) {
    // A source may hand over maxSize + 1 bytes to show that the file is larger than allowed.
    result = tooLargeRead(maxSize);
  } else {
    result.status = FileRead::Status::Read;
    result.data = std::move(*data);
  }
  return result;
}

bool isResourceName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
  size_t start = 0;
  for (;;) {
    const size_t end = name.find('/', start);
    const size_t length = (end == std::string::npos ? name.size() : end) - start;
    // Compares whole parts: "a/../b" is refused at its second part, while "a..b" passes.
    if (name.compare(start, length, "..") == 0) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

}  // namespace roost
