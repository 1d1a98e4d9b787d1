/*
 * Carries a finished round into the game state, inventory and score history by way of a journal
 * record, so that an interrupted count can be resumed. count() snapshots the round, the money and
 * the matching history entries, saves them, then runs apply() and finish(); completeLeftOver()
 * loads such a record and goes through the same two steps. The snapshot must come before apply(),
 * which compares the present state with it to see which changes are already made.
 */
#include "CountedRound.h"

#include <cmath>
#include <tuple>

#include "Date.h"
#include "GameMode.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "SaveFile.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"

namespace util {

// Record, of() and assign() must keep one field order: coins and moneyBefore are both floats, so
// swapping them in one place would still compile.
template <>
struct RecordFields<CountedRound::Record> {
  static auto of(const CountedRound::Record& counted) {
    return std::make_tuple(counted.mode, counted.points, counted.seconds, counted.coins,
                           counted.moneyBefore, counted.entriesBefore);
  }
  static bool assign(CountedRound::Record& counted, int mode, int points, int64_t seconds,
                     float coins, float moneyBefore, int entriesBefore) {
    // kNoMode has to pass, because finish() writes such a record when the file cannot be removed.
    const bool valid = (mode == CountedRound::kNoMode || isKnownGameMode(mode)) && points >= 0 &&
                       std::isfinite(coins) && coins >= 0 && std::isfinite(moneyBefore) &&
                       entriesBefore >= 0;
    if (!valid) return false;
    counted = {mode, points, seconds, coins, moneyBefore, entriesBefore};
    return true;
  }
};

}  // namespace util

namespace {

// The instance of the mode's file that the game uses when the mode is the
// current one (so that what it holds in memory stays the file's), else one
// of its own.
template <class T>
T* ofMode(T* (*current)(), GameMode mode, const char* key) {
  // Taking a function rather than a pointer means the current instance is asked for only when the
  // modes match.
  if (globals::currentGameMode() == mode) return current();
  return T::create(GAME_MODE_STRING(key, mode));
}

}  // namespace

CountedRound::CountedRound() : util::Storage(kFileName) {}

CountedRound* CountedRound::create() {
  return roost::finishCreate(new CountedRound(), true);
}

bool CountedRound::saveToFile() {
  return util::saveToFile(record_, path());
}

bool CountedRound::loadFromFile() {
  return util::loadFromFile(record_, path());
}

void CountedRound::count(float score) {
  GameState* state = globals::gameState();
  Inventory* inventory = globals::inventory();
  ScoreHistory* history = globals::scoreHistory();
  CountedRound* counted = create();
  Record& record = counted->record_;
  record.mode = globals::currentGameMode();
  record.points = Score::wholePoints(score);
  record.seconds = util::Date().getSeconds();
  record.coins = MONEY_FOR_SCORE(score);
  record.moneyBefore = inventory->getMoney();
  // Uses the recorded second, not a fresh clock reading, so that apply() counts entries of the
  // same date.
  record.entriesBefore = history->countEntries(record.points, util::Date(record.seconds));
  // A record that could not be written (its failure is logged) leaves the
  // count as safe as any other write that fails: it goes on in memory.
  counted->saveToFile();
  counted->apply(state, inventory, history);
  counted->finish();
}

void CountedRound::completeLeftOver() {
  CountedRound* left = create();
  if (!roost::FileSystem::current()->isFileExist(left->path())) return;
  if (!left->loadFromFile()) {
    roost::logWarning("CountedRound: %s cannot be read; the round it held is not counted",
                      left->path().c_str());
    left->finish();
    return;
  }
  const Record& record = left->record_;
  if (isKnownGameMode(record.mode)) {
    const auto mode = static_cast<GameMode>(record.mode);
    roost::log("CountedRound: completing the count of a round of %d points in %s", record.points,
               GAME_MODE_NAME(mode).c_str());
    left->apply(ofMode(&globals::gameState, mode, "game-state"), globals::realInventory(),
                ofMode(&globals::scoreHistory, mode, "score-history"));
  }
  left->finish();
}

void CountedRound::apply(GameState* state, Inventory* inventory, ScoreHistory* history) const {
  state->clear();
  // With 12 coins before and 3 earned, a repeated run finds 15, not 12, and pays nothing.
  if (inventory->getMoney() == record_.moneyBefore) inventory->earnMoney(record_.coins);
  const util::Date date(record_.seconds);
  // If 2 such entries existed before, a repeated run finds 3 and adds none.
  if (history->countEntries(record_.points, date) == record_.entriesBefore) {
    history->addScore(record_.points, date);
  }
}

void CountedRound::finish() {
  // A failed removal matters only while the file still exists.
  if (removeStorage() || !roost::FileSystem::current()->isFileExist(path())) return;
  record_ = Record();
  if (!saveToFile()) {
    roost::logError("CountedRound: %s stays; its round would be counted again at the next start",
                    path().c_str());
  }
}
