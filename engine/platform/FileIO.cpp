#include "engine/platform/FileIO.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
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
  // A copy would close the same number twice, and the second close could hit an unrelated file
  // opened in between.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }

 private:
  int fd_;
};

// The result starts with empty data, so bytes read before an error are never handed out.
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
  // A sparse file claims gigabytes in a few blocks: its size decides at once.
  // The loop checks again, for a file that grows while it is read.
  if (status.st_size > 0 && static_cast<uintmax_t>(status.st_size) > maxSize)
    return tooLargeRead(maxSize);
  FileRead result;
  try {
    result.data.reserve(static_cast<size_t>(status.st_size));
    unsigned char chunk[16384];
    for (;;) {
      ssize_t count = ::read(file.get(), chunk, sizeof chunk);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return failedRead(FileRead::Status::ReadError, std::strerror(errno));
      if (count == 0) break;
      if (static_cast<size_t>(count) > maxSize - result.data.size()) return tooLargeRead(maxSize);
      result.data.insert(result.data.end(), chunk, chunk + count);
    }
  } catch (const std::bad_alloc&) {
    return failedRead(FileRead::Status::ReadError, "out of memory");
  }
  result.status = FileRead::Status::Read;
  return result;
}

bool isRegularFile(const std::string& path) {
  struct stat status {};
  return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

FileRead missingRead() {
  return failedRead(FileRead::Status::Missing, std::strerror(ENOENT));
}

FileRead tooLargeRead(size_t maxSize) {
  return failedRead(FileRead::Status::TooLarge, formatString("larger than %zu bytes", maxSize));
}

void warnIfTooLarge(const FileRead& file, size_t maxSize, const char* kind,
                    const std::string& path) {
  if (file.status == FileRead::Status::TooLarge) {
    logWarning("%s larger than %zu bytes: %s", kind, maxSize, path.c_str());
  }
}

FileRead readBoundedFile(const std::string& path, size_t maxSize, const char* kind) {
  FileRead file = readRegularFile(path, maxSize);
  warnIfTooLarge(file, maxSize, kind, path);
  return file;
}

FileRead readDataFile(const std::string& path) {
  return readBoundedFile(path, kMaxDataFileSize, "save file");
}

namespace {

constexpr const char* kTemporaryMark = ".tmp-";

FileCallGate& fileCallGate() {
  static FileCallGate gate;
  return gate;
}

// Whether the gate lets the call through; errno is EIO when it does not.
bool allowed(FileCall call, const std::string& path) {
  const FileCallGate& gate = fileCallGate();
  if (!gate || gate(call, path)) return true;
  errno = EIO;
  return false;
}

bool writeAll(int fd, const std::string& path, const unsigned char* data, size_t size) {
  while (size > 0) {
    if (!allowed(FileCall::Write, path)) return false;
    ssize_t count = ::write(fd, data, size);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) {
      errno = EIO;
      return false;
    }
    data += count;
    size -= static_cast<size_t>(count);
  }
  return true;
}

bool failed(std::string* reason, const char* text) {
  if (reason) *reason = text;
  return false;
}

// Digits only, at least one, fitting a long.
bool readNumber(const std::string& text, long* value) {
  // Eighteen digits stay below 10^18, which a 64-bit long holds, so the sum needs no overflow
  // check.
  if (text.empty() || text.size() > 18) return false;
  long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + (c - '0');
  }
  *value = number;
  return true;
}

// The folder closed to writes, known by its device and inode, so that every
// path to it ("saves/", "saves/./", a link to it) finds it.
struct WriteRefusal {
  bool active = false;
  dev_t device = 0;
  ino_t inode = 0;
  std::string reason;
};

WriteRefusal& writeRefusal() {
  static WriteRefusal refusal;
  return refusal;
}

// The folder that holds the file at `path`.
std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool isRefused(const std::string& path, std::string* reason) {
  const WriteRefusal& refusal = writeRefusal();
  if (!refusal.active) return false;
  struct stat folder {};
  if (::stat(folderOf(path).c_str(), &folder) != 0 || folder.st_dev != refusal.device ||
      folder.st_ino != refusal.inode) {
    return false;
  }
  if (reason) *reason = refusal.reason;
  return true;
}

}  // namespace

