/*
 * Builds a dialog of best scores and fills it from the stored history of one game mode at a time.
 * init makes the panel, title, label columns, buttons and totals once; showRows then writes into
 * those same labels, so a change of mode adds no nodes. shownMode_ links the two: showNextMode
 * advances it, and showRows reads it to pick the history and the mode button's text. showRows uses
 * the label and button pointers unchecked, so it may run only after addRows and addButtons have
 * succeeded.
 */
#include "GOScores.h"

#include <ctime>

#include "GOButtonWithLabel.h"
#include "Globals.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "PlayTotals.h"
#include "RoundedRectangle.h"
#include "ScoreHistory.h"
#include "StringUtil.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace {

constexpr roost::Color3B kPanelColor{68, 148, 53};
constexpr uint8_t kPanelOpacity = 240;
constexpr roost::Size kPanelSize{500, 456};
constexpr roost::Size kModeSize{220, 36};
constexpr roost::Size kOkSize{113, 41};
constexpr float kTitleY = 196;
constexpr float kModeY = 154;
// The ten rows run from y = 116 down to 116 - 9 × 25 = -109, which leaves 39 units to the totals
// at -148. A change of the step or of kRows has to keep that gap.
constexpr float kFirstRowY = 116;
constexpr float kRowStep = 25;
constexpr float kTotalsY = -148;
constexpr float kOkY = -192;
// Right edges of the rank and the points, left edge of the date.
constexpr float kRankRight = -120;
constexpr float kScoreRight = 20;
constexpr float kDateLeft = 60;

constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The label starts empty and belongs to the parent's tree; the pointer returned is for setting its
// text later. When no label can be made the parent is left untouched.
roost::Label* addLabel(roost::Node* parent, int fontSize, roost::Vec2 anchor, roost::Vec2 at) {
  roost::Label* label = roost::Label::create("", util::languageFont(), fontSize);
  if (!label) return nullptr;
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  parent->addChild(label);
  return label;
}

// The history of `mode`: the game's own instance for the current mode, so
// that what it holds in memory is what shows.
roost::RefPtr<ScoreHistory> historyOfMode(GameMode mode) {
  if (mode == globals::currentGameMode())
    return roost::RefPtr<ScoreHistory>(globals::scoreHistory());
  // Another mode gets an instance of its own, made from that mode's key; the RefPtr keeps it alive
  // while the caller reads it.
  return roost::RefPtr<ScoreHistory>(ScoreHistory::create(GAME_MODE_STRING("score-history", mode)));
}

}  // namespace

GOScores* GOScores::create() {
  auto* dialog = new GOScores();
  return roost::finishCreate(dialog, dialog->init());
}

std::string GOScores::formatDate(util::Date date, roost::LanguageType language) {
  const std::time_t seconds = static_cast<std::time_t>(date.getSeconds());
  std::tm local{};
  // A time that has no calendar form gives an empty text instead of a wrong day.
  if (!localtime_r(&seconds, &local)) return "";
  // tm_year counts from 1900 and tm_mon from 0, so 5 January 2027 arrives as 127, 0 and 5. The
  // Chinese form adds 1 to the month, while kMonths takes it as it is.
  const int year = local.tm_year + 1900;
  if (language == roost::LanguageType::Chinese) {
    return util::stringWithFormat("%d/%d/%d", year, local.tm_mon + 1, local.tm_mday);
  }
  return util::stringWithFormat("%s %d, %d", kMonths[local.tm_mon], local.tm_mday, year);
}

std::string GOScores::formatCoins(float coins) {
  return util::stringWithFormat("%.2f", static_cast<double>(coins));
}

bool GOScores::init() {
  if (!initWithShadow(kShadowColor)) return false;
  RoundedRectangle* panel = RoundedRectangle::create(kPanelColor, kPanelOpacity);
  if (!panel) return false;
  addChild(panel);
  panel->setPreferredSize(kPanelSize);
  roost::Label* title = addLabel(this, kTitleFontSize, {0.5f, 0.5f}, {0, kTitleY});
  if (!title) return false;
  title->setString(util::localizedStringForKey("BestScores"));
  if (!addRows() || !addButtons() || !addTotals()) return false;
  // Must be set before showRows, which would otherwise show the field's default, the classic mode.
  shownMode_ = globals::currentGameMode();
  showRows();
  setKeypadEnabled(true);
  return true;
}

