/*
 * Gives typed access to the stored settings, with each getter and setter pair sharing one key of
 * the underlying UserDefault. Volume and mode setters test the value against the ranges handed to
 * the base class before they write, while getters fall back to a default.
 */
#include "GameSetting.h"

#include "Globals.h"
#include "engine/base/Log.h"

namespace {

// These strings are the keys under which values are stored, so respelling one would orphan what
// players have already saved.
constexpr const char* kMusicVolumnKey = "MusicVolumn";
constexpr const char* kEffectVolumnKey = "EffectVolumn";
constexpr const char* kGameModeKey = "GameMode";
constexpr const char* kTutoredKey = "Tutored";

// What the settings may hold; "Tutored" is true for any integer but 0.
util::UserDefault::Ranges settingRanges() {
  return {{{kGameModeKey, 0, kGameModeCount - 1}},
          {{kMusicVolumnKey, GameSetting::kLeastVolumn, GameSetting::kMostVolumn},
           {kEffectVolumnKey, GameSetting::kLeastVolumn, GameSetting::kMostVolumn}}};
}

// Answers false so that a setter can log and fail in one return statement; a volume of 1.5 ends
// here and the stored one stays.
bool refused(const char* key, double value) {
  roost::logWarning("GameSetting: %s of %g refused", key, value);
  return false;
}

}  // namespace

GameSetting* GameSetting::create(const std::string& fileName) {
  return roost::finishCreate(new GameSetting(fileName), true);
}

GameSetting::GameSetting(const std::string& fileName)
    : util::UserDefault(fileName, settingRanges()) {}

float GameSetting::getMusicVolumn() const {
  return getFloatForKey(kMusicVolumnKey, kDefaultVolumn);
}

bool GameSetting::setMusicVolumn(float volumn) {
  if (!allowsDouble(kMusicVolumnKey, volumn)) return refused(kMusicVolumnKey, volumn);
  return setFloatForKey(kMusicVolumnKey, volumn);
}

float GameSetting::getEffectVolumn() const {
  return getFloatForKey(kEffectVolumnKey, kDefaultVolumn);
}

bool GameSetting::setEffectVolumn(float volumn) {
  if (!allowsDouble(kEffectVolumnKey, volumn)) return refused(kEffectVolumnKey, volumn);
  return setFloatForKey(kEffectVolumnKey, volumn);
}

GameMode GameSetting::getGameMode() const {
  if (globals::tutorial()) return GAME_MODE_CLASSIC;
  return static_cast<GameMode>(getIntegerForKey(kGameModeKey, GAME_MODE_CLASSIC));
}

bool GameSetting::setGameMode(GameMode mode) {
  if (!allowsInteger(kGameModeKey, mode)) return refused(kGameModeKey, mode);
  return setIntegerForKey(kGameModeKey, mode);
}

bool GameSetting::getTutored() const {
  // With nothing stored this is false, which makes GameManager turn the first request for a round
  // into the tutorial.
  return getBoolForKey(kTutoredKey, false);
}

bool GameSetting::setTutored(bool tutored) {
  return setBoolForKey(kTutoredKey, tutored);
}
