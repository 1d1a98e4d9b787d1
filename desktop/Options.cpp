/*
 * Turns the command line into a DesktopOptions in two passes over one table of rules. In the
 * first, parseOptions looks up each argument by name, takes the following argument as its value
 * where the rule wants one, and lets the rule's function check the text and store the result. In
 * the second, uselessBecause compares the options given with each other, which has to wait until
 * all are read because they may come in any order. The small readers at the top do the strict text
 * parsing that the rules share. The first fault ends the work with a message, and whatever was
 * stored up to then stays in the options.
 */
#include "Options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Reads the whole text as a decimal number and leaves `value` alone on failure. As strtol does, it
// accepts leading spaces and a sign, so "-7" and "+7" are numbers, and "010" is ten, not eight.
bool readLong(const std::string& text, long* value) {
  if (text.empty()) return false;
  // strtol sets errno on overflow but does not clear it on success, so an older error would
  // otherwise make a good number look bad.
  errno = 0;
  char* end = nullptr;
  long parsed = std::strtol(text.c_str(), &end, 10);
  // `end` stands at the first character not used: "12x" stops at the x and is refused, and so is
  // text without digits, where `end` stays at the start.
  if (errno != 0 || *end != '\0') return false;
  *value = parsed;
  return true;
}

// Accepts 1 to 1000000000. The upper bound is checked while the number is still a long, so the
// cast to int cannot lose anything.
bool readPositiveInt(const std::string& text, int* value) {
  long parsed = 0;
  if (!readLong(text, &parsed) || parsed <= 0 || parsed > 1000000000L) return false;
  *value = static_cast<int>(parsed);
  return true;
}

// "F:X,Y": a frame from 1 and a point.
bool readTap(const std::string& text, ScriptedInput* input) {
  // For "12:400,240" the colon is at 2 and the comma at 6, which gives the pieces "12", "400"
  // (three characters from 3) and "240".
  const size_t colon = text.find(':');
  // The comma is looked for from the colon on, so one in front of the colon does not count:
  // "1,2:3" is refused.
  const size_t comma = text.find(',', colon == std::string::npos ? 0 : colon);
  if (colon == std::string::npos || comma == std::string::npos) return false;
  long x = 0;
  long y = 0;
  // The frame goes straight into `input`, so it may already be changed when a coordinate then
  // fails; the caller must drop `input` on false. Zero is a valid coordinate but not a valid
  // frame.
  if (!readPositiveInt(text.substr(0, colon), &input->frame) ||
      !readLong(text.substr(colon + 1, comma - colon - 1), &x) ||
      !readLong(text.substr(comma + 1), &y) || x < 0 || y < 0 || x > 100000 || y > 100000) {
    return false;
  }
  input->kind = ScriptedInput::Kind::Tap;
  input->x = static_cast<float>(x);
  input->y = static_cast<float>(y);
  return true;
}

