/*
 * Checks how a menu turns touches into presses and how it lines up its items. Items write "<name>
 * pressed" into the journal that the touch watchers also use, so one list shows both who saw a
 * touch and in what order. The menu's origin is at the screen centre, so an item at (x, y) in the
 * menu appears at (400 + x, 240 + y) until the menu is moved. A touch selects an item on landing,
 * may change the selection as it moves, and presses on release. Alignment tests read the item
 * positions directly, and the last one also taps the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace roost {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MenuTest : public testing::UiTest {
 protected:
  // An item of this size at `position` in the menu, noting its presses.
  MenuItem* item(const std::string& name, Size size, Vec2 position = {}) {
    // The name is captured by value, because the callback runs long after this call has returned.
    MenuItem* made =
        MenuItem::create([this, name](MenuItem*) { journal.push_back(name + " pressed"); });
    made->setContentSize(size);
    made->setPosition(position);
    return made;
  }

  // A menu in the running scene (at the centre of the screen, (400, 240)).
  Menu* menuWith(const std::vector<MenuItem*>& items) {
    Menu* menu = Menu::create(items);
    scene->addChild(menu);
    return menu;
  }
};

TEST_F(MenuTest, StartsAtTheCentreAsAFullScreenLayerAndTakesTouchesAtMenuPriority) {
  Menu* menu = menuWith({});
  EXPECT_EQ(menu->getPosition(), Vec2(400, 240));
  EXPECT_EQ(menu->getContentSize(), Size(800, 480));
  // The position therefore places the menu's origin, not a corner found from the 800 × 480 size,
  // and an item left at (0, 0) shows at the screen centre.
  EXPECT_TRUE(menu->isIgnoreAnchorPointForPosition());
  TargetedTouchHandler* handler = dispatcher().findTargetedHandler(menu);
  ASSERT_NE(handler, nullptr) << "a running menu is registered";
  EXPECT_EQ(handler->getPriority(), kMenuTouchPriority);
  EXPECT_TRUE(handler->isSwallowing());
  menu->removeFromParent();
  EXPECT_EQ(dispatcher().findTargetedHandler(menu), nullptr) << "and unregistered when it leaves";
}

TEST_F(MenuTest, ATapSelectsTheItemAndTheEndActivatesIt) {
  MenuItem* play = item("play", {100, 40});
  Menu* menu = menuWith({play});
  // The item covers x 350..450 and y 220..260, so this point is inside it but off its centre.
  host.touchDown(1, {420, 250});
  EXPECT_TRUE(play->isSelected());
  EXPECT_EQ(menu->getSelectedItem(), play);
  EXPECT_THAT(journal, IsEmpty()) << "nothing fires before the finger lifts";
  host.touchUp(1, {420, 250});
  EXPECT_THAT(journal, ElementsAre("play pressed"));
  EXPECT_FALSE(play->isSelected());
  EXPECT_EQ(menu->getSelectedItem(), nullptr);
}

// One finger's path: where it lands, where it goes, and where it lifts or is cancelled. `pressed`
// is the exact journal expected afterwards, empty when nothing may fire.
struct Gesture {
  const char* name;
  Vec2 down;
  std::vector<Vec2> moves;
  Vec2 up;
  bool cancelled;
  std::vector<std::string> pressed;
};

// Two items side by side: "left" covers x 250..350 and "right" 450..550, both
// y 220..260 on screen.
TEST_F(MenuTest, OnlyAGestureThatEndsOnAnItemPressesIt) {
  // The point (350, 260) is the left item's corner, so the edges count as inside. The final case
  // lands between the items and ends on one, yet presses nothing: a touch the menu did not claim
  // at the start cannot join later.
  const std::vector<Gesture> gestures = {
      {"tap on the left item", {300, 240}, {}, {300, 240}, false, {"left pressed"}},
      {"tap on the item's edge", {350, 260}, {}, {350, 260}, false, {"left pressed"}},
      {"moves off and ends between the items", {300, 240}, {{400, 240}}, {400, 240}, false, {}},
      {"moves off and back again",
       {300, 240},
       {{400, 300}, {310, 230}},
       {310, 230},
       false,
       {"left pressed"}},
      {"slides onto the other item",
       {300, 240},
       {{500, 240}},
       {500, 240},
       false,
       {"right pressed"}},
      {"cancelled on the item", {300, 240}, {}, {300, 240}, true, {}},
      {"lands between the items", {400, 240}, {{300, 240}}, {300, 240}, false, {}},
  };
  // Each gesture gets its own menu, removed at the end, so no selection or item carries over into
  // the next one.
  for (const Gesture& gesture : gestures) {
    SCOPED_TRACE(gesture.name);
    journal.clear();
    MenuItem* left = item("left", {100, 40}, {-100, 0});
    MenuItem* right = item("right", {100, 40}, {100, 0});
    Menu* menu = menuWith({left, right});
    host.touchDown(1, gesture.down);
    for (Vec2 point : gesture.moves) host.touchMove(1, point);
    if (gesture.cancelled) {
      host.touchCancel(1, gesture.up);
    } else {
      host.touchUp(1, gesture.up);
    }
    EXPECT_EQ(journal, gesture.pressed);
    // Whatever the outcome, neither item may stay selected once the finger is gone.
    EXPECT_FALSE(left->isSelected());
    EXPECT_FALSE(right->isSelected());
    menu->removeFromParent();
  }
}

TEST_F(MenuTest, ItemsThatCannotBePressedLetTheTouchGoOn) {
  struct Case {
    const char* name;
    // The function gets the menu, the item and the panel above them, so a case can switch off one
    // level and leave the others usable.
    std::function<void(Menu*, MenuItem*, Node*)> spoil;
  };
  const std::vector<Case> cases = {
      {"disabled item", [](Menu*, MenuItem* item, Node*) { item->setEnabled(false); }},
      {"hidden item", [](Menu*, MenuItem* item, Node*) { item->setVisible(false); }},
      {"hidden menu", [](Menu* menu, MenuItem*, Node*) { menu->setVisible(false); }},
      {"hidden panel above the menu",
       [](Menu*, MenuItem*, Node* panel) { panel->setVisible(false); }},
      {"disabled menu", [](Menu* menu, MenuItem*, Node*) { menu->setEnabled(false); }},
  };
  // Claims the touches the menu lets through. Had the menu taken one, the journal would hold "play
  // pressed" or nothing at all.
  watch("behind", 0, true).claims = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Node* panel = Node::create();
    scene->addChild(panel);
    MenuItem* play = item("play", {100, 40});
    Menu* menu = Menu::create({play});
    panel->addChild(menu);
    c.spoil(menu, play, panel);
    tap({400, 240});
    EXPECT_THAT(journal, ElementsAre("behind began", "behind ended"));
    EXPECT_FALSE(play->isSelected());
    panel->removeFromParent();
  }
}

TEST_F(MenuTest, TakesTouchesAfterPriorityMinus129AndBeforePriorityZero) {
  Menu* menu = menuWith({item("play", {100, 40})});
  MenuItem* seenSelected = nullptr;
  // One lower than the menu's priority, so this handler is asked first. It leaves `claims` false,
  // which lets the touch travel on to the menu.
  watch("early", kMenuTouchPriority - 1).onBegan = [&] { seenSelected = menu->getSelectedItem(); };
  watch("late", 0);
  tap({400, 240});
  EXPECT_THAT(journal, ElementsAre("early began", "play pressed"))
      << "the menu swallows a touch on its item";
  // The null says something only because the journal above proves that the early handler ran.
  EXPECT_EQ(seenSelected, nullptr) << "the earlier handler ran before the menu selected";

  journal.clear();
  // No item is at (100, 100), so both watchers are asked. Neither claims the touch, so neither
  // hears it end.
  tap({100, 100});
  EXPECT_THAT(journal, ElementsAre("early began", "late began"))
      << "a touch beside the items goes on";
}

TEST_F(MenuTest, ASecondFingerIsRefusedWhileOneIsDown) {
  MenuItem* left = item("left", {100, 40}, {-100, 0});
  MenuItem* right = item("right", {100, 40}, {100, 0});
  Menu* menu = menuWith({left, right});
  host.touchDown(1, {300, 240});
  // The second finger lands squarely on the right item, so it is refused because of the first
  // finger and not for missing.
  host.touchDown(2, {500, 240});
  EXPECT_EQ(menu->getSelectedItem(), left);
  // The refused finger lifts first and must neither press its item nor end the first finger's
  // touch.
  host.touchUp(2, {500, 240});
  host.touchUp(1, {300, 240});
  EXPECT_THAT(journal, ElementsAre("left pressed"));
}

TEST_F(MenuTest, TheTopmostOfOverlappingItemsIsPressed) {
  MenuItem* below = item("below", {100, 40});
  MenuItem* above = item("above", {100, 40}, {20, 0});
  Menu* menu = menuWith({below});
  // The items cover x 350..450 and 370..470, so the tap at 400 hits both. The higher order of 1
  // decides.
  menu->addChild(above, 1);
  tap({400, 240});
  EXPECT_THAT(journal, ElementsAre("above pressed"));
}

TEST_F(MenuTest, AnItemMayTearDownItsMenuWhenPressed) {
  // The menu starts empty because the item's callback needs the menu to exist before the item is
  // made.
  Menu* menu = menuWith({});
  MenuItem* close = MenuItem::create([&](MenuItem*) {
    menu->removeFromParent();
    journal.push_back("closed");
  });
  close->setContentSize({100, 40});
  menu->addChild(close);
  // Without this the pool would still hold the menu, and removing it in the callback would not
  // drop the last outside reference. The press has to survive losing it halfway through.
  drainPool();  // only the scene keeps the menu now
  tap({400, 240});
  EXPECT_THAT(journal, ElementsAre("closed"));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, LeavingTheSceneMidTouchUnselectsTheItem) {
  MenuItem* play = item("play", {100, 40});
  Menu* menu = menuWith({play});
  host.touchDown(1, {400, 240});
  // Leaving the scene also unregisters the menu, so the release below finds no one to press for.
  menu->removeFromParent();
  EXPECT_FALSE(play->isSelected());
  host.touchUp(1, {400, 240});
  EXPECT_THAT(journal, IsEmpty());
}

// Sizes, scales and expected positions run in parallel, one entry per item. Positions are item
// centres in the menu's space.
struct Alignment {
  const char* name;
  bool vertical;
  float padding;
  std::vector<Size> sizes;
  std::vector<float> scales;
  std::vector<Vec2> positions;
};

TEST_F(MenuTest, AlignmentCentresTheRowOrColumnOnTheOrigin) {
  // The first column is 40 + 20 + 60 + 2 * 10 = 140 high, so it starts at y 70 and runs down:
  // centres at 50, 10 and -40. Scaled sizes count: in the row with a scaled item, 50 * 2 + 50 =
  // 150 starts at x -75, and the centres are -25 and 50.
  const std::vector<Alignment> cases = {
      {"column", true, 10, {{80, 40}, {80, 20}, {80, 60}}, {1, 1, 1}, {{0, 50}, {0, 10}, {0, -40}}},
      {"column, no padding", true, 0, {{80, 40}, {80, 40}}, {1, 1}, {{0, 20}, {0, -20}}},
      {"row", false, 20, {{100, 40}, {50, 40}}, {1, 1}, {{-35, 0}, {60, 0}}},
      {"row with a scaled item", false, 0, {{50, 40}, {50, 40}}, {2, 1}, {{-25, 0}, {50, 0}}},
      {"a single item", false, 15, {{60, 30}}, {1}, {{0, 0}}},
  };
  for (const Alignment& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<MenuItem*> items;
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      // Starts the items well off both axes, so the zeros expected across the row or column show
      // that alignment sets both coordinates.
      items.push_back(item("item", c.sizes[i], {123, 45}));
      // The scale has to be set before aligning, as the alignment works from the scaled size.
      items.back()->setScale(c.scales[i]);
    }
    Menu* menu = Menu::create(items);
    if (c.vertical) {
      menu->alignItemsVerticallyWithPadding(c.padding);
    } else {
      menu->alignItemsHorizontallyWithPadding(c.padding);
    }
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_FLOAT_EQ(items[i]->getPosition().x, c.positions[i].x) << "item " << i;
      EXPECT_FLOAT_EQ(items[i]->getPosition().y, c.positions[i].y) << "item " << i;
    }
  }
}

TEST_F(MenuTest, AnAlignedColumnIsPressedWhereItIsShown) {
  MenuItem* yes = item("yes", {170, 40});
  MenuItem* no = item("no", {170, 40});
  Menu* menu = menuWith({yes, no});
  // Moving the menu before aligning carries the items along: 40 + 15 + 40 = 95 reaches 47.5 above
  // and below y 200.
  menu->setPosition(400, 200);
  menu->alignItemsVerticallyWithPadding(15);
  // yes spans y 207.5..247.5 on screen, no 152.5..192.5.
  tap({400, 180});
  tap({480, 240});
  // Falls into the padding between the items, so it adds nothing to the journal.
  tap({400, 200});
  EXPECT_THAT(journal, ElementsAre("no pressed", "yes pressed"));
}

}  // namespace
}  // namespace roost
