// Loaded with LD_PRELOAD into the desktop program by tools/kill-points: counts
// the calls that change the files of one folder and kills the process at one
// of them, before the call is made or right after it.
//
// Counted: write, pwrite, writev and their 64-bit forms on a descriptor of a
// file in the folder; fsync and fdatasync of such a descriptor; rename,
// renameat and renameat2 with either path in the folder; unlink, unlinkat and
// remove of a path in the folder. The C library's remove does not go through
// unlink, so it is counted on its own.
//
// Environment:
//   PERCH_KILL_DIR   the folder (an absolute path); without it nothing counts
//   PERCH_KILL_AT    the number of the call (from 1) at which the process is
//                    killed by SIGKILL; 0 or unset: never
//   PERCH_KILL_WHEN  "before" (the call is not made) or "after" (it is)
//   PERCH_KILL_LOG   a file that gets a line "<number> <call> <path>" for each
//                    counted call
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static const char* folder(void) {
  static const char* value;
  static int read;
  if (!read) {
    value = getenv("PERCH_KILL_DIR");
    if (value && value[0] != '/') value = NULL;
    read = 1;
  }
  return value;
}

static int inFolder(const char* path) {
  const char* dir = folder();
  if (!dir || !path) return 0;
  char absolute[PATH_MAX];
  if (path[0] != '/') {
    if (!getcwd(absolute, sizeof absolute)) return 0;
    size_t length = strlen(absolute);
    if (length + 1 + strlen(path) + 1 > sizeof absolute) return 0;
    absolute[length] = '/';
    strcpy(absolute + length + 1, path);
    path = absolute;
  }
  size_t length = strlen(dir);
  while (length > 1 && dir[length - 1] == '/') --length;
  return strncmp(path, dir, length) == 0 && path[length] == '/';
}

static int descriptorPath(int fd, char* path, size_t size) {
  char link[64];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, path, size - 1);
  if (length < 0) return 0;
  path[length] = '\0';
  return 1;
}

static ssize_t (*realWrite(void))(int, const void*, size_t) {
  static ssize_t (*real)(int, const void*, size_t);
  if (!real) real = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
  return real;
}

static void logCall(long number, const char* call, const char* path) {
  const char* log = getenv("PERCH_KILL_LOG");
  if (!log) return;
  int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char line[PATH_MAX + 64];
  int length = snprintf(line, sizeof line, "%ld %s %s\n", number, call, path);
  if (length > 0) realWrite()(fd, line, (size_t)length);
  close(fd);
}

static long killAt(void) {
  const char* at = getenv("PERCH_KILL_AT");
  return at ? atol(at) : 0;
}

static int killBefore(void) {
  const char* when = getenv("PERCH_KILL_WHEN");
  return !when || strcmp(when, "after") != 0;
}

static void die(void) {
  kill(getpid(), SIGKILL);
  _exit(137);
}

// Counts a call on `path` (when it is in the folder) and answers its number,
// 0 for a call that does not count. Kills the process when it is the call to
// kill before.
static long arrive(const char* call, const char* path) {
  static long calls;
  if (!inFolder(path)) return 0;
  long number = __atomic_add_fetch(&calls, 1, __ATOMIC_SEQ_CST);
  logCall(number, call, path);
  if (number == killAt() && killBefore()) die();
  return number;
}

// After the call: kills the process when it was the call to kill after.
static void leave(long number) {
  if (number != 0 && number == killAt() && !killBefore()) die();
}

static long arriveOnDescriptor(const char* call, int fd) {
  char path[PATH_MAX];
  if (!folder() || !descriptorPath(fd, path, sizeof path)) return 0;
  return arrive(call, path);
}

static long arriveAt(const char* call, int dirfd, const char* path) {
  if (!path || path[0] == '/' || dirfd == AT_FDCWD) return arrive(call, path);
  char dir[PATH_MAX];
  char full[2 * PATH_MAX];
  if (!descriptorPath(dirfd, dir, sizeof dir)) return 0;
  snprintf(full, sizeof full, "%s/%s", dir, path);
  return arrive(call, full);
}

#define REAL(name, type) ((type)dlsym(RTLD_NEXT, name))

ssize_t write(int fd, const void* data, size_t size) {
  long number = arriveOnDescriptor("write", fd);
  ssize_t result = realWrite()(fd, data, size);
  int error = errno;
  leave(number);
  errno = error;
  return result;
}

#define WRAP_DESCRIPTOR(name, result_type, params, args)  \
  result_type name params {                               \
    static result_type(*real) params;                     \
    if (!real) real = REAL(#name, result_type(*) params); \
    long number = arriveOnDescriptor(#name, fd);          \
    result_type result = real args;                       \
    int error = errno;                                    \
    leave(number);                                        \
    errno = error;                                        \
    return result;                                        \
  }

WRAP_DESCRIPTOR(pwrite, ssize_t, (int fd, const void* data, size_t size, off_t at),
                (fd, data, size, at))
WRAP_DESCRIPTOR(pwrite64, ssize_t, (int fd, const void* data, size_t size, off64_t at),
                (fd, data, size, at))
WRAP_DESCRIPTOR(writev, ssize_t, (int fd, const struct iovec* parts, int count), (fd, parts, count))
WRAP_DESCRIPTOR(fsync, int, (int fd), (fd))
WRAP_DESCRIPTOR(fdatasync, int, (int fd), (fd))

#define WRAP_PATH(name, params, args, path_expression) \
  int name params {                                    \
    static int(*real) params;                          \
    if (!real) real = REAL(#name, int(*) params);      \
    long number = path_expression;                     \
    int result = real args;                            \
    int error = errno;                                 \
    leave(number);                                     \
    errno = error;                                     \
    return result;                                     \
  }

static long arriveRename(const char* call, int fromDir, const char* from, int toDir,
                         const char* to) {
  long number = arriveAt(call, toDir, to);
  return number ? number : arriveAt(call, fromDir, from);
}

WRAP_PATH(rename, (const char* from, const char* to), (from, to),
          arriveRename("rename", AT_FDCWD, from, AT_FDCWD, to))
WRAP_PATH(renameat, (int fromDir, const char* from, int toDir, const char* to),
          (fromDir, from, toDir, to), arriveRename("renameat", fromDir, from, toDir, to))
WRAP_PATH(renameat2, (int fromDir, const char* from, int toDir, const char* to, unsigned int flags),
          (fromDir, from, toDir, to, flags), arriveRename("renameat2", fromDir, from, toDir, to))
WRAP_PATH(unlink, (const char* path), (path), arrive("unlink", path))
WRAP_PATH(unlinkat, (int dir, const char* path, int flags), (dir, path, flags),
          arriveAt("unlinkat", dir, path))
WRAP_PATH(remove, (const char* path), (path), arrive("remove", path))
