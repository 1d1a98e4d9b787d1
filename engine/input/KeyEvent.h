#pragma once

#include <optional>
#include <string>

namespace roost {

// A key of a keyboard as the engine hands it on: the keys that move and press
// by name, every other key by the character it types. The platform's edge
// (the desktop window, the headless host) makes these from its own key codes;
// the back and menu keys stay keys of their own (KeypadDelegate).
// Help is the desktop's F1.
enum class KeyCode { Left, Right, Up, Down, Tab, Enter, Space, Backspace, Help, Character };

struct KeyEvent {
  KeyCode code = KeyCode::Character;
  // For KeyCode::Character: what the key types, letters in lower case.
  char character = 0;
  bool shift = false;

  static KeyEvent of(KeyCode code, bool shift = false) { return {code, 0, shift}; }
  static KeyEvent typed(char character) { return {KeyCode::Character, character, false}; }
  bool isCharacter(char c) const { return code == KeyCode::Character && character == c; }
  bool operator==(const KeyEvent& other) const {
    return code == other.code && character == other.character && shift == other.shift;
  }
};

// The key a name stands for: "left", "right", "up", "down", "tab",
// "shift+tab", "enter", "space", "backspace", "f1" (help), or a single printable character
// ("p", "1"; letters in either case). Nothing for any other name.
std::optional<KeyEvent> keyEventNamed(const std::string& name);
// The name keyEventNamed reads back.
std::string nameOfKeyEvent(const KeyEvent& key);

}  // namespace roost
