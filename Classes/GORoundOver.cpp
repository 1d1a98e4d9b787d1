/*
 * Lays out the round's result as four rows of caption and value above two buttons, then animates
 * it and leads on to the next scene. init builds everything from the score and the best score read
 * at that moment; pauseDelegate later puts the panel on show, starts the animation and plays the
 * sound. The end of the animation sets off the rolling numbers. Both buttons and the back key
 * switch input off and end in leaveFor, which closes the panel before it changes the scene.
 */
#include "GORoundOver.h"

#include "ActionUtil.h"
#include "AudioManager.h"
#include "CallBlock.h"
#include "CoinText.h"
#include "GOButtonWithLabel.h"
#include "GORollingNumber.h"
#include "GameManager.h"
#include "Globals.h"
#include "HostBridge.h"
#include "Localization.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Assert.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace {

constexpr roost::Color3B kPanelColor{251, 251, 242};
constexpr roost::Size kPanelSizeChinese{330, 225};
constexpr roost::Size kPanelSizeLatin{345, 218};
constexpr roost::Color3B kTitleColor{51, 51, 51};
constexpr float kTitleScale = 1.125f;
constexpr roost::Color3B kCaptionColor{132, 89, 76};
constexpr roost::Color3B kValueColor{227, 104, 56};
constexpr roost::Color3B kNewBestBlink{227, 56, 72};
constexpr float kBlinkDuration = 0.5f;
constexpr float kRowScale = 0.875f;
constexpr float kScoreRowScale = 1.05f;
constexpr float kRankScale = 0.75f;
constexpr float kColumnWidth = 24;
constexpr double kTopRow = 51;
// 26.88 per row, so rows 0 to 3 start from y = 51, 24.12, -2.76 and -29.64 before addNode shifts
// the first two.
constexpr double kRowHeight = 24 * 1.12;
constexpr float kValueShift = -2.5f;
constexpr roost::Color3B kButtonColor{197, 195, 179};
// The buttons' words in the title's dark grey: over 6 : 1 against the
// buttons in either font, where white gives less than 2 : 1.
constexpr roost::Color3B kButtonTextColor = kTitleColor;
constexpr roost::Size kHomeButtonSize{98, 38};
constexpr roost::Size kPlayAgainButtonSize{150, 38};
constexpr float kButtonPadding = 18;
constexpr float kPulseDuration = 1;
// Ranks count from 0, so the good sound covers ranks 0 to 4.
constexpr int kGoodPlaces = 5;

bool chinese() {
  return util::getLanguage() == roost::LanguageType::Chinese;
}

std::string panelFont() {
  return chinese() ? "Fonts/HuaKangShaoNv.ttf" : "Fonts/LilitaOne.ttf";
}

void moveBy(roost::Node* node, roost::Vec2 offset) {
  node->setPosition(node->getPosition() + offset);
}

}  // namespace

GORoundOver* GORoundOver::create(float score) {
  auto* panel = new GORoundOver();
  return roost::finishCreate(panel, panel->init(score));
}

GORoundOver::~GORoundOver() {
  hideAd();
}

roost::Label* GORoundOver::createLabel(const std::string& text) {
  return roost::Label::create(text, panelFont(), kFontSize);
}

bool GORoundOver::init(float score) {
  if (!initWithShadow(kShadowColor)) return false;
  score_ = score;
  bestBefore_ = globals::scoreHistory()->getBestScore();
  RoundedRectangle* background = RoundedRectangle::create(kPanelColor, 255);
  if (!background) return false;
  background->setPreferredSize(chinese() ? kPanelSizeChinese : kPanelSizeLatin);
  addChild(background);
  roost::Label* title = createLabel(util::localizedStringForKey("RoundOver"));
  if (!title) return false;
  addChild(title);
  title->setColor(kTitleColor);
  title->setScale(kTitleScale);
  title->setPosition(0, 80);
  if (!addRows() || !addButtons()) return false;
  // Needs addButtons to have run, because enableTouch uses menu_ without a check.
  enableTouch(true);
  // Follows every step that can fail, so a panel that could not be built does not ask for the
  // advertisement.
  showAd();
  return true;
}

