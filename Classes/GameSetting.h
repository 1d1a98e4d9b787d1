#pragma once

#include <string>

#include "GameMode.h"
#include "UserDefault.h"

// The game's settings, kept in the file "game-setting": music and effect
// volumes, the game mode and whether the tutorial has been seen. Every change is
// written at once.
//
// The volumes lie from kLeastVolumn to kMostVolumn and the mode is one of the
// three: a stored value outside is damage (the setting reads as its default),
// and the setters below refuse one with a log line, answering false.
class GameSetting : public util::UserDefault {
 public:
  static constexpr const char* kFileName = "game-setting";
  static constexpr float kDefaultVolumn = 0.7f;
  static constexpr float kLeastVolumn = 0;
  static constexpr float kMostVolumn = 1;

  // Binds the file in the writable directory and loads it.
  static GameSetting* create(const std::string& fileName);

  virtual float getMusicVolumn() const;
  virtual bool setMusicVolumn(float volumn);
  virtual float getEffectVolumn() const;
  virtual bool setEffectVolumn(float volumn);
  // Classic while the tutorial runs, whatever is stored; otherwise the stored
  // value, which setIntegerForKey may have left outside the three modes. The
  // game reads the mode through globals::currentGameMode(), which plays such a
  // value as classic.
  virtual GameMode getGameMode() const;
  // Stores the mode whether or not the tutorial runs.
  virtual bool setGameMode(GameMode mode);
  virtual bool getTutored() const;
  virtual bool setTutored(bool tutored);

 private:
  explicit GameSetting(const std::string& fileName);
};
