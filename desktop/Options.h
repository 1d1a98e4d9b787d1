#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "GameMode.h"
#include "engine/input/KeyEvent.h"
#include "engine/platform/Language.h"

// An input given on the command line for a run of --frames: a tap at a point
// of the design space, the back key, a key of the keyboard, or the window's
// close, just before the frame of that number (counted from 1).
struct ScriptedInput {
  enum class Kind { Tap, Back, Key, Close };
  int frame = 1;
  Kind kind = Kind::Tap;
  float x = 0;
  float y = 0;
  roost::KeyEvent key;
};

// What the command line asked for. Parsing only fills this in; main decides.
struct DesktopOptions {
  std::optional<roost::LanguageType> language;  // --lang en|zh
  std::string dataDirectory;                    // --data DIR
  std::optional<long> seed;                     // --seed N
  int frames = 0;                               // --frames N (0: a window)
  std::string screenshot;                       // --screenshot FILE.png
  bool stats = false;                           // --stats
  bool puzzleDemo = false;                      // --puzzle-demo
  bool demo = false;                            // --demo: the drawing demo, not the game
  std::optional<GameMode> mode;                 // --mode classic|insane|leisure
  bool autoplay = false;                        // --autoplay
  int autoplayMoves = 30;                       // --autoplay-moves N: then the clock runs out
  std::vector<ScriptedInput> inputs;            // --tap F:X,Y, --back F, --key F:K,..., --close F
  int moves = 40;                               // --moves N, for the puzzle demo
  bool help = false;                            // --help
  bool version = false;                         // --version
  bool verbose = false;                         // --verbose: the engine's diagnostics too

  // Values the phone host gives the game; kept for the host bridge.
  std::string channel;                              // --channel NAME
  std::optional<int> versionCode;                   // --version-code N
  std::map<std::string, std::string> onlineValues;  // --online KEY=VALUE, repeatable
  std::optional<float> offerCoins;                  // --offer-coins N, at the next updatePoints
};

// Fills `options` from the arguments; false with `error` set when an argument
// is unknown, lacks its value (the next argument is missing or is an option),
// has a value of the wrong form (each time it is given), or is given with an
// option that it means nothing with or without.
bool parseOptions(int argc, const char* const* argv, DesktopOptions* options, std::string* error);

// One line per option, then the keys.
const char* usageText();
// "perch" and the version.
const char* versionText();
