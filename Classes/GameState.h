#pragma once

#include <string>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "Matrixi.h"
#include "Score.h"
#include "Storage.h"

// The unfinished round of one game mode: the board's colour matrix, the colours
// of the waiting string, the clock and the score. Each is a list of no entry or
// exactly one; a round waits only when all four hold their entry. The entries
// are copies and never share state with the live board, string, clock or scorer.
//
// In the file: an array of the four lists, each an array of 0 or 1 records;
// nothing saved is 94 90 90 90 90.
class GameState : public util::Storage {
 public:
  // The sizes of every round of this game, which the play layer plays: a
  // round saved with others cannot be loaded.
  static constexpr int kBoardSize = 7;
  static constexpr int kStringLength = 4;

  // The persisted fields, in file order.
  struct Record {
    std::vector<Matrixi> colorMatrices;
    std::vector<Arrayi> colorArrays;
    std::vector<Clock> clocks;
    std::vector<Score> scores;
  };

  // Binds the file in the writable directory and loads it.
  static GameState* create(const std::string& fileName);

  bool saveToFile() override;
  bool loadFromFile() override;

  // Copies the four values into the lists and writes the file at once (caching
  // plays no part). Each must be non-null: a null one is reported and nothing
  // changes. False when the write failed; the new values stay in memory.
  bool save(const Matrixi* colorMatrix, const Arrayi* colorArray, const Clock* clock,
            const Score* score);
  // The birds of a saved string: its places up to the first empty one. A
  // string cut shorter is saved with all its places, empty from its size on.
  static int stringSize(const Arrayi& colors);

  // True when all four lists hold an entry and the clock has time left (a
  // round whose clock ran out is over, whatever the file says).
  bool loadable() const;

  // The stored entry, or null when its list is empty. Valid until the next
  // save() or clear(); callers copy what they keep.
  Matrixi* getColorMatrix();
  Arrayi* getColorArray();
  Clock* getClock();
  Score* getScore();

  // Forgets the round, writes the empty record and deletes the file (so that
  // a file that cannot be deleted holds no round).
  void clear();

 private:
  explicit GameState(const std::string& fileName);

  Record record_;
};