bool GORoundOver::addRows() {
  roost::Label* scoreCaption = createLabel(util::localizedStringForKey("ScoreLabel"));
  scoreLabel_ = createLabel(util::stringWithFormat("%.0f", static_cast<double>(score_)));
  rankLabel_ = createLabel("");
  roost::Label* bestCaption = createLabel(util::localizedStringForKey("BestLabel"));
  // Starts at the old best, which gives rollBonus the number to count up from on a new best.
  bestLabel_ = GORollingNumber::create(bestBefore_, "%.0f", panelFont(), kFontSize);
  roost::Label* bonusCaption = createLabel(util::localizedStringForKey("BonusLabel"));
  bonusNumber_ = GORollingNumber::create(
      0, [](float coins) { return util::coinsText(coins); }, panelFont(), kFontSize);
  const std::initializer_list<roost::Node*> made{
      scoreCaption, scoreLabel_, rankLabel_, bestCaption, bestLabel_, bonusCaption, bonusNumber_};
  // All seven labels are checked before the first is placed, so the code below can use them freely
  // and a failure leaves no half-filled rows.
  for (roost::Node* label : made) {
    if (!label) return false;
  }
  addNode(scoreCaption, 0, 0);
  addNode(scoreLabel_, 0, 1);
  moveBy(scoreLabel_, {kValueShift, 0});
  addNode(rankLabel_, 1, 1);
  // Has to follow addNode, which sets the row's own scale: 0.75 replaces 0.875 here.
  rankLabel_->setScale(kRankScale);
  moveBy(rankLabel_, {kValueShift, 0});
  // Runs after addNode has coloured the label, because the new-best blink reads that colour as the
  // one to return to.
  updateRankUI();
  addNode(bestCaption, 2, 0);
  addNode(bestLabel_, 2, 1);
  addNode(bonusCaption, 3, 0);
  addNode(bonusNumber_, 3, 1);
  return true;
}

// Captions are anchored at their right edge and values at their left, so texts of any length grow
// away from the gap between the columns. A row or column out of range leaves the node out of the
// panel.
void GORoundOver::addNode(roost::Node* node, int row, int column) {
  if (!ROOST_CHECK(row >= 0 && (column == 0 || column == 1), kSource, "addNode")) return;
  addChild(node);
  // A node without a colour interface is still placed and scaled; it just keeps its own look.
  auto* colored = dynamic_cast<roost::ColorOpacity*>(node);
  if (column == 0) {
    node->setAnchorPoint({1, 0.5f});
    if (colored) colored->setColor(kCaptionColor);
  } else {
    node->setAnchorPoint({0, 0.5f});
    if (colored) colored->setColor(kValueColor);
  }
  node->setScale(kRowScale);
  node->setPosition(static_cast<float>(column) * kColumnWidth,
                    static_cast<float>(kTopRow - row * kRowHeight));
  // The score row is larger and sits lower, at 51 - 7.5 = 43.5; the rank row below it lands at
  // 24.12 - 3 = 21.12. Later rows keep the plain grid.
  if (row == 0) {
    node->setScale(kScoreRowScale);
    moveBy(node, {0, -7.5f});
  } else if (row == 1) {
    moveBy(node, {0, -3});
  }
}

GOButtonWithLabel* GORoundOver::createButton(const char* textKey, roost::Size size, int scene) {
  roost::Label* label = createLabel(util::localizedStringForKey(textKey));
  if (label) label->setColor(kButtonTextColor);
  return createPanelButton(kButtonColor, size, label, [this, scene](GOButton* button) {
    // Input goes off before the button's active block runs, so a second press or the back key
    // cannot start another scene change in the meantime.
    enableTouch(false);
    button->runActiveBlock([this, scene] { leaveFor(scene); });
  });
}

