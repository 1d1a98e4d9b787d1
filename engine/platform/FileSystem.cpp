/*
 * Finds resources by asking an ordered list of roots, and decides which folder saves go to.
 * Existence checks, path lookups and reads all go through rootHolding, so they agree on which root
 * answers for a name; a path that no root holds is read as it stands only when readsAsItIs permits
 * it. The save folder is separate state: an explicit setting wins, otherwise a per-user folder is
 * searched for on demand and remembered until setWritablePath is called.
 */
#include "engine/platform/FileSystem.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/ResourceRoot.h"

namespace roost {

namespace fs = std::filesystem;

namespace {

// An empty path stays empty: as "/" it would name the top of the file system, and
// setWritablePath("") could no longer select the default.
std::string withSeparator(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// The error_code overload does not throw for a path that cannot be examined; such a path just
// counts as no directory.
bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Desktop default root: Resources/ beside the executable, else share/perch/
// beside the executable's bin/ (where the install step puts them), else the
// source tree's folder when the build names one.
std::vector<std::string> defaultSearchPaths() {
  std::error_code error;
  // For an executable at /opt/game/bin/perch the candidates are /opt/game/bin/Resources, then
  // /opt/game/share/perch. Where the link cannot be read, both are skipped.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path folder = executable.parent_path();
    for (const fs::path& candidate : {folder / "Resources", folder.parent_path() / "share/perch"}) {
      if (isDirectory(candidate)) return {withSeparator(candidate.lexically_normal().string())};
    }
  }
#ifdef PERCH_RESOURCE_DIR
  if (isDirectory(PERCH_RESOURCE_DIR)) return {withSeparator(PERCH_RESOURCE_DIR)};
#endif
  return {};
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The per-user data folder, made if missing; "./" when no candidate can be made.
std::string desktopDataFolder() {
  std::vector<fs::path> candidates;
  std::string dataHome = environment("XDG_DATA_HOME");
  // An unset variable arrives as "" and is dropped here along with relative values, which would
  // make the folder depend on where the program was started.
  if (FileSystem::isAbsolutePath(dataHome)) candidates.push_back(fs::path(dataHome) / "perch");
  std::string home = environment("HOME");
  if (FileSystem::isAbsolutePath(home)) candidates.push_back(fs::path(home) / ".local/share/perch");
  for (const auto& candidate : candidates) {
    std::error_code error;
    // The outcome of this call is not examined, since it also answers false for a folder that
    // already exists; the directory test below decides.
    fs::create_directories(candidate, error);
    if (isDirectory(candidate)) return withSeparator(candidate.string());
    logError("cannot make the data folder %s", candidate.c_str());
  }
  return "./";
}

void reportUnusableFolder(const std::string& folder, const std::string& reason) {
  logError("data folder %s cannot be used, nothing will be saved: %s", folder.c_str(),
           reason.c_str());
}

}  // namespace

FileSystem* FileSystem::current() {
  // Never deleted, so code that runs during static destruction can still use it.
  static FileSystem* instance = new FileSystem();
  return instance;
}

FileSystem::FileSystem() {
  setSearchPaths(defaultSearchPaths());
}

void FileSystem::addSearchPath(const std::string& path, bool front) {
  addResourceRoot(std::make_shared<FolderRoot>(path), front);
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
  roots_.clear();
  for (const auto& path : paths) addSearchPath(path);
}

std::vector<std::string> FileSystem::getSearchPaths() const {
  std::vector<std::string> folders;
  for (const auto& root : roots_) {
    // Roots of other kinds are left out, so handing this list back to setSearchPaths loses them;
    // getResourceRoots and setResourceRoots keep the full set.
    if (const auto* folder = dynamic_cast<const FolderRoot*>(root.get())) {
      folders.push_back(folder->folder());
    }
  }
  return folders;
}

void FileSystem::addResourceRoot(ResourceRootPtr root, bool front) {
  // Dropping null here lets the loops over roots_ dereference every entry unchecked.
  if (!root) return;
  roots_.insert(front ? roots_.begin() : roots_.end(), std::move(root));
}

void FileSystem::setResourceRoots(std::vector<ResourceRootPtr> roots) {
  roots_.clear();
  for (auto& root : roots) addResourceRoot(std::move(root));
}

const ResourceRoot* FileSystem::rootHolding(const std::string& name) const {
  if (name.empty() || isAbsolutePath(name)) return nullptr;
  for (const auto& root : roots_) {
    if (root->holds(name)) return root.get();
  }
  return nullptr;
}

std::string FileSystem::fullPathForFilename(const std::string& filename) const {
  const ResourceRoot* root = rootHolding(filename);
  return root ? root->pathOf(filename) : filename;
}

bool FileSystem::isFileExist(const std::string& path) const {
  return rootHolding(path) || (readsAsItIs(path) && isRegularFile(path));
}

bool FileSystem::readsAsItIs(const std::string& path) const {
  return workingFolderFallback_ || isAbsolutePath(path);
}

FileRead FileSystem::readResource(const std::string& path) const {
  return readResource(path, kMaxResourceFileSize);
}

FileRead FileSystem::readResource(const std::string& path, size_t maxSize) const {
  const ResourceRoot* root = rootHolding(path);
  FileRead file;
  if (root) {
    // The first root that holds the name is final: if its read fails, neither later roots nor the
    // working folder are tried.
    file = root->read(path, maxSize);
  } else if (readsAsItIs(path)) {
    file = readRegularFile(path, maxSize);
  } else {
    file = missingRead();
  }
  warnIfTooLarge(file, maxSize, "resource", root ? root->pathOf(path) : path);
  return file;
}

std::optional<FileData> FileSystem::getFileData(const std::string& path,
                                                const char* /*mode*/) const {
  FileRead file = readResource(path);
  if (file.read()) return std::move(file.data);
  // The switch governs the log line as well as the box; with it off, the caller learns of the
  // failure only from the empty result.
  if (popupNotify_) {
    std::string message =
        formatString("Get data from file(%s) failed!", fullPathForFilename(path).c_str());
    logWarning("%s", message.c_str());
    messageBox(message, "notification");
  }
  return std::nullopt;
}

std::string FileSystem::getWritablePath() {
  if (!writableSetting_.empty()) return writableSetting_;
  // desktopDataFolder answers at least "./", so an empty string can only mean that no search has
  // been made since the last reset.
  if (defaultWritablePath_.empty()) defaultWritablePath_ = desktopDataFolder();
  return defaultWritablePath_;
}

bool FileSystem::prepareWritablePath() {
  const std::string folder = getWritablePath();
  // Without the separator, a file of the folder's name is seen as what it is.
  const fs::path path = fs::path(folder).parent_path();
  std::error_code error;
  std::string reason;
  const bool present = isDirectory(path);
  // create_directories answering false is no failure by itself, as it may have found nothing to
  // make; only a set error code counts. Creating a file needs both write and search permission on
  // the folder, hence the two access flags.
  if (!present && fs::exists(path, error)) {
    reason = "it is not a folder";
  } else if (!present && !fs::create_directories(path, error) && error) {
    reason = error.message();
  } else if (::access(path.c_str(), W_OK | X_OK) != 0) {
    reason = std::strerror(errno);
  }
  if (!reason.empty()) {
    reportUnusableFolder(folder, reason);
    return false;
  }
  removeStaleTemporaryFiles(folder);
  return true;
}

void FileSystem::refuseSaving(const std::string& reason) {
  const std::string folder = getWritablePath();
  reportUnusableFolder(folder, reason);
  // The refusal is tied to the folder's device and inode, so the folder must exist by now, and a
  // different folder set later is not covered.
  refuseWritesInto(folder, "the data folder cannot be used: " + reason);
}

std::string FileSystem::setWritablePath(const std::string& path) {
  std::string previous = writableSetting_;
  writableSetting_ = withSeparator(path);
  // The next use of the default reads the environment afresh. The returned setting already ends
  // with a separator, so passing it back restores it exactly.
  defaultWritablePath_.clear();
  return previous;
}

}  // namespace roost
