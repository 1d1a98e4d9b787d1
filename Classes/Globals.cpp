/*
 * Holds the game's shared objects, each created on first request and retained until resetForTests.
 * Saved round and score history belong to a mode, so their accessors first ask currentGameMode(),
 * which depends on the settings and the tutorial flag, and swap the object when the mode has
 * changed. The coin rate and the mode-specific file names follow the same mode.
 */
#include "Globals.h"

#include <optional>

#include "AudioManager.h"
#include "FakeInventory.h"
#include "GameManager.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Inventory.h"
#include "PlayTotals.h"
#include "PriceCatalog.h"
#include "ScoreHistory.h"
#include "engine/base/Log.h"

namespace {

// Lies outside the modes 0 to 2, so an unused slot matches none of them.
constexpr int kNoMode = -1;

// An instance of the current mode, and the mode it was made for.
template <class T>
struct ModeInstance {
  T* object = nullptr;
  int mode = kNoMode;
};

struct Instances {
  GameSetting* gameSetting = nullptr;
  ModeInstance<GameState> gameState;
  ModeInstance<ScoreHistory> scoreHistory;
  Inventory* inventory = nullptr;
  PlayTotals* playTotals = nullptr;
  FakeInventory* fakeInventory = nullptr;
  PriceCatalog* priceCatalog = nullptr;
  AudioManager* audioManager = nullptr;
  GameManager* gameManager = nullptr;
  bool tutorial = false;
  // Every int can be stored as the mode, the marker of "none" too.
  std::optional<int> reportedUnknownMode;
};

// Built on the first call, so it does not depend on the order in which other static objects are
// initialised.
Instances& instances() {
  static Instances shared;
  return shared;
}

// Keeps one object per slot, not one per mode. Going from classic to insane replaces the object
// for "game-state.classic" with one for "game-state.insane", and setting the tutorial flag can
// cause the same swap back to classic. Callers should therefore ask again after either changes,
// since an earlier pointer belongs to the previous mode.
template <class T>
T* instanceForCurrentMode(ModeInstance<T>& slot, const char* key) {
  GameMode mode = globals::currentGameMode();
  if (!slot.object || slot.mode != mode) {
    roost::assignRetained(slot.object, T::create(GAME_MODE_STRING(key, mode)));
    slot.mode = mode;
  }
  return slot.object;
}

template <class T>
void releaseInstance(T*& object) {
  if (object) object->release();
  object = nullptr;
}

}  // namespace

namespace globals {

GameSetting* gameSetting() {
  // A reference to the shared pointer, so that the assignment below fills the shared slot and not
  // a local copy.
  GameSetting*& setting = instances().gameSetting;
  if (!setting) roost::assignRetained(setting, GameSetting::create(GameSetting::kFileName));
  return setting;
}

bool tutorial() {
  return instances().tutorial;
}

void setTutorial(bool tutorial) {
  instances().tutorial = tutorial;
}

GameMode currentGameMode() {
  const int mode = gameSetting()->getGameMode();
  if (isKnownGameMode(mode)) return static_cast<GameMode>(mode);
  std::optional<int>& reported = instances().reportedUnknownMode;
  // An empty optional differs from every int, so the first unknown mode is logged. Repeats of the
  // same value stay silent: reading 7, 7, 8 logs twice.
  if (reported != mode) {
    roost::logWarning("unknown game mode %d, played as classic", mode);
    reported = mode;
  }
  return GAME_MODE_CLASSIC;
}

GameState* gameState() {
  return instanceForCurrentMode(instances().gameState, "game-state");
}

ScoreHistory* scoreHistory() {
  return instanceForCurrentMode(instances().scoreHistory, "score-history");
}

PlayTotals* playTotals() {
  PlayTotals*& totals = instances().playTotals;
  if (!totals) roost::assignRetained(totals, PlayTotals::create(PlayTotals::kFileName));
  return totals;
}

Inventory* inventory() {
  if (instances().tutorial) return fakeInventory();
  return realInventory();
}

FakeInventory* fakeInventory() {
  Instances& shared = instances();
  if (!shared.fakeInventory) roost::assignRetained(shared.fakeInventory, FakeInventory::create());
  return shared.fakeInventory;
}

// Ignores the tutorial flag, for callers that need the player's own inventory even while
// inventory() answers with the fake one.
Inventory* realInventory() {
  Instances& shared = instances();
  if (!shared.inventory) {
    roost::assignRetained(shared.inventory, Inventory::create(Inventory::kFileName));
  }
  return shared.inventory;
}

PriceCatalog* priceCatalog() {
  PriceCatalog*& catalog = instances().priceCatalog;
  if (!catalog) roost::assignRetained(catalog, PriceCatalog::create());
  return catalog;
}

AudioManager* audioManager() {
  AudioManager*& manager = instances().audioManager;
  if (!manager) roost::assignRetained(manager, AudioManager::create("Sounds/sounds.plist"));
  return manager;
}

AudioVolumes storedAudioVolumes() {
  GameSetting* setting = gameSetting();
  return AudioVolumes{setting->getMusicVolumn(), setting->getEffectVolumn()};
}

GameManager* gameManager() {
  GameManager*& manager = instances().gameManager;
  if (!manager) roost::assignRetained(manager, GameManager::create());
  return manager;
}

void resetForTests() {
  Instances& shared = instances();
  releaseInstance(shared.gameSetting);
  releaseInstance(shared.gameState.object);
  releaseInstance(shared.scoreHistory.object);
  releaseInstance(shared.inventory);
  releaseInstance(shared.playTotals);
  releaseInstance(shared.fakeInventory);
  releaseInstance(shared.priceCatalog);
  releaseInstance(shared.audioManager);
  releaseInstance(shared.gameManager);
  // Resets what releasing leaves behind: the modes of the two slots, the tutorial flag and the
  // last reported mode. It must come after the releases, because it overwrites the pointers they
  // need.
  shared = Instances();
}

}  // namespace globals

std::string GAME_MODE_STRING(const std::string& key) {
  return GAME_MODE_STRING(key, globals::currentGameMode());
}

std::string GAME_MODE_STRING(const std::string& key, GameMode mode) {
  return key + roost::formatString(".%s", GAME_MODE_NAME(mode).c_str());
}

float MONEY_FOR_SCORE(float score) {
  // Indexed by GameMode, so the order must follow the enum. currentGameMode() answers only 0 to 2,
  // which keeps the index in range even when the stored mode is unknown. For 1000 points the rates
  // give about 5 coins in classic, 6 in insane and 4 in leisure; fractions are kept.
  static constexpr float kCoinsPerPoint[kGameModeCount] = {0.005f, 0.006f, 0.004f};
  return score * kCoinsPerPoint[globals::currentGameMode()];
}
