#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace roost {

using FileData = std::vector<unsigned char>;
class ResourceRoot;
struct FileRead;
using ResourceRootPtr = std::shared_ptr<const ResourceRoot>;

// File access for the engine and the game: resource roots searched for relative
// paths, whole-file reads, and the writable directory where saves live. A root
// is a folder (the desktop's) or another source of files (ResourceRoot.h, the
// package of a phone's app); every reader of resources goes through here.
// One process-wide instance; its settings are plain state so tests can set
// their own roots and writable directory and put the old ones back.
class FileSystem {
 public:
  static FileSystem* current();

  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Resource roots, searched in order. Folders are kept with a trailing
  // separator; setSearchPaths leaves folder roots only, and getSearchPaths
  // answers the folders among the roots.
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchPaths(const std::vector<std::string>& paths);
  std::vector<std::string> getSearchPaths() const;
  void addResourceRoot(ResourceRootPtr root, bool front = false);
  void setResourceRoots(std::vector<ResourceRootPtr> roots);
  const std::vector<ResourceRootPtr>& getResourceRoots() const { return roots_; }
  // Whether a relative name that no root holds is taken as a path of the
  // working folder (the desktop's way, on at start). A package's resources
  // turn it off: a name it does not hold is missing, and one with ".." does
  // not reach outside it through the working folder.
  void setWorkingFolderFallback(bool fallback) { workingFolderFallback_ = fallback; }
  bool hasWorkingFolderFallback() const { return workingFolderFallback_; }

  // The path of `filename` in the first root that holds it (ResourceRoot::
  // pathOf); the input unchanged when it is absolute, empty or found under no
  // root.
  std::string fullPathForFilename(const std::string& filename) const;
  // Whether `path` names a file of a root, or else a regular file as it is
  // (absolute, or relative with the fallback above).
  bool isFileExist(const std::string& path) const;

  // The whole content of `path` (from the first root that holds it; an
  // absolute path, or with the fallback one under no root, is read as it is),
  // or nothing when it cannot be read. "r" and "rb" read the same bytes here
  // (no newline translation). A file beyond kMaxResourceFileSize (FileIO.h) is
  // not read ("resource larger than N bytes: <path>"). A failure logs "Get
  // data from file(<path>) failed!" and shows it in the "notification" message
  // box while the switch is on; <path> is the full path as above.
  std::optional<FileData> getFileData(const std::string& path, const char* mode = "rb") const;
  // The read of getFileData without the failure's line and message box, for
  // readers that report a failure in their own words; the size refusal is
  // logged all the same.
  FileRead readResource(const std::string& path) const;
  // The same with a bound of its own, for the readers of larger files (fonts).
  FileRead readResource(const std::string& path, size_t maxSize) const;
  void setPopupNotify(bool notify) { popupNotify_ = notify; }
  bool isPopupNotify() const { return popupNotify_; }

  // Always ends with a separator. Until one is set, the per-user data folder
  // ($XDG_DATA_HOME/perch/ or $HOME/.local/share/perch/, created on first use),
  // or "./" when neither can be made.
  std::string getWritablePath();
  // Adds the separator when missing; the empty string goes back to the default.
  // Answers the setting it replaced ("" for the default), so it can be put back.
  std::string setWritablePath(const std::string& path);

  // Readies the writable directory at start: makes it, with its parents, when
  // it is missing; removes the temporary files that killed writes left in it;
  // and checks that files can be made there. When they cannot (a file in the
  // way, a read-only folder, one that cannot be made) it logs one line saying
  // that nothing will be saved and why, and answers false; the program plays
  // on, and each save fails with its own log lines.
  bool prepareWritablePath();
  // Gives up saving for this run in a writable directory that is there but must
  // not be written (another copy of the program may be using it): logs the line
  // of an unusable folder with `reason` and closes the folder to this process's
  // writes (refuseWritesInto), so that each save fails with its own log lines.
  void refuseSaving(const std::string& reason);

  static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

 private:
  FileSystem();

  // Whether a path that no root holds is read from the file system.
  bool readsAsItIs(const std::string& path) const;
  // The first root that holds the relative `name`; null for any other.
  const ResourceRoot* rootHolding(const std::string& name) const;

  std::vector<ResourceRootPtr> roots_;
  std::string writableSetting_;      // empty: use the default
  std::string defaultWritablePath_;  // found on first use after each reset
  bool popupNotify_ = true;
  bool workingFolderFallback_ = true;
};

}  // namespace roost
