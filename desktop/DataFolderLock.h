#pragma once

#include <string>

// One program at a time on a data folder. Each running copy keeps its coins,
// items and saved round in memory and writes whole files, so a second copy on
// the same folder would overwrite what the first saved (coins bought in one
// lost when the other saves). The lock is an advisory lock on a file in the
// folder, held as long as this object lives and dropped by the system when the
// process ends, however it ends.
class DataFolderLock {
 public:
  enum class Outcome {
    Held,         // this process has the folder
    InUse,        // another process holds it
    NotLockable,  // no lock file can be made (an unusable folder saves nothing anyway)
  };

  static constexpr const char* kFileName = "instance.lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome getOutcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::NotLockable;
};
