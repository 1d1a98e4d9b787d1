#include "engine/platform/FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"

namespace roost {

namespace fs = std::filesystem;

namespace {

std::string withSeparator(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool isRegularFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_regular_file(path, error);
}

bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

// Desktop default root: Resources/ beside the executable, else share/perch/
// beside the executable's bin/ (where the install step puts them), else the
// source tree's folder when the build names one.
std::vector<std::string> defaultSearchPaths() {
  std::error_code error;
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
  if (FileSystem::isAbsolutePath(dataHome)) candidates.push_back(fs::path(dataHome) / "perch");
  std::string home = environment("HOME");
  if (FileSystem::isAbsolutePath(home)) candidates.push_back(fs::path(home) / ".local/share/perch");
  for (const auto& candidate : candidates) {
    std::error_code error;
    fs::create_directories(candidate, error);
    if (isDirectory(candidate)) return withSeparator(candidate.string());
    logError("cannot make the data folder %s", candidate.c_str());
  }
  return "./";
}

std::optional<FileData> readWholeFile(const std::string& path) {
  if (!isRegularFile(path)) return std::nullopt;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  FileData data;
  unsigned char chunk[16384];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    data.insert(data.end(), chunk, chunk + count);
  }
  bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return data;
}

}  // namespace

FileSystem* FileSystem::current() {
  static FileSystem* instance = new FileSystem();
  return instance;
}

FileSystem::FileSystem() : searchPaths_(defaultSearchPaths()) {}

void FileSystem::addSearchPath(const std::string& path, bool front) {
  std::string root = withSeparator(path);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), root);
  } else {
    searchPaths_.push_back(root);
  }
}

void FileSystem::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const auto& path : paths) addSearchPath(path);
}

std::string FileSystem::fullPathForFilename(const std::string& filename) const {
  if (filename.empty() || isAbsolutePath(filename)) return filename;
  for (const auto& root : searchPaths_) {
    std::string candidate = root + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  return filename;
}

bool FileSystem::isFileExist(const std::string& path) const {
  return isRegularFile(fullPathForFilename(path));
}

std::optional<FileData> FileSystem::getFileData(const std::string& path,
                                                const char* /*mode*/) const {
  std::string fullPath = fullPathForFilename(path);
  std::optional<FileData> data = readWholeFile(fullPath);
  if (!data && popupNotify_) {
    std::string message = formatString("Get data from file(%s) failed!", fullPath.c_str());
    logWarning("%s", message.c_str());
    messageBox(message, "notification");
  }
  return data;
}

std::string FileSystem::getWritablePath() {
  if (!writableSetting_.empty()) return writableSetting_;
  if (defaultWritablePath_.empty()) defaultWritablePath_ = desktopDataFolder();
  return defaultWritablePath_;
}

std::string FileSystem::setWritablePath(const std::string& path) {
  std::string previous = writableSetting_;
  writableSetting_ = withSeparator(path);
  defaultWritablePath_.clear();
  return previous;
}

}  // namespace roost
