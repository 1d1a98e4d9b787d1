/*
 * Checks how a menu item built from up to three images lays them out, picks the one to show, and
 * passes colour and opacity on to them. The images become children of the item, and the normal one
 * gives it its size. State changes go through the item, and the tests read the result back from
 * the image nodes. Refused images are seen as a null result or an unchanged image.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/FadeActions.h"
#include "engine/node/ColorNode.h"
#include "engine/ui/MenuItemSprite.h"
#include "support/RunningRootTest.h"

namespace roost {
namespace {

class MenuItemSpriteTest : public testing::RunningRootTest {
 protected:
  static ColorNode* image(float width, float height) {
    ColorNode* node = ColorNode::create();
    node->setContentSize({width, height});
    node->setAnchorPoint({0.5f, 0.5f});  // as a sprite has it
    // An arbitrary place that is not the origin. Together with the centre anchor it lets the
    // layout test prove that the item resets both.
    node->setPosition(7, 9);
    return node;
  }
};

TEST_F(MenuItemSpriteTest, TheImagesCoverTheItemWhoseSizeIsTheNormalImages) {
  ColorNode* normal = image(120, 50);
  MenuItemSprite* item = MenuItemSprite::create(normal, image(10, 10), image(20, 20));
  ASSERT_NE(item, nullptr);
  // The size comes from the 120 × 50 normal image, not from the smaller other two.
  EXPECT_EQ(item->getContentSize(), Size(120, 50));
  EXPECT_EQ(item->getAnchorPoint(), Vec2(0.5f, 0.5f));
  for (Node* shown : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
    EXPECT_EQ(shown->getParent(), item);
    EXPECT_EQ(shown->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(shown->getPosition(), Vec2(0, 0));
  }
  item->setPosition(200, 100);
  // The item is anchored at its centre, so the rect starts at 200 - 60 = 140 and 100 - 25 = 75.
  EXPECT_EQ(item->rect(), Rect(140, 75, 120, 50));
}

TEST_F(MenuItemSpriteTest, ShowsOneImageForEachState) {
  struct Case {
    const char* name;
    bool withSelected;
    bool withDisabled;
    bool enabled;
    bool selected;
    const char* shown;
  };
  // Disabled outranks selected, and a state without an image of its own falls back to the normal
  // image.
  const std::vector<Case> cases = {
      {"normal", true, true, true, false, "normal"},
      {"selected", true, true, true, true, "selected"},
      {"disabled", true, true, false, false, "disabled"},
      {"disabled while selected", true, true, false, true, "disabled"},
      {"selected without a selected image", false, true, true, true, "normal"},
      {"disabled without a disabled image", true, false, false, false, "normal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* normal = image(10, 10);
    Node* selected = c.withSelected ? image(10, 10) : nullptr;
    Node* disabled = c.withDisabled ? image(10, 10) : nullptr;
    MenuItemSprite* item = MenuItemSprite::create(normal, selected, disabled);
    // Selecting comes before disabling, so the "disabled while selected" case disables an item
    // that is already selected.
    if (c.selected) item->selected();
    item->setEnabled(c.enabled);
    const std::vector<std::pair<std::string, Node*>> images = {
        {"normal", normal}, {"selected", selected}, {"disabled", disabled}};
    for (const auto& [name, node] : images) {
      // Images the case leaves out are null and have nothing to check.
      if (node) {
        EXPECT_EQ(node->isVisible(), name == c.shown) << name;
      }
    }
  }
}

TEST_F(MenuItemSpriteTest, ColourAndOpacityReachEveryImageThatHasThem) {
  ColorNode* normal = image(10, 10);
  ColorNode* selected = image(10, 10);
  // A bare node stands for an image without colour or opacity, and the item has to cope with it
  // among the others.
  Node* plain = Node::create();
  MenuItemSprite* item = MenuItemSprite::create(normal, selected, plain);
  item->setColor({126, 126, 126});
  EXPECT_EQ(normal->getColor(), Color3B({126, 126, 126}));
  EXPECT_EQ(selected->getColor(), Color3B({126, 126, 126}));
  EXPECT_EQ(item->getColor(), Color3B({126, 126, 126}));

  // The action runs on the item, which has to be under the running root for the frames to drive
  // it.
  root->addChild(item);
  item->runAction(FadeTo::create(0.5f, 0));
  // These 30 frames have to cover the whole half second of the fade.
  frames.step(30);
  EXPECT_EQ(item->getOpacity(), 0) << "a fade of the item";
  EXPECT_EQ(normal->getOpacity(), 0) << "fades the images";
  EXPECT_EQ(selected->getOpacity(), 0);
}

TEST_F(MenuItemSpriteTest, ReplacingAnImageSwapsTheChild) {
  ColorNode* first = image(10, 10);
  MenuItemSprite* item = MenuItemSprite::create(first, nullptr);
  ColorNode* second = image(30, 40);
  // The item must let go of the old image and take the new one's size. The count of 1 shows that
  // the old child did not stay behind.
  item->setNormalImage(second);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(item->getNormalImage(), second);
  EXPECT_EQ(item->getContentSize(), Size(30, 40));
  EXPECT_EQ(item->getChildrenCount(), 1u);
}

TEST_F(MenuItemSpriteTest, BadImagesAreRefusedWithALogLine) {
  EXPECT_EQ(MenuItemSprite::create(nullptr, image(10, 10)), nullptr);
  EXPECT_TRUE(reports.logged("MenuItemSprite: no normal image"));

  ColorNode* normal = image(10, 10);
  MenuItemSprite* item = MenuItemSprite::create(normal, nullptr);
  // The node is already the item's normal image, and one node cannot have two places in the item.
  item->setSelectedImage(normal);
  EXPECT_EQ(item->getSelectedImage(), nullptr) << "an image already in use is refused";
  // Passing null does not clear the normal image: the item needs one for its size, so the old one
  // stays.
  item->setNormalImage(nullptr);
  EXPECT_EQ(item->getNormalImage(), normal);
}

TEST_F(MenuItemSpriteTest, ActivatingADisabledItemDoesNothing) {
  int presses = 0;
  MenuItemSprite* item =
      MenuItemSprite::create(image(10, 10), nullptr, [&](MenuItem*) { ++presses; });
  // This press counts, so the final 1 shows both that the callback works and that the second call
  // was blocked.
  item->activate();
  item->setEnabled(false);
  item->activate();
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace roost
