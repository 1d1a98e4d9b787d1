/*
 * Maps each setting to a typed read or write under its own key, with the default for a missing
 * value given at the read. The mode alone also depends on the shared tutorial flag.
 */
#include "GameSetting.h"

#include "Globals.h"

namespace {

// These spellings are the keys in files already written; changing one would leave the player's
// stored value unread.
constexpr const char* kMusicVolumnKey = "MusicVolumn";
constexpr const char* kEffectVolumnKey = "EffectVolumn";
constexpr const char* kGameModeKey = "GameMode";
constexpr const char* kTutoredKey = "Tutored";

}  // namespace

GameSetting* GameSetting::create(const std::string& fileName) {
  return roost::finishCreate(new GameSetting(fileName), true);
}

float GameSetting::getMusicVolumn() const {
  return getFloatForKey(kMusicVolumnKey, kDefaultVolumn);
}

bool GameSetting::setMusicVolumn(float volumn) {
  return setFloatForKey(kMusicVolumnKey, volumn);
}

float GameSetting::getEffectVolumn() const {
  return getFloatForKey(kEffectVolumnKey, kDefaultVolumn);
}

bool GameSetting::setEffectVolumn(float volumn) {
  return setFloatForKey(kEffectVolumnKey, volumn);
}

GameMode GameSetting::getGameMode() const {
  if (globals::tutorial()) return GAME_MODE_CLASSIC;
  // The enum's underlying type is int, so the cast carries a stored 7 through as 7.
  return static_cast<GameMode>(getIntegerForKey(kGameModeKey, GAME_MODE_CLASSIC));
}

bool GameSetting::setGameMode(GameMode mode) {
  return setIntegerForKey(kGameModeKey, mode);
}

bool GameSetting::getTutored() const {
  return getBoolForKey(kTutoredKey, false);
}

bool GameSetting::setTutored(bool tutored) {
  return setBoolForKey(kTutoredKey, tutored);
}
