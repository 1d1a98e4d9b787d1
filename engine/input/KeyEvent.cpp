/*
 * Translates between key names and key events through one table, so both directions agree on the
 * named keys.
 */
#include "engine/input/KeyEvent.h"

#include <cctype>
#include <utility>

namespace roost {

namespace {

constexpr std::pair<KeyCode, const char*> kNames[] = {
    {KeyCode::Left, "left"},   {KeyCode::Right, "right"},
    {KeyCode::Up, "up"},       {KeyCode::Down, "down"},
    {KeyCode::Tab, "tab"},     {KeyCode::Enter, "enter"},
    {KeyCode::Space, "space"}, {KeyCode::Backspace, "backspace"},
    {KeyCode::Help, "f1"},
};

constexpr const char* kShift = "shift+";

}  // namespace

std::optional<KeyEvent> keyEventNamed(const std::string& name) {
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    // A lone space is refused here, since isgraph excludes it; that key goes by "space".
    if (!std::isgraph(c)) return std::nullopt;
    return KeyEvent::typed(static_cast<char>(std::tolower(c)));
  }
  // "shift+tab" leaves "tab" with shift set; "shift+p" leaves "p", which the table lacks, so it
  // gives nothing.
  const bool shift = name.rfind(kShift, 0) == 0;
  const std::string base = shift ? name.substr(std::char_traits<char>::length(kShift)) : name;
  for (const auto& [code, text] : kNames) {
    if (base == text) return KeyEvent::of(code, shift);
  }
  return std::nullopt;
}

std::string nameOfKeyEvent(const KeyEvent& key) {
  // Shift is left out for a character, since keyEventNamed reads no prefix before one.
  if (key.code == KeyCode::Character) return std::string(1, key.character);
  for (const auto& [code, text] : kNames) {
    if (code == key.code) return (key.shift ? std::string(kShift) : std::string()) + text;
  }
  return {};
}

}  // namespace roost
