#pragma once

#include <map>
#include <string>

// The key-value table of one strings file: lines of the form
//   "key" = "value";
// read once and never changed afterwards. A line counts only when it holds a
// ";"; the key is what stands before the first "=", the value what follows it,
// each trimmed of whitespace and of one pair of enclosing double quotes. Runs of
// ";" at either end of a line are dropped. There are no escapes, no multi-line
// values and no comments, and a byte-order mark stays part of the first line.
// A later line with the same key replaces the earlier value.
//
// A plain value type, not an engine object.
class StringsFileReader {
 public:
  // Reads the file at the relative resource path `path` (a missing file gives
  // an empty table) and logs which file it read.
  explicit StringsFileReader(const std::string& path);
  // A table parsed from the bytes of a strings file that is already in memory.
  static StringsFileReader fromContent(const std::string& content);

  // The value for `key`, or `key` itself when the table has none.
  std::string get(const std::string& key) const;
  const std::map<std::string, std::string>& entries() const { return entries_; }

 private:
  StringsFileReader() = default;
  void parse(const std::string& content);
  void parseLine(std::string line);

  std::map<std::string, std::string> entries_;
};
