/*
 * Turns the text of a strings file into a key-value map. Both ways of building a reader end in
 * parse, which cuts the content at newlines and hands each piece to parseLine, where unusable
 * lines are dropped without a log line.
 */
#include "StringsFileReader.h"

#include "StringUtil.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace {

// Trims whitespace, then one pair of double quotes enclosing the whole text.
std::string unquoted(std::string text) {
  util::trim(text);
  // The size test keeps a lone quote, which is both front and back of its text, from being taken
  // for a pair.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

}  // namespace

StringsFileReader::StringsFileReader(const std::string& path) {
  roost::FileSystem* files = roost::FileSystem::current();
  std::string fullPath = files->fullPathForFilename(path);
  roost::log("read strings file: %s", fullPath.c_str());
  std::optional<roost::FileData> data = files->getFileData(fullPath, "rb");
  if (data) parse(std::string(data->begin(), data->end()));
}

StringsFileReader StringsFileReader::fromContent(const std::string& content) {
  StringsFileReader reader;
  reader.parse(content);
  return reader;
}

std::string StringsFileReader::get(const std::string& key) const {
  auto found = entries_.find(key);
  return found == entries_.end() ? key : found->second;
}

void StringsFileReader::parse(const std::string& content) {
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    // A last line without a newline still counts; start then becomes size + 1 and ends the loop.
    if (end == std::string::npos) end = content.size();
    parseLine(content.substr(start, end - start));
    start = end + 1;
  }
}

void StringsFileReader::parseLine(std::string line) {
  if (line.find(';') == std::string::npos) return;
  // Whitespace goes first, a carriage return included, so that the closing ";" stands at the very
  // end for the second trim. The line "a" = "b;"; becomes "a" = "b;" and stores b; under a, since
  // the quote shields the inner semicolon.
  util::trim(line);
  util::trim(line, ";");
  size_t equals = line.find('=');
  if (equals == std::string::npos) return;
  std::string key = unquoted(line.substr(0, equals));
  if (key.empty()) return;
  entries_[key] = unquoted(line.substr(equals + 1));
}