// "F:K[,K...]": a frame from 1 and the keys pressed in turn just before it.
bool readKeys(const std::string& text, std::vector<ScriptedInput>* inputs) {
  const size_t colon = text.find(':');
  int frame = 0;
  if (colon == std::string::npos || !readPositiveInt(text.substr(0, colon), &frame)) return false;
  // Keys gather here first, so that a bad name late in the list leaves `inputs` without the good
  // ones before it.
  std::vector<ScriptedInput> keys;
  size_t start = colon + 1;
  while (true) {
    const size_t comma = text.find(',', start);
    // For "5:tab,p" the first round cuts three characters from 2, "tab", and the second takes
    // everything from 6, "p". Since each comma separates, the comma key itself cannot be named.
    // With nothing after the colon, `start` equals the length, which substr still allows, and the
    // name is empty.
    const std::string name = text.substr(start, comma == std::string::npos ? comma : comma - start);
    const std::optional<roost::KeyEvent> key = roost::keyEventNamed(name);
    if (!key) return false;
    ScriptedInput input;
    input.frame = frame;
    input.kind = ScriptedInput::Kind::Key;
    input.key = *key;
    keys.push_back(input);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // Added at the end, so keys for the same frame stay in the order typed, also across several uses
  // of the option.
  inputs->insert(inputs->end(), keys.begin(), keys.end());
  return true;
}

// "F": an input without a point before frame F.
bool readFrameInput(const std::string& text, ScriptedInput::Kind kind, DesktopOptions* options) {
  ScriptedInput input;
  input.kind = kind;
  if (!readPositiveInt(text, &input.frame)) return false;
  options->inputs.push_back(input);
  return true;
}

// A finite number of coins, not negative ("2.5" is one).
bool readCoins(const std::string& text, std::optional<float>* value) {
  if (text.empty()) return false;
  errno = 0;
  char* end = nullptr;
  float parsed = std::strtof(text.c_str(), &end);
  // strtof reads "inf" and "nan" as valid numbers without an error, hence the separate test for a
  // finite one. A number too large for a float, such as "1e50", is caught by errno.
  if (errno != 0 || *end != '\0' || !std::isfinite(parsed) || parsed < 0) return false;
  *value = parsed;
  return true;
}

// What an option belongs to. The puzzle demo runs in the terminal and knows
// only its own options and the seed; the drawing demo (--demo) has no rounds,
// store or offers wall, so what drives those means nothing with it; everything
// else is for whatever is drawn, the game or the drawing demo.
enum class Use { kAny, kPuzzleDemo, kDrawn, kGame };

// An option: its name, whether a value follows, what it does with it (false:
// the value is malformed, checked every time the option is given), where it
// means something, and the option it means nothing without (as the usage text
// shows it: "--frames N").
struct OptionRule {
  const char* name;
  bool takesValue;
  std::function<bool(const std::string& value, DesktopOptions* options)> apply;
  // A rule that names no use gets kDrawn, so a new option is refused beside --puzzle-demo unless
  // its row says otherwise.
  Use use = Use::kDrawn;
  const char* needs = nullptr;
};

// Built on the first call and unchanged afterwards, so pointers to its rows stay valid;
// parseOptions keeps such pointers in its list of given options.
const std::vector<OptionRule>& rules() {
  static const std::vector<OptionRule> table = {
      {"--lang", true,
       [](const std::string& v, DesktopOptions* o) {
         // An unknown language sets nothing; the return value repeats the comparison to report it.
         if (v == "en") o->language = roost::LanguageType::English;
         if (v == "zh") o->language = roost::LanguageType::Chinese;
         return v == "en" || v == "zh";
       }},
      {"--data", true,
       [](const std::string& v, DesktopOptions* o) {
         o->dataDirectory = v;
         return !v.empty();
       }},
      {"--seed", true,
       [](const std::string& v, DesktopOptions* o) {
         long seed = 0;
         if (!readLong(v, &seed)) return false;
         o->seed = seed;
         return true;
       },
       Use::kAny},
      {"--frames", true,
       [](const std::string& v, DesktopOptions* o) { return readPositiveInt(v, &o->frames); }},
      {"--screenshot", true,
       [](const std::string& v, DesktopOptions* o) {
         o->screenshot = v;
         return !v.empty();
       },
       Use::kDrawn, "--frames N"},
      {"--stats", false,
       [](const std::string&, DesktopOptions* o) {
         o->stats = true;
         return true;
       }},
      {"--puzzle-demo", false,
       [](const std::string&, DesktopOptions* o) {
         o->puzzleDemo = true;
         return true;
       },
       Use::kPuzzleDemo},
      {"--demo", false,
       [](const std::string&, DesktopOptions* o) {
         o->demo = true;
         return true;
       }},
      {"--mode", true,
       [](const std::string& v, DesktopOptions* o) {
         // The text must equal a mode's name exactly. The loop treats the modes as numbered from 0
         // without gaps, so the index that matched is the mode to store.
         for (int mode = 0; mode < kGameModeCount; ++mode) {
           if (v == GAME_MODE_NAME(mode)) {
             o->mode = static_cast<GameMode>(mode);
             return true;
           }
         }
         return false;
       }},
      {"--autoplay", false,
       [](const std::string&, DesktopOptions* o) {
         o->autoplay = true;
         return true;
       },
       Use::kGame},
      {"--autoplay-moves", true,
       [](const std::string& v, DesktopOptions* o) {
         return readPositiveInt(v, &o->autoplayMoves);
       },
       Use::kGame, "--autoplay"},
      {"--tap", true,
       [](const std::string& v, DesktopOptions* o) {
         ScriptedInput input;
         if (!readTap(v, &input)) return false;
         // Appended rather than replaced: repeated taps add up, and they share one list with the
         // keys, back and close inputs in command-line order.
         o->inputs.push_back(input);
         return true;
       },
       Use::kDrawn, "--frames N"},
      {"--back", true,
       [](const std::string& v, DesktopOptions* o) {
         return readFrameInput(v, ScriptedInput::Kind::Back, o);
       },
       Use::kDrawn, "--frames N"},
      {"--close", true,
       [](const std::string& v, DesktopOptions* o) {
         return readFrameInput(v, ScriptedInput::Kind::Close, o);
       },
       Use::kDrawn, "--frames N"},
      {"--key", true,
       [](const std::string& v, DesktopOptions* o) { return readKeys(v, &o->inputs); }, Use::kDrawn,
       "--frames N"},
      {"--moves", true,
       [](const std::string& v, DesktopOptions* o) { return readPositiveInt(v, &o->moves); },
       Use::kPuzzleDemo},
      {"--channel", true,
       [](const std::string& v, DesktopOptions* o) {
         o->channel = v;
         return true;
       }},
      {"--version-code", true,
       [](const std::string& v, DesktopOptions* o) {
         long code = 0;
         // Unlike readPositiveInt, this lets zero through and goes up to the largest 32-bit int,
         // which keeps the cast below exact.
         if (!readLong(v, &code) || code < 0 || code > 2147483647L) return false;
         o->versionCode = static_cast<int>(code);
         return true;
       }},
      {"--online", true,
       [](const std::string& v, DesktopOptions* o) {
         size_t equals = v.find('=');
         // A key is required but a value is not: "=x" is refused, while "k=" stores an empty
         // value.
         if (equals == std::string::npos || equals == 0) return false;
         // Only the first equals sign splits, so "a=b=c" gives key "a" and value "b=c". A key
         // given again replaces its earlier value.
         o->onlineValues[v.substr(0, equals)] = v.substr(equals + 1);
         return true;
       }},
      {"--offer-coins", true,
       [](const std::string& v, DesktopOptions* o) { return readCoins(v, &o->offerCoins); },
       Use::kGame},
      {"--help", false,
       [](const std::string&, DesktopOptions* o) {
         o->help = true;
         return true;
       },
       Use::kAny},
      {"--version", false,
       [](const std::string&, DesktopOptions* o) {
         o->version = true;
         return true;
       },
       Use::kAny},
      {"--verbose", false,
       [](const std::string&, DesktopOptions* o) {
         o->verbose = true;
         return true;
       },
       Use::kAny},
  };
  return table;
}

// An argument that begins like an option is never taken as another's value,
// so "--data --autoplay" lacks the folder instead of saving into "--autoplay".
bool looksLikeAnOption(const std::string& argument) {
  // Only two dashes count, so a negative number still works as a value, as in "--seed -5". Text
  // shorter than two characters, even empty, simply compares unequal.
  return argument.compare(0, 2, "--") == 0;
}

// Why `rule` means nothing beside the others given, or empty when it means
// something.
std::string uselessBecause(const OptionRule& rule, const std::vector<const OptionRule*>& given,
                           const DesktopOptions& options) {
  const std::string name = rule.name;
  // The puzzle demo is tested before `needs`, so "--puzzle-demo --tap 1:2,3" is told about the
  // demo rather than sent to add --frames, which would be refused as well.
  if (options.puzzleDemo && (rule.use == Use::kDrawn || rule.use == Use::kGame)) {
    return name + " means nothing with --puzzle-demo";
  }
  if (!options.puzzleDemo && rule.use == Use::kPuzzleDemo) {
    return name + " means nothing without --puzzle-demo";
  }
  if (options.demo && rule.use == Use::kGame) return name + " means nothing with --demo";
  if (rule.needs) {
    // `needs` is written as in the usage text, so it is cut at the first space: "--frames N"
    // becomes "--frames", and "--autoplay", having no space, stays whole.
    const std::string needed(rule.needs, std::strcspn(rule.needs, " "));
    // Looks at which options were given, not at the values stored: the defaults in DesktopOptions
    // would not show whether the user typed the option.
    const bool found = std::any_of(given.begin(), given.end(),
                                   [&](const OptionRule* other) { return other->name == needed; });
    if (!found) return name + " needs " + rule.needs;
  }
  return {};
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, DesktopOptions* options, std::string* error) {
  std::vector<const OptionRule*> given;
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const OptionRule* rule = nullptr;
    for (const OptionRule& candidate : rules()) {
      // Names must match in full: there are no abbreviations, and "--seed=5" is an unknown option
      // because the value has to be an argument of its own.
      if (argument == candidate.name) rule = &candidate;
    }
    if (!rule) {
      *error = "unknown option " + argument;
      return false;
    }
    std::string value;
    if (rule->takesValue) {
      if (i + 1 >= argc || looksLikeAnOption(argv[i + 1])) {
        *error = argument + " needs a value";
        return false;
      }
      // Steps `i` past the value, so that the next round does not read it as an option.
      value = argv[++i];
    }
    // Applied at once, so when an option with a single value is repeated the last one wins, but an
    // earlier malformed one has already ended the parsing. Options without a value pass an empty
    // string.
    if (!rule->apply(value, options)) {
      *error = "bad value for " + argument + ": " + value;
      return false;
    }
    given.push_back(rule);
  }
  // Runs only when each argument has been applied, so "--moves 5 --puzzle-demo" passes just as the
  // reverse order does. The complaint is about the first misplaced option in the order given.
  for (const OptionRule* rule : given) {
    *error = uselessBecause(*rule, given, *options);
    if (!error->empty()) return false;
  }
  return true;
}

