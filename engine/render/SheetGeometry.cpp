/*
 * Turns brace-and-comma texts into numbers. One matcher walks a text against a pattern and
 * collects the numbers in a list local to the caller, which writes its output after a full match.
 */
#include "engine/render/SheetGeometry.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace roost {

namespace {

// Reads `text` against a pattern in which '#' stands for a number and every
// other character must appear as it is; spaces are skipped on both sides.
bool readPattern(const std::string& text, const char* pattern, std::vector<float>* numbers) {
  size_t at = 0;
  auto skipSpaces = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  for (const char* p = pattern; *p; ++p) {
    skipSpaces();
    if (*p == '#') {
      if (at >= text.size()) return false;
      const char* start = text.c_str() + at;
      char* end = nullptr;
      float value = std::strtof(start, &end);
      // strtof leaves end at start when it finds no number; the finite check turns away "inf",
      // "nan" and values too large for a float, such as 1e99.
      if (end == start || !std::isfinite(value)) return false;
      numbers->push_back(value);
      at += static_cast<size_t>(end - start);
    } else {
      if (at >= text.size() || text[at] != *p) return false;
      ++at;
    }
  }
  skipSpaces();
  // Text left over fails the match: "{1,2}x" is refused.
  return at == text.size();
}

}  // namespace

bool pointFromString(const std::string& text, Vec2* point) {
  std::vector<float> n;
  if (!readPattern(text, "{#,#}", &n)) return false;
  *point = {n[0], n[1]};
  return true;
}

bool sizeFromString(const std::string& text, Size* size) {
  std::vector<float> n;
  if (!readPattern(text, "{#,#}", &n)) return false;
  *size = {n[0], n[1]};
  return true;
}

bool rectFromString(const std::string& text, Rect* rect) {
  std::vector<float> n;
  // "{{2,4},{30,16}}" gives x 2, y 4, width 30 and height 16.
  if (!readPattern(text, "{{#,#},{#,#}}", &n)) return false;
  *rect = {n[0], n[1], n[2], n[3]};
  return true;
}

}  // namespace roost
