#include "PersistTestSupport.h"

#include <cctype>
#include <fstream>
#include <iterator>

#include "Date.h"
#include "Globals.h"
#include "Inventory.h"
#include "Storage.h"
#include "engine/base/Log.h"

namespace persist_test {

std::string fileBytes(const std::string& path) {
  std::ifstream input(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
}

std::string plainRecord(const std::string& path) {
  std::string data = fileBytes(path);
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  return data;
}

void writePlainRecord(const std::string& path, const std::string& plain) {
  std::string data = plain;
  util::xorBuffer(data.data(), static_cast<int>(data.size()));
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

std::string hex(const std::string& data) {
  std::string text;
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
  if (text.size() < 32) {
    header += static_cast<char>(0xA0 | text.size());
  } else {
    header = bytes(roost::formatString("DA %02zX %02zX", text.size() >> 8, text.size() & 0xFF));
  }
  return header + text;
}

void PersistTest::TearDown() {
  globals::resetForTests();
  util::Date::setTimeSource(nullptr);
  EngineTest::TearDown();
}

}  // namespace persist_test
