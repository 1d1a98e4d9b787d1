// Preloaded into the desktop program by its tests (LD_PRELOAD) to act at one
// file call: the first call of the kind PERCH_FAULT_CALL ("open", "mkdir",
// "access" or "flock") on a path that contains PERCH_FAULT_PATH either raises
// the signal PERCH_FAULT_SIGNAL (a number) just before the call is made, or
// fails with the error number PERCH_FAULT_ERROR instead of making it. Every
// other call goes through unchanged. So a test reaches an instant of the
// program's start-up, or a failure of the system, that no timing or folder
// set-up could give it on every run.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::atomic<bool> acted{false};

// Whether the call is to fail (errno is set then).
bool actAt(const char* call, const char* path) {
  const char* kind = std::getenv("PERCH_FAULT_CALL");
  const char* text = std::getenv("PERCH_FAULT_PATH");
  if (!kind || !text || !path || std::strcmp(kind, call) != 0 || !std::strstr(path, text)) {
    return false;
  }
  if (acted.exchange(true)) return false;
  if (const char* signal = std::getenv("PERCH_FAULT_SIGNAL")) std::raise(std::atoi(signal));
  if (const char* error = std::getenv("PERCH_FAULT_ERROR")) {
    errno = std::atoi(error);
    return true;
  }
  return false;
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Reads the mode argument, which open passes only when it may make a file.
#define READ_MODE(flags, mode)                          \
  mode_t mode = 0;                                      \
  if ((flags) & (O_CREAT | O_TMPFILE)) {                \
    va_list arguments;                                  \
    va_start(arguments, flags);                         \
    mode = static_cast<mode_t>(va_arg(arguments, int)); \
    va_end(arguments);                                  \
  }

// The system's open of that name, after the fault's turn; `folder` is openat's.
template <typename... Folder>
int openThrough(const char* name, const char* path, int flags, mode_t mode, Folder... folder) {
  if (actAt("open", path)) return -1;
  return next<int (*)(Folder..., const char*, int, ...)>(name)(folder..., path, flags, mode);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  READ_MODE(flags, mode);
  return openThrough("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  READ_MODE(flags, mode);
  return openThrough("open64", path, flags, mode);
}

int openat(int folder, const char* path, int flags, ...) {
  READ_MODE(flags, mode);
  return openThrough("openat", path, flags, mode, folder);
}

int openat64(int folder, const char* path, int flags, ...) {
  READ_MODE(flags, mode);
  return openThrough("openat64", path, flags, mode, folder);
}

int mkdir(const char* path, mode_t mode) {
  if (actAt("mkdir", path)) return -1;
  return next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int access(const char* path, int how) {
  if (actAt("access", path)) return -1;
  return next<int (*)(const char*, int)>("access")(path, how);
}

// Known by the path of the file the descriptor has open.
int flock(int fd, int operation) {
  char path[4096] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  if (::readlink(link.c_str(), path, sizeof path - 1) > 0 && actAt("flock", path)) return -1;
  return next<int (*)(int, int)>("flock")(fd, operation);
}

}  // extern "C"
