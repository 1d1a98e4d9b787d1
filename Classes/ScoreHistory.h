#pragma once

#include <deque>
#include <string>

#include "ScoreHistoryItem.h"
#include "Storage.h"

// The best scores of one game mode, best first, with the time each was made.
// Written whole after every change.
//
// In the file: [sizeLimit, [[value, [seconds]], ...]]; an empty history is
// 92 32 90.
class ScoreHistory : public util::Storage {
 public:
  static constexpr int kDefaultSizeLimit = 50;
  // The limits a history may have: at least 1, since a history that keeps
  // nothing never records again, and at most the entries that a save file
  // can hold. A saved limit outside them is damage and gives the default.
  static constexpr int kLeastSizeLimit = 1;
  static constexpr int kMostSizeLimit = static_cast<int>(util::kMaxContainerSize);
  static bool isPlausibleSizeLimit(int limit) {
    return limit >= kLeastSizeLimit && limit <= kMostSizeLimit;
  }

  // The persisted fields, in file order.
  struct Record {
    int sizeLimit = kDefaultSizeLimit;
    std::deque<ScoreHistoryItem> scoreList;
  };

  // Binds the file `key` in the writable directory and loads it.
  static ScoreHistory* create(const std::string& key);

  bool saveToFile() override;
  bool loadFromFile() override;
  virtual int getSizeLimit() const { return record_.sizeLimit; }
  virtual const std::deque<ScoreHistoryItem>& getScoreList() const { return record_.scoreList; }

  // Adds a score made now when it ranks among the best sizeLimit (a score equal to
  // the worst kept one enters and pushes the older one out), trims the list and
  // saves, also when nothing was added. A score below 1 changes and writes
  // nothing; one beyond ScoreHistoryItem::kMostValue enters as that.
  void addScore(int value);
  // The same with the entry dated `date`.
  void addScore(int value, util::Date date);
  // How many entries hold `value` made at `date`: what tells whether an
  // entry made then has been added yet.
  int countEntries(int value, util::Date date) const;
  // -1 for 0; otherwise the place the score would take: the first index whose
  // entry it equals or beats, or the list's length.
  int rankScore(int value) const;
  // The first entry's value, or 0 for an empty history.
  int getBestScore() const;
  // Stores the limit and saves; the list is trimmed at the next addScore. A
  // limit outside kLeastSizeLimit to kMostSizeLimit is reported and changes
  // nothing.
  void setSizeLimit(int limit);

 private:
  explicit ScoreHistory(const std::string& key);

  Record record_;
};