FileCallGate setFileCallGate(FileCallGate gate) {
  return std::exchange(fileCallGate(), std::move(gate));
}

void refuseWritesInto(const std::string& folder, const std::string& reason) {
  struct stat status {};
  // A folder that is not there takes no file anyway.
  if (::stat(folder.c_str(), &status) != 0) return;
  writeRefusal() = WriteRefusal{true, status.st_dev, status.st_ino, reason};
}

void resetWriteRefusalForTests() {
  writeRefusal() = WriteRefusal{};
}

bool removeFile(const std::string& path, std::string* reason) {
  if (isRefused(path, reason)) return false;
  if (allowed(FileCall::Remove, path) && std::remove(path.c_str()) == 0) return true;
  return failed(reason, std::strerror(errno));
}

bool replaceFile(const std::string& path, const void* data, size_t size, std::string* reason) {
  if (isRefused(path, reason)) return false;
  struct stat target {};
  if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode)) {
    return failed(reason, "not a regular file");
  }
  static std::atomic<unsigned long> writes{0};
  const std::string prefix = path + kTemporaryMark + std::to_string(::getpid()) + "-";
  std::string temporary;
  int fd = -1;
  // A name can only be taken by a file that a killed process of the same id
  // left behind; the next count is free then.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = prefix + std::to_string(writes++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return failed(reason, std::strerror(errno));
  // Flushing before the rename keeps a power loss from leaving the new name on
  // a file whose bytes never reached the device.
  int error = 0;
  if (!writeAll(fd, temporary, static_cast<const unsigned char*>(data), size) ||
      !allowed(FileCall::Sync, temporary) || ::fsync(fd) != 0) {
    error = errno;
  }
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 &&
      (!allowed(FileCall::Rename, path) || ::rename(temporary.c_str(), path.c_str()) != 0)) {
    error = errno;
  }
  if (error == 0) return true;
  if (allowed(FileCall::Remove, temporary)) ::unlink(temporary.c_str());
  return failed(reason, std::strerror(error));
}

bool isTemporaryFileName(const std::string& name, long* process) {
  // <target>.tmp-<process>-<count>
  const size_t mark = name.rfind(kTemporaryMark);
  // The last mark counts, as the target's own name may contain one; a mark at the very start
  // leaves no target name.
  if (mark == std::string::npos || mark == 0) return false;
  const std::string numbers = name.substr(mark + std::strlen(kTemporaryMark));
  const size_t dash = numbers.find('-');
  long id = 0;
  long count = 0;
  // Both numbers must be whole: save.dat.tmp-412-0 passes, save.dat.tmp-412 does not. An id of
  // zero is refused because kill would take it as the caller's process group.
  if (dash == std::string::npos || !readNumber(numbers.substr(0, dash), &id) ||
      !readNumber(numbers.substr(dash + 1), &count) || id <= 0) {
    return false;
  }
  if (process) *process = id;
  return true;
}

int removeStaleTemporaryFiles(const std::string& directory) {
  DIR* folder = ::opendir(directory.c_str());
  if (!folder) return 0;
  std::string base = directory;
  if (!base.empty() && base.back() != '/') base += '/';
  int removed = 0;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    long process = 0;
    // In the check below, signal 0 delivers nothing and only tests for the process. ESRCH alone
    // means it is gone; EPERM means it runs under another user.
    if (!isTemporaryFileName(name, &process)) continue;
    // A process that runs, under any user, still writes its file.
    if (::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH) continue;
    struct stat file {};
    const std::string path = base + name;
    // lstat does not follow links, so a symbolic link with a matching name is left alone.
    if (::lstat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode)) continue;
    if (::unlink(path.c_str()) == 0) {
      log("removed %s, left by a write that never finished", path.c_str());
      ++removed;
    }
  }
  ::closedir(folder);
  return removed;
}

}  // namespace roost
