#include "engine/platform/FileIO.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <utility>

#include "engine/base/Log.h"

namespace roost {

namespace {

// Closes the descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

FileRead failedRead(FileRead::Status status, std::string reason) {
  FileRead result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

}  // namespace

FileRead readRegularFile(const std::string& path, size_t maxSize) {
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (file.get() < 0) {
    const int error = errno;
    return failedRead(error == ENOENT ? FileRead::Status::Missing : FileRead::Status::CannotOpen,
                      std::strerror(error));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    return failedRead(FileRead::Status::CannotOpen, std::strerror(errno));
  }
  if (!S_ISREG(status.st_mode)) {
    return failedRead(FileRead::Status::NotRegular, "not a regular file");
  }
  FileRead result;
  unsigned char chunk[16384];
  for (;;) {
    ssize_t count = ::read(file.get(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return failedRead(FileRead::Status::ReadError, std::strerror(errno));
    if (count == 0) break;
    if (static_cast<size_t>(count) > maxSize - result.data.size()) {
      return failedRead(FileRead::Status::TooLarge, formatString("larger than %zu bytes", maxSize));
    }
    result.data.insert(result.data.end(), chunk, chunk + count);
  }
  result.status = FileRead::Status::Read;
  return result;
}

}  // namespace roost
