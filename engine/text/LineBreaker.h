#pragma once

#include <functional>
#include <string>
#include <vector>

namespace roost {

// Width of a piece of text in pixels, as the font sets it.
using TextMeasure = std::function<int(const std::string& text)>;

// Splits UTF-8 text into the lines it takes in a box `maxWidth` pixels wide.
//
// "\n" always ends a line (a "\r" before it is dropped); an empty paragraph is
// an empty line. Within a paragraph lines are filled greedily. A line may end
// before a run of spaces, which is then dropped, or between two characters of
// which one is a CJK character (so Chinese, which has no spaces, breaks after
// any character), except before closing or after opening punctuation (the
// rules of Chinese and Japanese: closing marks, small kana and the prolonged
// sound mark stay with the character before, opening marks and currency signs
// with the one after). A word that is wider than the box on its own is cut
// between characters, at least one character per line; closing marks after
// the cut hang past the box rather than start a line. With `maxWidth` ≤ 0 only "\n" breaks lines.
// Empty text has no lines.
std::vector<std::string> breakLines(const std::string& text, int maxWidth,
                                    const TextMeasure& measure);

}  // namespace roost
