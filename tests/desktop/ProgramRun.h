#pragma once

#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace desktop_test {

// How one run of the desktop program ended and what it printed.
struct ProgramRun {
  bool exited = false;  // false: ended by a signal
  int status = -1;      // the exit status, or the signal
  std::string out;
  std::string err;

  bool succeeded() const { return exited && status == 0; }
  bool failed() const { return exited && status != 0; }
  bool printed(const std::string& text) const {
    return out.find(text) != std::string::npos || err.find(text) != std::string::npos;
  }
};

inline std::string wholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// This process's environment with `changes` ("NAME=VALUE") put in.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    bool changed = false;
    for (const std::string& change : changes) {
      const std::string name = change.substr(0, change.find('=') + 1);  // with its '='
      changed = changed || entry.compare(0, name.size(), name) == 0;
    }
    if (!changed) variables.push_back(entry);
  }
  variables.insert(variables.end(), changes.begin(), changes.end());
  return variables;
}

inline std::vector<char*> pointersTo(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The environment that has the program's first file call of the kind `call`
// ("open", "mkdir", "access", "flock") on a path containing `path` act as
// `action` says: "PERCH_FAULT_SIGNAL=N" raises signal N just before it,
// "PERCH_FAULT_ERROR=N" fails it with the error number N (FileCallFault.cpp).
inline std::vector<std::string> fileCallFault(const std::string& call, const std::string& path,
                                              const std::string& action) {
  // The address sanitizer's runtime would refuse to run after a library
  // preloaded before it; this one only passes calls on to it.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  return {
      "LD_PRELOAD=" PERCH_FILE_CALL_FAULT, "PERCH_FAULT_CALL=" + call, "PERCH_FAULT_PATH=" + path,
      action,
      std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":verify_asan_link_order=0"};
}

// The words that start the desktop program: its path, after the emulator's
// words in a cross build (PERCH_EMULATOR, empty in a native one).
inline std::vector<std::string> programWords() {
  std::vector<std::string> words;
  std::istringstream emulator(PERCH_EMULATOR);
  for (std::string word; emulator >> word;) words.push_back(word);
  words.push_back(PERCH_PROGRAM);
  return words;
}

// Runs the desktop program with `arguments` in a child process and collects
// what it prints. `fileSizeLimit`, when given, is the child's RLIMIT_FSIZE:
// writes to files past it fail as on a full disk (or raise SIGXFSZ, unless the
// program ignores that signal). Output goes through pipes, which no such limit
// binds. `environment` ("NAME=VALUE") is put into the child's environment.
inline ProgramRun runProgram(const std::vector<std::string>& arguments,
                             std::optional<rlim_t> fileSizeLimit = std::nullopt,
                             const std::vector<std::string>& environment = {}) {
  std::vector<std::string> words = programWords();
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv = pointersTo(words);
  std::vector<std::string> variables = environmentWith(environment);
  std::vector<char*> envp = pointersTo(variables);

  ProgramRun run;
  int outPipe[2];
  int errPipe[2];
  if (::pipe(outPipe) != 0) return run;
  if (::pipe(errPipe) != 0) {
    ::close(outPipe[0]);
    ::close(outPipe[1]);
    return run;
  }
  const pid_t child = ::fork();
  if (child == 0) {
    // Only async-signal-safe calls from here on.
    ::dup2(outPipe[1], STDOUT_FILENO);
    ::dup2(errPipe[1], STDERR_FILENO);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (fileSizeLimit) {
      const rlimit limit{*fileSizeLimit, *fileSizeLimit};
      if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
    }
    ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  // Both pipes are drained as the child writes, so a full one never stops it.
  pollfd streams[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
  std::string* texts[2] = {&run.out, &run.err};
  int open = child > 0 ? 2 : 0;
  while (open > 0) {
    if (::poll(streams, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (streams[i].fd < 0 || !(streams[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char chunk[4096];
      const ssize_t count = ::read(streams[i].fd, chunk, sizeof chunk);
      if (count > 0) {
        texts[i]->append(chunk, static_cast<size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        ::close(streams[i].fd);
        streams[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& stream : streams) {
    if (stream.fd >= 0) ::close(stream.fd);
  }
  if (child < 0) return run;
  int status = 0;
  ::waitpid(child, &status, 0);
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return run;
}

}  // namespace desktop_test
