/*
 * Drives a MenuFocus with key events over a small screen of four buttons and checks which button
 * has the focus, what gets pressed and where the ring is. Keys go in through press, whose result
 * tells whether the key was used; the names map turns the focused item back into a word, and
 * pressed items write to the journal. The first Tab, Enter or arrow only brings the focus up, so
 * tests that need a press or a step send one key beforehand.
 */
#include "engine/widgets/MenuFocus.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyEvent.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/UiFixture.h"
#include "engine/widgets/FocusFrame.h"

namespace roost {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen of buttons in two menus, as the game's screens are made: a column
// in the middle (play, resume) and a row at the bottom (settings, help), all
// under one layer, the focus's root.
class MenuFocusTest : public testing::UiTest {
 protected:
  // With y running up, play stands above resume and the row lies 180 below resume, its buttons 300
  // to either side. The tests on arrows and reading order rest on these positions.
  void SetUp() override {
    UiTest::SetUp();
    root = Layer::create();
    scene->addChild(root);
    play = item("play", {0, 40});
    resume = item("resume", {0, -20});
    column = Menu::create({play, resume});
    root->addChild(column);
    settings = item("settings", {-300, -200});
    help = item("help", {300, -200});
    row = Menu::create({settings, help});
    root->addChild(row);
    focus = std::make_unique<MenuFocus>(root);
  }
  void TearDown() override {
    // Dropped while the root it was built on is still in the scene, before the base class tears
    // down.
    focus.reset();
    UiTest::TearDown();
  }

  MenuItem* item(const std::string& name, Vec2 position) {
    // The callback runs after this call has returned, so it holds its own copy of the name.
    MenuItem* made =
        MenuItem::create([this, name](MenuItem*) { journal.push_back(name + " pressed"); });
    made->setContentSize({120, 40});
    made->setAnchorPoint({0.5f, 0.5f});
    made->setPosition(position);
    // focused and pressable look items up with at, which throws for one missing here.
    names[made] = name;
    return made;
  }

  bool press(KeyCode code, bool shift = false) {
    return focus->handleKey(KeyEvent::of(code, shift));
  }
  std::string focused() const {
    return focus->getFocused() ? names.at(focus->getFocused()) : "nothing";
  }
  std::vector<std::string> pressable() const {
    std::vector<std::string> found;
    for (MenuItem* each : focus->pressableItems()) found.push_back(names.at(each));
    return found;
  }

  Layer* root = nullptr;
  Menu* column = nullptr;
  Menu* row = nullptr;
  MenuItem* play = nullptr;
  MenuItem* resume = nullptr;
  MenuItem* settings = nullptr;
  MenuItem* help = nullptr;
  std::map<const MenuItem*, std::string> names;
  std::unique_ptr<MenuFocus> focus;
};

TEST_F(MenuFocusTest, TabStepsThroughTheButtonsInReadingOrderRoundAndRound) {
  EXPECT_THAT(pressable(), ElementsAre("play", "resume", "settings", "help"));
  std::vector<std::string> visited;
  // Five steps over four buttons, so the last one shows the way round from help to play.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(press(KeyCode::Tab));
    visited.push_back(focused());
  }
  EXPECT_THAT(visited, ElementsAre("play", "resume", "settings", "help", "play"));
  press(KeyCode::Tab, true);
  EXPECT_EQ(focused(), "help") << "Shift+Tab goes back, round the end";
  press(KeyCode::Tab, true);
  EXPECT_EQ(focused(), "settings");
}

TEST_F(MenuFocusTest, TheFirstKeyOnlyShowsTheFocusOnTheScreensFirstButton) {
  EXPECT_EQ(focus->getFrame(), nullptr) << "no ring before a key";
  focus->setFirst(resume);
  EXPECT_TRUE(press(KeyCode::Enter));
  EXPECT_EQ(focused(), "resume");
  EXPECT_THAT(journal, IsEmpty()) << "the first Enter presses nothing";
  FocusFrame* ring = focus->getFrame();
  ASSERT_NE(ring, nullptr);
  EXPECT_EQ(ring->getParent(), root);
  EXPECT_EQ(ring->getZOrder(), MenuFocus::kFrameZOrder);
  EXPECT_EQ(ring->getFollowed(), resume);
  press(KeyCode::Enter);
  EXPECT_THAT(journal, ElementsAre("resume pressed"));
}

TEST_F(MenuFocusTest, AFirstButtonThatCannotBePressedGivesWayToTheReadingOrder) {
  focus->setFirst(resume);
  resume->setEnabled(false);
  // Down would have stepped on from play if the first key moved the focus; here it only shows it.
  press(KeyCode::Down);
  EXPECT_EQ(focused(), "play");
}

