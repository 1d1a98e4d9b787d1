/*
 * Covers a button that carries a label on top of its picture: where the label sits, how it is
 * replaced, and how its colour follows the enabled state. Disabling stores the label's colour in a
 * backup and paints the label in the disabled colour; enabling paints the backup back. Most tests
 * need no menu or frames, because these changes show as soon as the setter returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonsFixture.h"
#include "GOButtonWithLabel.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

namespace {

using roost::Color3B;
using roost::Label;
using roost::Vec2;

constexpr const char* kFrame = "button-pause.png";
constexpr Color3B kRed{255, 0, 0};
// The disabled colour a new button starts with, as the first test checks.
constexpr Color3B kGrey{126, 126, 126};

class GOButtonWithLabelTest : public buttons_test::ButtonsTest {
 protected:
  static Label* textLabel(const std::string& text = "Menu") {
    return Label::create(text, "Fonts/Unkempt.ttf", 26);
  }
  // Half the size of the normal image, in the button's own coordinates, so it does not depend on
  // where the button stands.
  static Vec2 centreOf(const GOButton* button) {
    const roost::Size size = button->getNormalImage()->getContentSize();
    return {size.width / 2, size.height / 2};
  }
};

TEST_F(GOButtonWithLabelTest, TheLabelSitsAtTheCentreOfThePictureAndIsReplacedCleanly) {
  Label* first = textLabel();
  GOButtonWithLabel* button = GOButtonWithLabel::create(kFrame, first, {});
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getLabel(), first);
  EXPECT_EQ(first->getParent(), button);
  EXPECT_EQ(first->getPosition(), centreOf(button));
  EXPECT_EQ(button->getColorBackup(), (Color3B{255, 255, 255}));
  EXPECT_EQ(button->getDisabledColor(), kGrey);

  button->setPosition(300, 50);
  EXPECT_EQ(button->getPosition(), Vec2(300, 50));
  EXPECT_EQ(first->getPosition(), centreOf(button)) << "in the button's own space";

  // Setting the current label again must not leave it detached from the button.
  button->setLabel(first);
  EXPECT_EQ(first->getParent(), button) << "the same label stays";

  // Any node can serve as the label; here a sprite takes the place of the text.
  roost::Sprite* picture = roost::Sprite::createWithSpriteFrameName("go.png");
  ASSERT_NE(picture, nullptr);
  button->setLabel(picture);
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(picture->getParent(), button);
  EXPECT_EQ(picture->getPosition(), centreOf(button));
  EXPECT_EQ(button->getChildrenCount(), 4u) << "three images and one label";
}

TEST_F(GOButtonWithLabelTest, DisablingGreysTheLabelAndEnablingGivesItsColourBack) {
  Label* label = textLabel();
  label->setColor(kRed);
  GOButtonWithLabel* button = GOButtonWithLabel::create(kFrame, label, {});
  ASSERT_NE(button, nullptr);

  button->setEnabled(false);
  EXPECT_EQ(label->getColor(), kGrey);
  EXPECT_EQ(button->getColorBackup(), kRed);
  // The label is already grey here. Storing its colour again would overwrite the red backup with
  // grey, and enabling could no longer restore it.
  button->setEnabled(false);
  EXPECT_EQ(label->getColor(), kGrey) << "a second disabling changes nothing";
  EXPECT_EQ(button->getColorBackup(), kRed) << "the grey is not taken for the label's colour";
  button->setEnabled(true);
  EXPECT_EQ(label->getColor(), kRed);
  button->setEnabled(true);
  EXPECT_EQ(label->getColor(), kRed);

  // The setter returns the button, so calls can be chained. The new colour shows at the next
  // disabling.
  EXPECT_EQ(button->setDisabledColor({10, 20, 30}), button);
  button->setEnabled(false);
  EXPECT_EQ(label->getColor(), (Color3B{10, 20, 30}));
  button->setEnabled(true);
  EXPECT_EQ(label->getColor(), kRed);
}

TEST_F(GOButtonWithLabelTest, SwitchingTouchOffGreysTheLabelButKeepsTheNormalPicture) {
  Label* label = textLabel();
  label->setColor(kRed);
  GOButtonWithLabel* button = GOButtonWithLabel::create(kFrame, label, {});
  ASSERT_NE(button, nullptr);
  // The label reacts as it does to setEnabled(false), while the picture does not change to the
  // disabled image.
  button->setIsTouchEnabled(false);
  EXPECT_EQ(label->getColor(), kGrey);
  EXPECT_TRUE(button->getNormalImage()->isVisible());
  EXPECT_FALSE(button->getDisabledImage()->isVisible());
  button->setIsTouchEnabled(true);
  EXPECT_EQ(label->getColor(), kRed);
}

// Counts the repositionings, as an item that places its count elsewhere would.
class CountingButton : public GOButtonWithLabel {
 public:
  static CountingButton* create(roost::Node* label) {
    auto* button = new CountingButton();
    return roost::finishCreate(button, button->init(kFrame, label, {}));
  }
  void repositionLabel() override {
    // Counts first and then lets the base class place the label, so the button still behaves like
    // a normal one.
    ++repositions;
    GOButtonWithLabel::repositionLabel();
  }
  int repositions = 0;
};

TEST_F(GOButtonWithLabelTest, NewTextIsShownAndPlacedAgain) {
  Label* label = textLabel("1");
  CountingButton* button = CountingButton::create(label);
  ASSERT_NE(button, nullptr);
  // Creation may already have placed the label, so the test compares with this count instead of
  // zero.
  const int before = button->repositions;
  button->setLabelString("12");
  EXPECT_EQ(label->getString(), "12");
  EXPECT_EQ(button->repositions, before + 1);
  EXPECT_FALSE(reports.logged("GOButtonWithLabel: setLabelString needs a text label"));

  // A sprite has no text to set, so the call is answered with a log line. The same line was
  // checked to be absent above, which ties it to this second call.
  button->setLabel(roost::Sprite::createWithSpriteFrameName("go.png"));
  button->setLabelString("3");
  EXPECT_TRUE(reports.logged("GOButtonWithLabel: setLabelString needs a text label"));
}

}  // namespace
