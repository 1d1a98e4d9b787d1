#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/Utf8.h"

namespace roost {
namespace {

bool isSpace(uint32_t c) {
  return c == ' ' || c == '\t';
}

// Scripts written without spaces between words.
bool isCjk(uint32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x303F) ||
         (c >= 0x3040 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xA000 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

template <size_t N>
bool isOneOf(uint32_t c, const uint32_t (&set)[N]) {
  return std::find(std::begin(set), std::end(set), c) != std::end(set);
}

// Marks that must not start a line: closing brackets and quotes, the stops
// and commas (ASCII, ideographic and full-width), the ellipsis, the prolonged
// sound and iteration marks and the small kana, which all belong to the
// character before them.
constexpr uint32_t kClosing[] = {
    ',',    '.',    ';',    ':',    '!',    '?',    ')',    ']',    '}',    '%',    0x00B0, 0x2019,
    0x201D, 0x2025, 0x2026, 0x2030, 0x2032, 0x2033, 0x2103, 0x3001, 0x3002, 0x3005, 0x3009, 0x300B,
    0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301E, 0x301F, 0x303B, 0x3041, 0x3043,
    0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309D, 0x309E,
    0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5,
    0x30F6, 0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFE50, 0xFE51, 0xFE52, 0xFE54, 0xFE55, 0xFE56, 0xFE57,
    0xFE5A, 0xFE5C, 0xFE5E, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D,
    0xFF5D, 0xFF5E, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65, 0xFFE0};
// Marks that must not end a line: opening brackets and quotes and the signs
// of currencies, which belong to the character after them.
constexpr uint32_t kOpening[] = {'(',    '[',    '{',    0x2018, 0x201C, 0x3008, 0x300A,
                                 0x300C, 0x300E, 0x3010, 0x3014, 0x3016, 0x3018, 0x301A,
                                 0x301D, 0xFE59, 0xFE5B, 0xFE5D, 0xFF04, 0xFF08, 0xFF3B,
                                 0xFF5B, 0xFF5F, 0xFF62, 0xFFE1, 0xFFE5, 0xFFE6};
bool mayBreakBetween(uint32_t before, uint32_t after) {
  if (isSpace(before) || isSpace(after)) return false;  // spaces break on their own
  return (isCjk(before) || isCjk(after)) && !isOneOf(after, kClosing) && !isOneOf(before, kOpening);
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(const std::string& text, int maxWidth, const TextMeasure& measure,
                   std::vector<std::string>& lines)
      : text_(text),
        chars_(decodeUtf8(text)),
        maxWidth_(maxWidth),
        measure_(measure),
        lines_(lines) {}

  void run() {
    size_t start = 0;  // index into chars_
    while (start < chars_.size()) {
      size_t end = longestFittingEnd(start);
      if (end == start) end = longestFittingCut(start);
      lines_.push_back(slice(start, end));
      start = end;
      while (start < chars_.size() && isSpace(chars_[start].codePoint)) ++start;
    }
  }

 private:
  // The text of characters [from, to) without the spaces at its end.
  std::string slice(size_t from, size_t to) const {
    while (to > from && isSpace(chars_[to - 1].codePoint)) --to;
    if (to == from) return {};
    return text_.substr(chars_[from].begin, chars_[to - 1].end - chars_[from].begin);
  }

  bool fits(size_t from, size_t to) const { return measure_(slice(from, to)) <= maxWidth_; }

  // Whether a line may end before character `i`.
  bool isBreakBefore(size_t i) const {
    if (i >= chars_.size()) return true;
    if (isSpace(chars_[i].codePoint)) return !isSpace(chars_[i - 1].codePoint);
    return mayBreakBetween(chars_[i - 1].codePoint, chars_[i].codePoint);
  }

  // The furthest break after `start` whose line fits, or `start` if none does.
  size_t longestFittingEnd(size_t start) const {
    size_t best = start;
    for (size_t i = start + 1; i <= chars_.size(); ++i) {
      if (!isBreakBefore(i)) continue;
      if (!fits(start, i)) break;
      best = i;
    }
    return best;
  }

  // For a word wider than the box: as many characters as fit, at least one.
  size_t longestFittingCut(size_t start) const {
    size_t end = start;
    while (end < chars_.size() && isSpace(chars_[end].codePoint)) ++end;
    end = std::min(end + 1, chars_.size());
    while (end < chars_.size() && !isSpace(chars_[end].codePoint) && fits(start, end + 1)) ++end;
    // Closing marks hang past the box rather than start the next line alone.
    while (end < chars_.size() && isOneOf(chars_[end].codePoint, kClosing)) ++end;
    return end;
  }

  const std::string& text_;
  std::vector<Utf8Char> chars_;
  int maxWidth_;
  const TextMeasure& measure_;
  std::vector<std::string>& lines_;
};

}  // namespace

std::vector<std::string> breakLines(const std::string& text, int maxWidth,
                                    const TextMeasure& measure) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  size_t begin = 0;
  while (true) {
    size_t newline = text.find('\n', begin);
    std::string paragraph =
        text.substr(begin, newline == std::string::npos ? std::string::npos : newline - begin);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    if (maxWidth <= 0 || paragraph.empty()) {
      lines.push_back(paragraph);
    } else {
      ParagraphBreaker(paragraph, maxWidth, measure, lines).run();
    }
    if (newline == std::string::npos) break;
    begin = newline + 1;
  }
  return lines;
}

}  // namespace roost
