#pragma once

#include <cstdint>

#include "Storage.h"

class GameState;
class Inventory;
class ScoreHistory;

// The round being counted, in a file of its own while its counting runs, so
// that a kill at any instant counts the round exactly once: before the file is
// written nothing of the count has happened and the saved round waits as it
// did; once it is written the count happens, and the next start completes
// what a kill left undone before anything else reads the save files.
//
// Counting changes three files one after the other: the saved round is
// cleared, the coins are paid into the inventory and the score enters the
// mode's history. Each change is made so that making it again changes
// nothing, told by what the record kept of the files before the count: the
// coins are paid only while the inventory holds the coins it held before, the
// entry is added only while the history holds as many entries of its points
// and date as it did before, and a cleared round is cleared again at no cost.
// The file is removed after the last change.
//
// In the file: [mode, points, seconds, coins (CA), money before (CA), entries
// before]; a mode of kNoMode counts nothing.
class CountedRound : public util::Storage {
 public:
  static constexpr const char* kFileName = "counted-round";
  static constexpr int kNoMode = -1;

  // The persisted fields, in file order.
  struct Record {
    int mode = kNoMode;     // the GameMode whose round is counted
    int points = 0;         // the whole points that enter the history
    int64_t seconds = 0;    // the date of the history entry
    float coins = 0;        // what the round earns
    float moneyBefore = 0;  // the inventory's coins before they were paid
    int entriesBefore = 0;  // the history's entries of these points and date before
  };

  // Counts the round of the current mode that ended with `score` (above 0):
  // the record, then the saved round cleared, the coins paid and the score in
  // the history, then the record removed. Without a record (it could not be
  // written) the round is counted all the same.
  static void count(float score);
  // Completes the count that the file holds, if any, and removes the file. A
  // file that cannot be read is removed with a log line.
  static void completeLeftOver();

  bool saveToFile() override;
  bool loadFromFile() override;

 private:
  CountedRound();
  static CountedRound* create();

  void apply(GameState* state, Inventory* inventory, ScoreHistory* history) const;
  // Removes the file; one that stays is overwritten by a record of no round,
  // which the next start would otherwise count again.
  void finish();

  Record record_;
};