bool GORoundOver::addButtons() {
  homeButton_ = createButton("Menu", kHomeButtonSize, SCENE_MENU);
  playAgainButton_ = createButton("PlayAgain", kPlayAgainButtonSize, SCENE_GAME);
  if (!homeButton_ || !playAgainButton_) return false;
  menuFocus_.setFirst(playAgainButton_);
  playAgainButton_->runAction(util::pulse(kPulseDuration, 0.98f, 1.02f, -1));
  menu_ = roost::Menu::create({homeButton_, playAgainButton_});
  addChild(menu_);
  menu_->setPosition(0, -74);
  menu_->alignItemsHorizontallyWithPadding(kButtonPadding);
  return true;
}

// The panel joins the scene above its delegate first; animate then hides it and its shadow and
// starts their entrance.
void GORoundOver::pauseDelegate() {
  showOverDelegate();
  animate();
  playEffect();
}

void GORoundOver::closePanel() {
  removeWithShadow();
}

void GORoundOver::enableTouch(bool on) {
  menu_->setTouchEnabled(on);
  setKeypadEnabled(on);
}

bool GORoundOver::newBest() const {
  return score_ > static_cast<float>(bestBefore_);
}

// Asks the history afresh on each call, unlike newBest, which uses the best saved in init. Once
// the round has been counted, the answer may therefore differ from the one on the rank line.
int GORoundOver::getRank() const {
  return globals::scoreHistory()->rankScore(Score::wholePoints(score_));
}

void GORoundOver::updateRankUI() {
  if (newBest()) {
    rankLabel_->setString(util::localizedStringForKey("NewBest"));
    // The blink swings between the red and this colour, half a second each way.
    const roost::Color3B back = rankLabel_->getColor();
    rankLabel_->runAction(util::actionWithRepeat(
        roost::Sequence::create({roost::TintTo::create(kBlinkDuration, kNewBestBlink),
                                 roost::TintTo::create(kBlinkDuration, back)}),
        -1));
    return;
  }
  const int rank = getRank();
  // The history's places start at 0 and the text's at 1: rank 2 reads as 3. A negative rank has no
  // place to show and gets its own text.
  rankLabel_->setString(
      rank < 0
          ? util::localizedStringForKey("NoRank")
          : util::stringWithFormat("%s %d", util::localizedStringForKey("Rank").c_str(), rank + 1));
}

void GORoundOver::playEffect() {
  const int rank = getRank();
  // Stays in force for a rank of -1 and for ranks from 5 on, unless the round is a new best, which
  // is tested first.
  const char* effect = "ROUND_BAD";
  if (newBest()) {
    effect = "ROUND_BEST";
  } else if (rank >= 0 && rank < kGoodPlaces) {
    effect = "ROUND_GOOD";
  }
  globals::audioManager()->playEffectWithName(effect);
}

void GORoundOver::animate() {
  roost::ColorLayer* shadow = getShadow();
  shadow->setVisible(false);
  shadow->runAction(util::fadeIn(shadow, kAppearDuration));
  setVisible(false);
  // The numbers roll from the completion and not alongside, so they start counting only when the
  // panel has finished growing and fading in.
  runAction(util::actionWithCompletion(
      util::actionWithPartner(roost::EaseBackOut::create(util::scaleIn(this, kAppearDuration)),
                              util::fadeIn(this, kFadeInDuration)),
      [this] { rollBonus(); }));
}

void GORoundOver::rollBonus() {
  // A new best is this round: the best line rolls up to its score, as the
  // score line shows it, while the rank line says "New Best!".
  if (newBest()) bestLabel_->setValue(score_, kBonusDuration);
  const float coins = MONEY_FOR_SCORE(score_);
  // Without coins there is neither sound nor roll, and the bonus line keeps the zero it was made
  // with. The best line is handled above this return, so it rolls regardless.
  if (coins == 0) return;
  globals::audioManager()->playEffectWithName("BONUS");
  bonusNumber_->setValue(coins, kBonusDuration);
}

// Takes the same way out as the play again button, but at once, without running a button's active
// block first.
void GORoundOver::keyBackClicked() {
  enableTouch(false);
  leaveFor(SCENE_GAME);
}

// No member is used after closePanel, since removing the panel may release it; the scene is a
// plain argument and outlives that.
void GORoundOver::leaveFor(int scene) {
  closePanel();
  globals::gameManager()->runScene(scene);
}
