#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::DataFolderLock(const std::string& folder) {
  if (!open(folder + kFileName)) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
  } else if (errno == EWOULDBLOCK) {
    outcome_ = Outcome::InUse;
  } else {
    // A file system without locks, or none left: another copy could be playing.
    reason_ = std::string(kFileName) + " cannot be locked: " + std::strerror(errno);
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

// Opened for writing, which some network file systems need for an exclusive
// lock; without following a link, blocking or becoming the terminal, whatever
// stands there.
bool DataFolderLock::open(const std::string& path) {
  fd_ =
      ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  const int error = errno;
  struct stat status {};
  std::string problem;
  if (fd_ < 0 && error == ELOOP && ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
    problem = " is a symbolic link";
  } else if (fd_ < 0 && error == EISDIR) {
    problem = " is a folder";
  } else if (fd_ < 0) {
    problem = std::string(" cannot be opened: ") + std::strerror(error);
  } else if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
    problem = " is not a regular file";
  }
  if (problem.empty()) return true;
  reason_ = kFileName + problem;
  return false;
}
