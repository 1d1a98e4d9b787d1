/*
 * Names modes from a table whose order must follow the enum's values.
 */
#include "GameMode.h"

namespace {

const std::string kGameModeNames[kGameModeCount] = {"classic", "insane", "leisure"};

}  // namespace

const std::string& GAME_MODE_NAME(int mode) {
  return kGameModeNames[isKnownGameMode(mode) ? mode : GAME_MODE_CLASSIC];
}