TEST_F(MenuFocusTest, OnlyWhatATapCouldPressTakesTheFocus) {
  resume->setEnabled(false);
  EXPECT_THAT(pressable(), ElementsAre("play", "settings", "help"));
  // Each cause is undone before the next, so one flag at a time takes the row out; resume stays
  // disabled throughout.
  row->setTouchEnabled(false);
  EXPECT_THAT(pressable(), ElementsAre("play")) << "a menu that takes no touches";
  row->setTouchEnabled(true);
  row->setVisible(false);
  EXPECT_THAT(pressable(), ElementsAre("play")) << "a hidden menu";
  row->setVisible(true);
  root->setVisible(false);
  EXPECT_THAT(pressable(), IsEmpty()) << "a hidden screen";
  EXPECT_FALSE(press(KeyCode::Tab)) << "nothing to focus: the key is not used";
  root->setVisible(true);
  row->removeFromParent();
  EXPECT_THAT(pressable(), ElementsAre("play")) << "a menu that left";
}

TEST_F(MenuFocusTest, ArrowsGoToTheNearestButtonInTheirDirection) {
  press(KeyCode::Tab);
  ASSERT_EQ(focused(), "play");
  press(KeyCode::Up);
  EXPECT_EQ(focused(), "play") << "nothing above: the focus stays";
  press(KeyCode::Down);
  EXPECT_EQ(focused(), "resume");
  press(KeyCode::Down);
  // Both lie 300 across and 180 down from resume at (0, -20), so the reading order decides for
  // settings.
  EXPECT_EQ(focused(), "settings") << "of the two below, equally near, the first";
  press(KeyCode::Right);
  EXPECT_EQ(focused(), "help");
  press(KeyCode::Up);
  // From help at (300, -200), resume is 180 up and play 240 up, both 300 across, so resume is
  // nearer.
  EXPECT_EQ(focused(), "resume");
  press(KeyCode::Left);
  EXPECT_EQ(focused(), "settings");
}

TEST_F(MenuFocusTest, EnterAndSpacePressTheButtonInFocusAsATapWould) {
  press(KeyCode::Tab);
  EXPECT_TRUE(press(KeyCode::Enter));
  press(KeyCode::Tab);
  EXPECT_TRUE(press(KeyCode::Space));
  EXPECT_THAT(journal, ElementsAre("play pressed", "resume pressed"));

  // A button blocked while its press runs is not pressed again; the next
  // step goes on from where it stands.
  resume->setEnabled(false);
  EXPECT_FALSE(press(KeyCode::Enter));
  EXPECT_THAT(journal, ElementsAre("play pressed", "resume pressed"));
  // The step starts from resume's place though it is disabled: play is 60 away, settings about
  // 350. Plain reading order would have given settings.
  press(KeyCode::Tab);
  EXPECT_EQ(focused(), "play") << "the nearest to the blocked one";
}

TEST_F(MenuFocusTest, TheRingShowsOnlyWhileItsButtonCouldBePressed) {
  press(KeyCode::Tab);
  press(KeyCode::Tab, true);
  ASSERT_EQ(focused(), "help");
  FocusFrame* ring = focus->getFrame();
  EXPECT_TRUE(ring->isShown());
  row->setTouchEnabled(false);  // the screen paused under a dialog
  // No key comes between the switch and the question, so the ring has to go by the menu's present
  // state.
  EXPECT_FALSE(ring->isShown());
  row->setTouchEnabled(true);
  EXPECT_TRUE(ring->isShown());
  help->setEnabled(false);  // the button's own press running
  EXPECT_FALSE(ring->isShown());
}

TEST_F(MenuFocusTest, OtherKeysAreLeftToTheOwner) {
  // As first keys these neither count as used nor bring up the focus, unlike Tab, Enter or an
  // arrow.
  EXPECT_FALSE(focus->handleKey(KeyEvent::typed('p')));
  EXPECT_FALSE(press(KeyCode::Backspace));
  EXPECT_EQ(focus->getFocused(), nullptr);
}

TEST_F(MenuFocusTest, TheRingFollowsTheButtonAsItMoves) {
  press(KeyCode::Tab);
  Rect before;
  ASSERT_TRUE(focus->getFrame()->surroundedRect(&before));
  // The item's box on screen, (400 ± 60, 280 ± 20), and the margin.
  EXPECT_FLOAT_EQ(before.minX(), 340 - FocusFrame::kMargin);
  EXPECT_FLOAT_EQ(before.maxY(), 300 + FocusFrame::kMargin);
  // The menu moves and the item's own position stays, so the ring has to follow the place on
  // screen and not the item's local position.
  column->setPosition(column->getPosition() + Vec2(10, -30));
  Rect after;
  ASSERT_TRUE(focus->getFrame()->surroundedRect(&after));
  EXPECT_FLOAT_EQ(after.minX(), before.minX() + 10);
  EXPECT_FLOAT_EQ(after.minY(), before.minY() - 30);
  column->removeFromParent();
  EXPECT_FALSE(focus->getFrame()->surroundedRect(&after)) << "no ring for a button gone";
}

}  // namespace
}  // namespace roost
