#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/FileSystem.h"

namespace roost::testing {

// A fresh temporary directory that is also the writable path while it lives;
// the old writable path comes back and the directory is removed at the end.
class TempDir {
 public:
  TempDir() {
    std::error_code error;
    std::string pattern =
        (std::filesystem::temp_directory_path(error) / "perch-test-XXXXXX").string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) {
      ADD_FAILURE() << "cannot make a temporary directory from " << pattern;
      return;
    }
    path_ = std::string(name.data()) + "/";
    previousWritablePath_ = FileSystem::current()->setWritablePath(path_);
  }
  ~TempDir() {
    if (path_.empty()) return;
    FileSystem::current()->setWritablePath(previousWritablePath_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Ends with a separator; empty (and the test failed) if it could not be made.
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + name; }

  // Writes `content` to `name` inside the directory (folders are made as
  // needed) and answers the file's full path.
  std::string write(const std::string& name, const std::string& content) const {
    std::string full = file(name);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path(), error);
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }

  // The names of what the directory holds, sorted.
  std::vector<std::string> entries() const { return entriesOf(path_); }
  // The same of any folder; none when it cannot be read.
  static std::vector<std::string> entriesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
  std::string previousWritablePath_;
};

}  // namespace roost::testing
