/*
 * Mirrors one property list file of the writable folder in a map of integers. Reads, sets and
 * flushes first call loadIfStale, which swaps the whole map when the writable path differs from
 * the one last loaded. A set that changes something rewrites the entire file, and unwritten_
 * remembers a failed write so that a later set tries again.
 */
#include "engine/platform/IntegerStore.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"

namespace roost {

namespace {

// Whole-text decimal integers in the int range only.
bool parseInteger(const std::string& text, int& value) {
  // strtol would turn empty text into 0 with `end` at the terminator, passing the checks below.
  // Those refuse "12a", where `end` stops at the letter, and 2147483648, which a 64-bit long holds
  // but an int does not.
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long parsed = std::strtol(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < INT_MIN || parsed > INT_MAX) return false;
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

IntegerStore* IntegerStore::current() {
  static IntegerStore* instance = new IntegerStore();
  return instance;
}

std::string IntegerStore::filePath() {
  return FileSystem::current()->getWritablePath() + kFileName;
}

void IntegerStore::loadIfStale() {
  std::string path = filePath();
  if (path == loadedFrom_) return;
  // Recorded before the read, so a missing or unreadable file is tried once per folder, not on
  // every get.
  loadedFrom_ = path;
  values_.clear();
  unwritten_ = false;
  // A missing file is the normal first run: no log line. Whatever else keeps
  // the file from being read leaves the defaults, with the reason.
  FileRead file = readDataFile(path);
  if (file.status == FileRead::Status::Missing) return;
  if (!file.read()) {
    logWarning("user default %s: cannot be read: %s", path.c_str(), file.reason.c_str());
    return;
  }
  for (const auto& [key, object] : *PropertyList::dictionaryFromData(file.data, path)) {
    auto* text = dynamic_cast<String*>(object);
    int value = 0;
    if (text && parseInteger(text->getString(), value)) {
      values_[key] = value;
    } else {
      logWarning("user default %s: ignored the value of \"%s\", not an integer", path.c_str(),
                 key.c_str());
    }
  }
}

int IntegerStore::getIntegerForKey(const std::string& key, int defaultValue) {
  loadIfStale();
  auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void IntegerStore::setIntegerForKey(const std::string& key, int value) {
  loadIfStale();
  auto found = values_.find(key);
  // An unchanged value costs no disk write, unless the last write failed: then even the same value
  // tries again.
  if (found != values_.end() && found->second == value && !unwritten_) return;
  values_[key] = value;
  unwritten_ = true;
  flush();
}

bool IntegerStore::flush() {
  loadIfStale();
  RefPtr<Dictionary> dictionary = Dictionary::create();
  for (const auto& [key, value] : values_) {
    // Written as text because loadIfStale accepts only String values.
    dictionary->setObject(String::create(std::to_string(value)), key);
  }
  unwritten_ = !PropertyList::writeDictionary(dictionary.get(), loadedFrom_);
  return !unwritten_;
}

}  // namespace roost
