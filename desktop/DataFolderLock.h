#pragma once

#include <string>

// One program at a time on a data folder. Each running copy keeps its coins,
// items and saved round in memory and writes whole files, so a second copy on
// the same folder would overwrite what the first saved (coins bought in one
// lost when the other saves). The lock is an advisory lock on a file in the
// folder, held as long as this object lives and dropped by the system when the
// process ends, however it ends. Only a regular file of the folder itself is
// locked: a link there is never followed out of the folder.
class DataFolderLock {
 public:
  enum class Outcome {
    Held,         // this process has the folder
    InUse,        // another process holds it
    NotLockable,  // no lock can be had (getReason says why): whether another copy plays is unknown
  };

  static constexpr const char* kFileName = "instance.lock";

  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  Outcome getOutcome() const { return outcome_; }
  // Why the folder is not lockable, naming the lock file; empty otherwise.
  const std::string& getReason() const { return reason_; }

 private:
  bool open(const std::string& path);

  int fd_ = -1;
  Outcome outcome_ = Outcome::NotLockable;
  std::string reason_;
};
