#pragma once

#include <string>

#include "GameMode.h"

struct AudioVolumes;
class AudioManager;
class GameManager;
class GameSetting;
class PriceCatalog;
class GameState;
class FakeInventory;
class Inventory;
class PlayTotals;
class ScoreHistory;

// The single instances that the whole game shares. Each is made on first use
// and kept (retained) for the life of the process; callers ask again each time
// instead of keeping the object, since some follow the current mode or the
// tutorial flag.
namespace globals {

// The settings store, in the file "game-setting".
GameSetting* gameSetting();

// Set while the tutorial runs; false at start. While it is set the game mode
// reads as classic and inventory() answers the tutorial's fake inventory.
bool tutorial();
void setTutorial(bool tutorial);

// The mode that names files and pays coins: the settings' mode, or classic (with
// a log line, once per value) when a damaged file holds a value outside the
// three modes.
GameMode currentGameMode();

// The saved round and the best scores of the current mode. When the mode has
// changed since the last call, a new object is made for the new mode's file and
// answered from then on.
GameState* gameState();
ScoreHistory* scoreHistory();

// The totals of all rounds played, in the file "play-totals".
PlayTotals* playTotals();

// The real inventory (file "inventory"), or the fake one while the tutorial flag
// is set. The two are separate instances, each made on first use.
Inventory* inventory();
// The tutorial's inventory whatever the tutorial flag says: the tutorial resets
// it as it starts, before or after the flag is set.
FakeInventory* fakeInventory();
// The real inventory whatever the tutorial flag says: for coins that are the
// player's in any case (those the host app reports from its offers wall).
Inventory* realInventory();

// The price of each item, fixed in the program.
PriceCatalog* priceCatalog();

// Music and sound effects, from the catalogue "Sounds/sounds.plist".
AudioManager* audioManager();
// The two volumes kept in the settings store; the audio manager applies them
// when it is made and whenever the app comes back to the foreground.
AudioVolumes storedAudioVolumes();

// The scene manager.
GameManager* gameManager();

// Releases every instance made here and clears the tutorial flag, so that the
// next use starts as a fresh process would (for instance on a new writable
// directory). For tests; the game never calls it.
void resetForTests();

}  // namespace globals

// `key` + "." + the name of the current mode, e.g. "score-history.insane".
std::string GAME_MODE_STRING(const std::string& key);
// The same for the mode given.
std::string GAME_MODE_STRING(const std::string& key, GameMode mode);

// The coins a round's score earns in the current mode: 0.005 per point in
// classic, 0.006 in insane, 0.004 in leisure; not rounded.
float MONEY_FOR_SCORE(float score);
