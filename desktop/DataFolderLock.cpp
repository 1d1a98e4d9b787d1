/*
 * Tries for the folder's lock without waiting, then keeps the descriptor open, because closing it
 * drops the lock.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

DataFolderLock::DataFolderLock(const std::string& folder) {
  const std::string path = folder + kFileName;
  // O_CLOEXEC keeps an exec'd program from inheriting the lock.
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd_ < 0) return;
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::Held;
  } else {
    outcome_ = errno == EWOULDBLOCK ? Outcome::InUse : Outcome::NotLockable;
  }
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}
