#pragma once

#include <string>

#include "GOButton.h"
#include "GameMode.h"
#include "Pausable.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuFocus.h"

class GOButtonWithLabel;

namespace roost {
class Label;
class Menu;
}  // namespace roost

// The main menu: the title, a turning wheel of birds holding the store button,
// a nest of eggs that opens the credits, a column of wide buttons (the game
// mode, which cycles through the three modes, with a line beside it naming
// the mode's rule; play; resume, usable only while
// the current mode has a saved round; and, on a reviewed channel, the host's
// offers wall), and small buttons for the best scores, the settings and the
// tutorial. The back key asks whether to quit; S opens the best scores.
//
// Every button switches the menu's input off and acts after its pulse. The
// dialogs (and the store) pause the menu while they show and resume it when
// they close, which switches its input back on.
class MenuLayer : public roost::Layer, public Pausable {
 public:
  static constexpr const char* kBackgroundPicture = "Images/menu-background.png";
  static constexpr const char* kSheet = "Sheets/menu-scene.plist";
  static constexpr const char* kButtonSound = "MENU_BUTTON";
  static constexpr int kFontSize = 26;

  static MenuLayer* create();
  // Starts reading the menu's pictures into the caches before there is
  // anything to draw them with, so that the first frame need not wait for them.
  static void prefetchPictures();

  // Input off; the dialogs and the store call it.
  void pause() override { enableTouch(false); }
  // Input on again.
  void resume() override { enableTouch(true); }
  void keyBackClicked() override;
  // Tab, Shift+Tab and the arrows move the focus over the buttons; Enter and
  // Space press the one in focus. S opens the best scores and F1 (help) the
  // tutorial, as their buttons do.
  void keyPressed(const roost::KeyEvent& key) override;
  const roost::MenuFocus& getMenuFocus() const { return menuFocus_; }

  // Both menus, the eggs, the store button and the back key together.
  void enableTouch(bool on);
  // The label names the current mode, the line beside it its rule; the
  // button takes touches again.
  void updateModeButtonUI(GOButtonWithLabel* button);
  // The text key of the mode's name.
  static const char* modeTextKey(GameMode mode);
  // Usable exactly while the current mode has a saved round.
  void updateResumeButtonUI(GOButtonWithLabel* button);

  roost::Menu* getMainMenu() const { return mainMenu_; }
  roost::Menu* getButtonsMenu() const { return buttonsMenu_; }
  GOButtonWithLabel* getModeButton() const { return modeButton_; }
  roost::Label* getModeRuleLabel() const { return modeRuleLabel_; }
  GOButtonWithLabel* getPlayButton() const { return playButton_; }
  GOButtonWithLabel* getResumeButton() const { return resumeButton_; }
  GOButtonWithLabel* getEarnButton() const { return earnButton_; }
  GOButton* getSettingsButton() const { return settingsButton_; }
  GOButton* getTutorialButton() const { return tutorialButton_; }
  GOButton* getScoresButton() const { return scoresButton_; }
  GOButton* getEggsButton() const { return eggsButton_; }
  GOButton* getStoreButton() const { return storeButton_; }

 protected:
  MenuLayer() = default;
  bool init();

 private:
  void addTitle();
  bool addWheel();
  bool addEggs();
  bool addMainMenu();
  bool addSmallButtons();
  bool addModeRule();
  // A wide button of the column with `text`, sounding kButtonSound.
  GOButtonWithLabel* createWideButton(const std::string& text, void (MenuLayer::*action)());
  // Input off, then `action` after the button's pulse.
  GOButton::Selector pressThen(void (MenuLayer::*action)());

  void nextMode();
  void play();
  void resumeRound();
  void earnCoins();
  void openSettings();
  void openTutorial();
  void openCredits();
  void openStore();
  void openScores();

  roost::Menu* mainMenu_ = nullptr;  // children, kept by the tree
  GOButtonWithLabel* resumeButton_ = nullptr;
  roost::Menu* buttonsMenu_ = nullptr;
  GOButton* eggsButton_ = nullptr;
  GOButton* storeButton_ = nullptr;
  GOButtonWithLabel* modeButton_ = nullptr;
  roost::Label* modeRuleLabel_ = nullptr;
  GOButtonWithLabel* playButton_ = nullptr;
  GOButtonWithLabel* earnButton_ = nullptr;
  GOButton* settingsButton_ = nullptr;
  GOButton* tutorialButton_ = nullptr;
  GOButton* scoresButton_ = nullptr;
  roost::MenuFocus menuFocus_{this};
};