// Written by hand, not built from rules(): an option added, removed or renamed there must be
// changed here too, as must the 30 shown for --autoplay-moves, which repeats the default in
// DesktopOptions. The text is one string literal, so the caller never frees it.
const char* usageText() {
  return "usage: perch [options]\n"
         "Opens the game's main menu in a window (800 x 480, resizable).\n"
         "  --lang en|zh            device language\n"
         "  --data DIR              folder for saved files\n"
         "  --mode classic|insane|leisure  store the game mode (the menu can change it)\n"
         "  --autoplay              an automatic player taps play and plays the rounds\n"
         "  --autoplay-moves N      with --autoplay: moves it makes in a round before\n"
         "                          letting the clock run out (30)\n"
         "  --demo                  the drawing demo instead of the game\n"
         "  --seed N                seed of the random source (reproducible runs)\n"
         "  --frames N              run N frames of 1/60 s without a window\n"
         "  --screenshot FILE.png   with --frames: write the last frame\n"
         "  --tap F:X,Y             with --frames: a tap at design point X,Y before frame F\n"
         "  --back F                with --frames: the back key before frame F\n"
         "  --key F:K[,K...]        with --frames: keys before frame F, in turn (left, right,\n"
         "                          up, down, tab, shift+tab, enter, space, backspace, f1, or\n"
         "                          a character such as p or 1)\n"
         "  --close F               with --frames: the window closes before frame F\n"
         "  --stats                 show (window; F3 switches) or print (--frames) draw calls\n"
         "                          overdraw and CPU time per frame\n"
         "  --channel NAME          distribution channel the host reports\n"
         "  --version-code N        app version code the host reports\n"
         "  --online KEY=VALUE      an online configuration value (repeatable)\n"
         "  --offer-coins N         coins the offers wall reports at the next points update\n"
         "                          (not in the drawing demo)\n"
         "  --puzzle-demo [--moves N]  the rules in the terminal, no drawing (takes --seed too)\n"
         "  --verbose               the engine's diagnostic log on standard error too\n"
         "                          (warnings and errors always show)\n"
         "  --version               the program's version\n"
         "  --help                  this text\n"
         "keys:\n"
         "  mouse, touch            play as with a finger\n"
         "  arrows                  move the cursor over the board; while a path is drawn,\n"
         "                          lengthen it (a step back takes its last bird off)\n"
         "  Space, Enter            start a path at the cursor; again: let go of it, as a\n"
         "                          finger lifts (a path as long as the string is laid)\n"
         "  Backspace               take the path's last bird off\n"
         "  1, 2, 3                 use the items of the item bar, top to bottom\n"
         "  P                       pause the round\n"
         "  S                       on the menu: open the best scores\n"
         "  Tab, Shift+Tab, arrows  on menus and panels: move the focus over the buttons\n"
         "  Enter, Space            press the button in focus\n"
         "  F1                      on the main menu: open the tutorial (the game's help)\n"
         "  Escape                  back: pause, close a panel, or ask whether to quit\n"
         "  F3                      show or hide the frame figures\n";
}

const char* versionText() {
  // The literals are joined by the compiler, so PERCH_VERSION must itself expand to a quoted
  // string.
  return "perch " PERCH_VERSION "\n";
}
