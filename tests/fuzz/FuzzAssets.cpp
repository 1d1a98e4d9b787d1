/*
 * Prepares the process for a fuzz target that reads asset files, writes its inputs as files and
 * ends the run when a property fails. libFuzzer calls LLVMFuzzerInitialize once before the first
 * input; that makes the working folder on which writeInput relies. Failures abort, since libFuzzer
 * reports this as a crash and keeps the input.
 */
#include "FuzzAssets.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/platform/FileSystem.h"

namespace perch_fuzz {

namespace {

// Empty until initialization, then ends in a slash so that a file name can be appended directly.
std::string& workDirectory() {
  static std::string directory;
  return directory;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s: %s\n", kAssetTarget.name, what);
  std::abort();
}

}  // namespace

void require(bool condition, const char* what) {
  if (!condition) fail(what);
}

std::string writeInput(const uint8_t* data, size_t size, const std::string& name) {
  const std::string path = workDirectory() + name;
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // reader gets its path.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace perch_fuzz

// The working folder is also the writable directory and the one resource root.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  using perch_fuzz::workDirectory;
  std::error_code error;
  std::string pattern =
      (std::filesystem::temp_directory_path(error) / "perch-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place, so pattern then holds the folder's real name.
  if (!::mkdtemp(pattern.data())) perch_fuzz::fail("cannot make a working directory");
  workDirectory() = pattern + "/";
  // The static path was constructed before this registration, so it is destroyed only after the
  // handler has used it.
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory(), ignored);
  });
  roost::FileSystem::current()->setWritablePath(workDirectory());
  roost::FileSystem::current()->setSearchPaths({workDirectory()});
  roost::setLogSink([](const std::string&) {});
  roost::setMessageBoxHandler([](const std::string& message, const std::string&) {
    if (perch_fuzz::kAssetTarget.messageBoxesAllowed) return;
    std::fprintf(stderr, "%s: message box: %s\n", perch_fuzz::kAssetTarget.name, message.c_str());
    std::abort();
  });
  return 0;
}
