#pragma once

#include <string>
#include <vector>

#include "Date.h"
#include "GameMode.h"
#include "ShadowedPanel.h"
#include "engine/platform/Language.h"

namespace roost {
class Label;
}

// The best scores over the menu: the ten best of one mode, each with its rank,
// points and date, a button naming the mode shown (a press shows the next
// mode's; the game's own mode stays as it was), the totals of all rounds
// played, and an OK button. It opens on the game's current mode. OK (after its
// pulse) and the back key (at once) close it and resume the menu.
class GOScores : public ShadowedPanel {
 public:
  static constexpr const char* kSource = "Classes/GOScores";
  static constexpr roost::Color4B kShadowColor{0, 0, 0, 40};
  static constexpr int kRows = 10;
  static constexpr int kTitleFontSize = 26;
  static constexpr int kRowFontSize = 20;
  static constexpr int kTotalsFontSize = 17;

  static GOScores* create();

  // The date's day in the local time zone, as each language writes a short
  // date: "Jan 5, 2027" in English, "2027/1/5" in Chinese.
  static std::string formatDate(util::Date date, roost::LanguageType language);
  // The coins of the totals, with two decimals as the round-over panel shows them.
  static std::string formatCoins(float coins);

  GameMode getShownMode() const { return shownMode_; }
  // Shows the mode after the one shown.
  void showNextMode();

  // Row i (0 is the best) of each column; a row past the history's end is empty.
  const std::vector<roost::Label*>& getRankLabels() const { return rankLabels_; }
  const std::vector<roost::Label*>& getScoreLabels() const { return scoreLabels_; }
  const std::vector<roost::Label*>& getDateLabels() const { return dateLabels_; }
  // Shown only while the mode has no score.
  roost::Label* getEmptyLabel() const { return emptyLabel_; }
  roost::Label* getTotalsLabel() const { return totalsLabel_; }
  GOButtonWithLabel* getModeButton() const { return modeButton_; }
  GOButtonWithLabel* getOkButton() const { return okButton_; }

 protected:
  GOScores() = default;
  bool init();
  const char* sourceFile() const override { return kSource; }

 private:
  bool addRows();
  bool addButtons();
  bool addTotals();
  // The rows and the mode button of shownMode_.
  void showRows();

  GameMode shownMode_ = GAME_MODE_CLASSIC;
  std::vector<roost::Label*> rankLabels_;  // children, kept by the tree
  std::vector<roost::Label*> scoreLabels_;
  std::vector<roost::Label*> dateLabels_;
  roost::Label* emptyLabel_ = nullptr;
  roost::Label* totalsLabel_ = nullptr;
  GOButtonWithLabel* modeButton_ = nullptr;
  GOButtonWithLabel* okButton_ = nullptr;
};
