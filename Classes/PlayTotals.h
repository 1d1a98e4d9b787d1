#pragma once

#include <vector>

#include "Storage.h"

// What the player has done over all rounds since this file was first written:
// rounds played, groups cleared, the biggest group and the coins that rounds
// earned. The tutorial's round counts nothing. Written whole after every change.
//
// In the file: [rounds, groups, biggest group, coins (CA)]; none yet is
// 94 00 00 00 CA 00 00 00 00.
class PlayTotals : public util::Storage {
 public:
  static constexpr const char* kFileName = "play-totals";
  // The most a count may reach; a saved count beyond it (or below 0) is damage.
  static constexpr int kMostCount = 1000000000;
  // A group is cells of the board's 7 × 7.
  static constexpr int kMostGroup = 49;
  // As many coins as an inventory may hold.
  static constexpr float kMostCoins = 16777216.0f;

  // The persisted fields, in file order.
  struct Record {
    int rounds = 0;
    int groups = 0;
    int biggestGroup = 0;
    float coins = 0;
  };

  // Binds the file `fileName` in the writable directory and loads it.
  static PlayTotals* create(const std::string& fileName);

  bool saveToFile() override;
  bool loadFromFile() override;
  const Record& getRecord() const { return record_; }

  // One round more, which earned `coins` (negative or not finite: none).
  void addRound(float coins);
  // Groups of `cells` cells each cleared by one move; an empty list changes
  // and writes nothing.
  void addGroups(const std::vector<int>& cells);

 private:
  explicit PlayTotals(const std::string& fileName);

  Record record_;
};
