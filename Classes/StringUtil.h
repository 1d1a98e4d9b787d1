#pragma once

#include <string>

namespace roost {
class Dictionary;
class Object;
}  // namespace roost

// Text helpers shared by every screen. Property-list values of every scalar
// type arrive as engine text objects, so the dictionary readers below are how
// the game turns catalogue and tutorial entries into plain values.
namespace util {

// printf-style formatting into a string of any length. A formatter that keeps
// failing (an encoding error, say) gives the empty string and a log line rather
// than growing the buffer without end.
std::string stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Removes whitespace (the C library's isspace class) from both ends, in place.
void trim(std::string& text);
// Removes from both ends, in place, every character that occurs in `characters`.
void trim(std::string& text, const std::string& characters);

// The text stored under `key`, or `defaultValue` when the key is absent, the
// dictionary is null or the value is not text (the last case is logged).
std::string getStringFromDictionary(const roost::Dictionary* dictionary, const std::string& key,
                                    const std::string& defaultValue);
// The leading decimal digits of the text under `key` (an optional sign and
// leading blanks allowed, as atoi reads them); 0 when the text has none,
// `defaultValue` when the text is empty or missing. Values beyond the range of
// int are clamped to it.
int getIntegerFromDictionary(const roost::Dictionary* dictionary, const std::string& key,
                             int defaultValue);
// The text of an engine text object; empty for null or for any other kind of object.
std::string stringFromTextObject(const roost::Object* object);

}  // namespace util
