#pragma once

#include <string>

#include "Date.h"
#include "Score.h"
#include "engine/base/Object.h"

// One entry of a score history: whole points and when they were made.
// A value type: copies are new objects with a count of their own.
class ScoreHistoryItem : public roost::Object {
 public:
  // The values of entries: the whole points of a round that scored, from 1
  // to the most that a round can have. A saved entry of another value is
  // damage.
  static constexpr int kMostValue = static_cast<int>(Score::kMostPoints);
  static bool isPlausibleValue(int value) { return value >= 1 && value <= kMostValue; }

  // Autoreleased, dated now.
  static ScoreHistoryItem* create(int value);

  // 0 points, dated now.
  ScoreHistoryItem() = default;
  explicit ScoreHistoryItem(int value) : value_(value) {}
  ScoreHistoryItem(int value, util::Date date) : value_(value), date_(date) {}
  ScoreHistoryItem(const ScoreHistoryItem& other) = default;
  ScoreHistoryItem& operator=(const ScoreHistoryItem& other) = default;

  ScoreHistoryItem* copy() const override { return new ScoreHistoryItem(*this); }

  virtual int getValue() const { return value_; }
  virtual util::Date getDate() const { return date_; }

  // Ranks before `other`: more points, or as many and made later. Sorting with it
  // puts the best first and the newer of two equal scores first.
  bool operator<(const ScoreHistoryItem& other) const;
  bool operator==(const ScoreHistoryItem& other) const;

  // Value and seconds, "100, 1700000000".
  std::string description() const;

 private:
  int value_ = 0;
  util::Date date_;
};
