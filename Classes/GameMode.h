#pragma once

#include <string>

// The three ways to play. Each keeps its own saved round and best scores, in
// files named after the mode.
enum GameMode : int {
  GAME_MODE_CLASSIC = 0,
  GAME_MODE_INSANE = 1,
  GAME_MODE_LEISURE = 2,
};

constexpr int kGameModeCount = 3;

inline bool isKnownGameMode(int mode) {
  return mode >= 0 && mode < kGameModeCount;
}

// "classic", "insane" or "leisure"; a value outside the three modes is played
// as classic and named so.
const std::string& GAME_MODE_NAME(int mode);
