#pragma once

#include "GroupOpacity.h"
#include "ShadowedPanel.h"

class GOButton;
class GOButtonWithLabel;
class GORollingNumber;

namespace roost {
class Label;
class Menu;
}  // namespace roost

// The panel at the end of a round, in the middle of the screen over a dark
// shadow: the score, its rank among the mode's best (or a new-best mark), the
// best score so far and the coins earned, which count up. It is made before
// the round is counted, so all of it compares the round with the history as it
// was before; a sound tells how good the round was. On a new best the best line
// then counts up from the old best to this round's score, beside the bonus, so
// that "New Best!" never stands next to a lower best.
//
// It pauses the finished play layer for good: leaving it (menu, play again, or
// the back key, which plays again) removes the shadow and the panel and
// switches the scene, but never resumes the finished layer, whose clock would
// otherwise end the round a second time while the scene fades.
class GORoundOver : public ShadowedPanel, public GroupOpacity {
 public:
  static constexpr const char* kSource = "Classes/GORoundOver";
  static constexpr roost::Color4B kShadowColor{0, 0, 0, 76};
  static constexpr int kFontSize = 24;
  static constexpr float kFadeInDuration = 0.3f;
  static constexpr float kBonusDuration = 0.5f;

  static GORoundOver* create(float score);
  ~GORoundOver() override;

  // The delegate paused (and saved); shadow and panel above it; the animation
  // and the sound.
  void pauseDelegate() override;
  // The shadow and the panel removed (with clean-up); the delegate stays paused.
  void closePanel();
  // The buttons' menu and the back key together.
  void enableTouch(bool on);

  // Above the best score before this round (equal is not a new best). The
  // round is counted while the panel grows in, so the best is taken when the
  // panel is made: the rolls that follow still know the round as a new best.
  bool newBest() const;
  // The place of the score, truncated to whole points, in the history: 0 is the
  // best place, -1 a score of 0.
  int getRank() const;
  void updateRankUI();
  void playEffect();
  void animate();

  void keyBackClicked() override;

  float getScore() const { return score_; }
  roost::Label* getScoreLabel() const { return scoreLabel_; }
  roost::Label* getRankLabel() const { return rankLabel_; }
  GORollingNumber* getBestLabel() const { return bestLabel_; }
  GORollingNumber* getBonusNumber() const { return bonusNumber_; }
  roost::Menu* getMenu() const { return menu_; }
  GOButtonWithLabel* getHomeButton() const { return homeButton_; }
  GOButtonWithLabel* getPlayAgainButton() const { return playAgainButton_; }

 protected:
  GORoundOver() = default;
  bool init(float score);
  const char* sourceFile() const override { return kSource; }

 private:
  // A label of the panel's font and size.
  static roost::Label* createLabel(const std::string& text);
  // Places a label of the rows: column 0 a caption ending at x = 0, column 1 a
  // value starting at x = 24.
  void addNode(roost::Node* node, int row, int column);
  bool addRows();
  bool addButtons();
  GOButtonWithLabel* createButton(const char* textKey, roost::Size size, int scene);
  // The bonus counts up from 0.0 to the coins the score earns; on a new best
  // the best line counts up to the score alongside.
  void rollBonus();
  // Input off, the panel gone, then the scene of the kind.
  void leaveFor(int scene);

  float score_ = 0;
  int bestBefore_ = 0;                  // the mode's best score when the panel was made
  roost::Label* scoreLabel_ = nullptr;  // children
  roost::Label* rankLabel_ = nullptr;
  GORollingNumber* bestLabel_ = nullptr;
  GORollingNumber* bonusNumber_ = nullptr;
  roost::Menu* menu_ = nullptr;              // a child
  GOButtonWithLabel* homeButton_ = nullptr;  // in the menu
  GOButtonWithLabel* playAgainButton_ = nullptr;
};
