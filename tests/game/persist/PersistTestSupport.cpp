/*
 * Builds, reads and compares save files as plain bytes, apart from the game's own codec. For
 * input, a test assembles a record from the hex, raw string and matrix helpers, and it is
 * scrambled on its way to disk. For checking, a file is unscrambled and printed as hex, or handed
 * to an external Python decoder whose output comes back as text. The fixture's teardown clears the
 * state that tests share through globals and the time source.
 */
#include "PersistTestSupport.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Date.h"
#include "Globals.h"
#include "engine/base/Log.h"

namespace persist_test {

std::string fileBytes(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  // Stream buffer iterators skip no whitespace, so bytes such as 0A or 20 are kept.
  return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

std::string scrambled(std::string bytes) {
  for (char& byte : bytes) byte = static_cast<char>(byte ^ kSaveFileKey);
  return bytes;
}

std::string plainRecord(const std::string& path) {
  return scrambled(fileBytes(path));
}

void writePlainRecord(const std::string& path, const std::string& plain) {
  // The temporary stream is closed at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << scrambled(plain);
}

namespace {

std::string quoted(const std::string& text) {
  std::string result = "'";
  // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
  // quote added and the quoting reopened: a'b becomes 'a'\''b'.
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

}  // namespace

bool hasSecondDecoder() {
  return !std::string(PERCH_PYTHON3).empty();
}

std::string decodedSaveFile(const std::string& path) {
  // The key is passed in decimal, 0x5B as 91. Error output joins the normal output, so a failure
  // message carries it.
  const std::string command = quoted(PERCH_PYTHON3) + " " + quoted(PERCH_SAVE_DECODER) + " " +
                              std::to_string(kSaveFileKey) + " " + quoted(path) + " 2>&1";
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return "cannot run " + command;
  std::string output;
  char chunk[4096];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, count);
  const int status = ::pclose(pipe);
  if (!output.empty() && output.back() == '\n') output.pop_back();
  if (status != 0) return "decoder failed: " + output;
  return output;
}

std::string hex(const std::string& data) {
  std::string text;
  // Unsigned matters here: a negative char would be widened to an int and FF printed as FFFFFFFF.
  for (unsigned char byte : data) {
    if (!text.empty()) text += ' ';
    text += roost::formatString("%02X", byte);
  }
  return text;
}

std::string bytes(const std::string& hexText) {
  std::string data;
  std::string pair;
  for (char c : hexText) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    pair += c;
    if (pair.size() == 2) {
      data += static_cast<char>(std::stoi(pair, nullptr, 16));
      pair.clear();
    }
  }
  return data;
}

std::string raw(const std::string& text) {
  std::string header;
  // Up to 31 characters the length sits in the header byte, so "GameMode" gets A8. Longer text
  // takes DA and two length bytes, high byte first: 200 gives DA 00 C8. Lengths must stay below
  // 65536.
  if (text.size() < 32) {
    header += static_cast<char>(0xA0 | text.size());
  } else {
    header = bytes(roost::formatString("DA %02zX %02zX", text.size() >> 8, text.size() & 0xFF));
  }
  return header + text;
}

std::string plainMatrix(int width, int height, const std::vector<int>& cells) {
  auto small = [](int value) { return std::string(1, static_cast<char>(value & 0xFF)); };
  std::string record = bytes("93") + small(width) + small(height);
  // Up to 15 cells the count fits in the header byte; the 49 of a board need DC 00 31. The count
  // is not compared with width times height.
  if (cells.size() <= 15) {
    record += static_cast<char>(0x90 | cells.size());
  } else {
    record += bytes(roost::formatString("DC %02zX %02zX", cells.size() >> 8, cells.size() & 0xFF));
  }
  for (int cell : cells) record += small(cell);
  return record;
}

std::string plainBoard(int fill) {
  return plainMatrix(7, 7, std::vector<int>(49, fill));
}

std::string plainRound(const std::string& matrix, const std::string& string,
                       const std::string& clock, const std::string& score) {
  return bytes("94 91") + matrix + bytes("91") + string + bytes("91") + clock + bytes("91") + score;
}

void PersistTest::TearDown() {
  globals::resetForTests();
  // A time fixed by one test must not reach the next.
  util::Date::setTimeSource(nullptr);
  EngineTest::TearDown();
}

}  // namespace persist_test