bool GOScores::addRows() {
  for (int i = 0; i < kRows; ++i) {
    const float y = kFirstRowY - kRowStep * static_cast<float>(i);
    // An x anchor of 1 lets ranks and points grow to the left, so "9." and "10." end at the same
    // x; the date's anchor of 0 lets it grow to the right.
    roost::Label* rank = addLabel(this, kRowFontSize, {1, 0.5f}, {kRankRight, y});
    roost::Label* score = addLabel(this, kRowFontSize, {1, 0.5f}, {kScoreRight, y});
    roost::Label* date = addLabel(this, kRowFontSize, {0, 0.5f}, {kDateLeft, y});
    if (!rank || !score || !date) return false;
    rankLabels_.push_back(rank);
    scoreLabels_.push_back(score);
    dateLabels_.push_back(date);
  }
  // At 116 - 2 × 25 = 66 this shares the third row's height. The two do not collide, because the
  // label is visible only when every row is blank.
  emptyLabel_ = addLabel(this, kRowFontSize, {0.5f, 0.5f}, {0, kFirstRowY - kRowStep * 2});
  if (!emptyLabel_) return false;
  emptyLabel_->setString(util::localizedStringForKey("NoScoresYet"));
  return true;
}

bool GOScores::addButtons() {
  // Made without a text: showRows names the mode on it, at the opening and after each press.
  modeButton_ = createDialogButton("", kModeSize, [this](GOButton*) { showNextMode(); });
  okButton_ = createDialogButton(util::localizedStringForKey("OK"), kOkSize,
                                 [this](GOButton* button) { closeAfterPulse(button); });
  if (!modeButton_ || !okButton_) return false;
  menuFocus_.setFirst(okButton_);
  roost::Menu* modeMenu = roost::Menu::create({modeButton_});
  addChild(modeMenu);
  modeMenu->setPosition(0, kModeY);
  roost::Menu* okMenu = roost::Menu::create({okButton_});
  addChild(okMenu);
  okMenu->setPosition(0, kOkY);
  return true;
}

bool GOScores::addTotals() {
  totalsLabel_ = addLabel(this, kTotalsFontSize, {0.5f, 0.5f}, {0, kTotalsY});
  if (!totalsLabel_) return false;
  // Read once while the dialog is built. The totals do not depend on the mode, so showRows leaves
  // them alone.
  const PlayTotals::Record& totals = globals::playTotals()->getRecord();
  const auto item = [](const char* key, const std::string& value) {
    return util::localizedStringForKey(key) + " " + value;
  };
  totalsLabel_->setString(item("TotalRounds", std::to_string(totals.rounds)) + "   " +
                          item("TotalGroups", std::to_string(totals.groups)) + "   " +
                          item("TotalBiggestGroup", std::to_string(totals.biggestGroup)) + "   " +
                          item("TotalCoins", formatCoins(totals.coins)));
  return true;
}

void GOScores::showNextMode() {
  // After the last mode, kGameModeCount - 1, the remainder is 0 and the first mode follows. This
  // relies on the modes being numbered from 0 without gaps.
  shownMode_ = static_cast<GameMode>((shownMode_ + 1) % kGameModeCount);
  showRows();
}

void GOScores::showRows() {
  modeButton_->setLabelString(util::localizedStringForKey(MenuLayer::modeTextKey(shownMode_)));
  // Held for the whole method, since the list read below may live inside the history.
  const roost::RefPtr<ScoreHistory> history = historyOfMode(shownMode_);
  const auto& list = history->getScoreList();
  const roost::LanguageType language = util::getLanguage();
  // Blank rows are written too, to wipe the texts of the mode shown before: with 3 scores, rows 0
  // to 2 are filled and 3 to 9 set to "". Entries after the tenth are not shown.
  for (int i = 0; i < kRows; ++i) {
    const bool filled = static_cast<size_t>(i) < list.size();
    rankLabels_[i]->setString(filled ? util::stringWithFormat("%d.", i + 1) : "");
    scoreLabels_[i]->setString(filled ? std::to_string(list[i].getValue()) : "");
    dateLabels_[i]->setString(filled ? formatDate(list[i].getDate(), language) : "");
  }
  emptyLabel_->setVisible(list.empty());
}
