/*
 * Drives a picture button through its press cycle in a running scene: a tap calls the selector,
 * the selector hands a block to runActiveBlock, and the block runs when the pulse action has
 * ended. The fixture counts the two stages separately, so a test can step frames between them and
 * see which has happened. Sounds are read back from the recording audio engine and failed
 * creations from the collected assertion reports. The later tests cover the tinted images,
 * pictures that cannot be copied and a subclass with a longer press.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonsFixture.h"
#include "GOButton.h"
#include "RoundedRectangle.h"
#include "engine/actions/FiniteTimeAction.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/node/ColorNode.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {

using roost::AudioOperation;
using roost::Color3B;
using roost::Vec2;
using ::testing::HasSubstr;

constexpr const char* kFrame = "button-pause.png";
// The menu sits at the origin, so this is both the button's position and the scene point to tap.
const Vec2 kAt(200, 100);

class GOButtonTest : public buttons_test::ButtonsTest {
 protected:
  // A button whose selector counts presses and runs the active block, whose
  // block counts how often the action ran.
  GOButton* pressableButton(const std::string& frame = kFrame) {
    // The tap reaches just the selector; the block it passes on runs later, which is why the two
    // counters can differ.
    GOButton* button = GOButton::create(frame, [this](GOButton* sender) {
      ++presses;
      sender->runActiveBlock([this] { ++actions; });
    });
    // A failed create is handed back as null, since showInMenu would dereference it; the tests
    // stop at their ASSERT_NE.
    if (button) showInMenu(button, kAt);
    return button;
  }

  std::vector<std::string> effectsPlayed() const {
    return audio->pathsOf(AudioOperation::PlayEffect);
  }

  static bool showsOnlyNormalImage(const GOButton* button) {
    return button->getNormalImage()->isVisible() && !button->getSelectedImage()->isVisible() &&
           !button->getDisabledImage()->isVisible();
  }

  // googletest builds a new fixture for each test, so both start at zero there; a test that loops
  // over cases has to reset what it checks.
  int presses = 0;
  int actions = 0;
};

TEST_F(GOButtonTest, ATapPlaysTheSoundBlocksTouchPulsesAndOnlyThenRunsTheAction) {
  GOButton* button = pressableButton();
  ASSERT_NE(button, nullptr);
  tap(kAt);

  // No frame has passed since the tap, so these checks cover what happens within the touch itself.
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"Sounds/effects/button.wav"}));
  EXPECT_FALSE(button->getIsTouchEnabled());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_TRUE(showsOnlyNormalImage(button)) << "a blocked button does not grey out";
  EXPECT_EQ(actions, 0);

  // The steps add up from the tap, at 60 frames a second: 6, then 10, then 14 frames, or 14 / 60 =
  // 0.233 s at the last check.
  advanceFrames(6);  // 0.1 s: the top of the bounce
  EXPECT_NEAR(button->getScale(), 1.05f, 0.01f);
  EXPECT_EQ(actions, 0);

  advanceFrames(4);  // 0.167 s
  EXPECT_EQ(actions, 0) << "the action waits for the end of the pulse";
  EXPECT_GT(button->getScale(), 1.0f);

  advanceFrames(4);  // 0.233 s
  EXPECT_EQ(actions, 1);
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  EXPECT_FALSE(button->getIsTouchEnabled()) << "stays blocked after the action";
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOButtonTest, FurtherTapsAreLostUntilTouchIsSwitchedBackOn) {
  GOButton* button = pressableButton();
  ASSERT_NE(button, nullptr);
  tap(kAt);
  // Three frames are 0.05 s, still on the way up to the top of the bounce.
  advanceFrames(3);
  tap(kAt);  // during the pulse
  advance(0.5f);
  tap(kAt);  // after it, still blocked
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(effectsPlayed().size(), 1u);

  // The end of the pulse does not lift the block; the button's user has to do it. Of the four taps
  // here only the first and the last count.
  button->setIsTouchEnabled(true);
  EXPECT_TRUE(button->isEnabled());
  tap(kAt);
  advance(0.5f);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(actions, 2);
}

TEST_F(GOButtonTest, TheActiveSoundChoosesTheEffectAndAnEmptyOneIsSilent) {
  struct Case {
    const char* sound;
    std::vector<std::string> played;
  };
  const std::vector<Case> cases = {
      {"MENU_BUTTON", {"Sounds/effects/menu-button.wav"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    // The cases share one fixture, so the recorded calls and the counter of the previous case must
    // go first.
    audio->clearCalls();
    actions = 0;
    GOButton* button = pressableButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getActiveSound(), "BUTTON") << "the default";
    EXPECT_EQ(button->setActiveSound(c.sound), button);
    tap(kAt);
    // Longer than the pulse, so the action must have run even when no sound was played.
    advance(0.3f);
    EXPECT_EQ(effectsPlayed(), c.played);
    EXPECT_EQ(actions, 1);
    // Takes the whole menu away, so that the old button does not lie under the next case's tap.
    button->getParent()->removeFromParent();
  }
}

TEST_F(GOButtonTest, ADisabledButtonIgnoresTaps) {
  struct Case {
    const char* name;
    void (*disable)(GOButton*);
    bool showsNormalImage;
  };
  // Both ways stop the taps but look different: switching touch off keeps the normal image, while
  // setEnabled(false) brings up the disabled one.
  const std::vector<Case> cases = {
      {"touch off", [](GOButton* b) { b->setIsTouchEnabled(false); }, true},
      {"disabled", [](GOButton* b) { b->setEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    presses = 0;
    GOButton* button = pressableButton();
    ASSERT_NE(button, nullptr);
    c.disable(button);
    tap(kAt);
    advance(0.3f);
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(showsOnlyNormalImage(button), c.showsNormalImage);
    EXPECT_EQ(button->getDisabledImage()->isVisible(), !c.showsNormalImage);
    button->getParent()->removeFromParent();
  }
}

// The images keep the picture's own colour, darkened for the pressed and the
// disabled look: a sheet frame (white) gives the plain tints, a panel made in
// a colour stays that colour on the button.
TEST_F(GOButtonTest, TheThreeImagesAreCopiesOfThePictureInShadesOfItsColour) {
  roost::Sprite* sprite = roost::Sprite::createWithSpriteFrameName(kFrame);
  RoundedRectangle* panel = RoundedRectangle::create({197, 195, 179}, 230);
  ASSERT_NE(sprite, nullptr);
  ASSERT_NE(panel, nullptr);
  // The images must take over this size as well, not just the picture and its colour.
  panel->setPreferredSize({98, 38});
  struct PictureCase {
    const char* name;
    roost::Node* picture;
    Color3B normal, selected, disabled;
    uint8_t opacity;
  };
  // The shades are the picture's colour times 210 / 255 and 126 / 255, cut to whole numbers: 195 *
  // 210 / 255 = 160.6 gives 160, and 195 * 126 / 255 = 96.4 gives 96. The opacity is the same for
  // all three images.
  const std::vector<PictureCase> cases = {
      {"frame", sprite, {255, 255, 255}, {210, 210, 210}, {126, 126, 126}, 255},
      {"coloured panel", panel, {197, 195, 179}, {162, 160, 147}, {97, 96, 88}, 230},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    GOButton* button = GOButton::create(c.picture, {});
    ASSERT_NE(button, nullptr);
    const std::vector<std::pair<roost::Node*, Color3B>> images = {
        {button->getNormalImage(), c.normal},
        {button->getSelectedImage(), c.selected},
        {button->getDisabledImage(), c.disabled},
    };
    for (const auto& [image, tint] : images) {
      ASSERT_NE(image, nullptr);
      EXPECT_NE(image, c.picture);
      // The copy keeps the kind of its source: nine-slice for the panel, plain sprite for the
      // frame.
      EXPECT_EQ(dynamic_cast<roost::Scale9Sprite*>(image) != nullptr, c.picture == panel);
      EXPECT_EQ(image->getContentSize(), c.picture->getContentSize());
      EXPECT_EQ(dynamic_cast<roost::ColorOpacity*>(image)->getColor(), tint);
      EXPECT_EQ(dynamic_cast<roost::ColorOpacity*>(image)->getOpacity(), c.opacity);
    }
    EXPECT_EQ(button->getContentSize(), c.picture->getContentSize());
    EXPECT_EQ(c.picture->getParent(), nullptr) << "the picture itself is not used";
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOButtonTest, APictureThatCannotBeCopiedIsReportedAndMakesNoButton) {
  EXPECT_EQ(GOButton::create(roost::ColorNode::create(), {}), nullptr);
  // The cast picks the overload that takes a node; a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(GOButton::create(static_cast<roost::Node*>(nullptr), {}), nullptr);
  EXPECT_EQ(GOButton::create("no-such-frame.png", {}), nullptr);
  std::vector<std::string> initReports;
  for (const std::string& text : reports.assertions()) {
    // Keeps the reports that start with this prefix, as the calls above may also raise reports
    // from elsewhere. The line number that follows is left out of the comparison.
    if (text.find("Classes/GOButton function:init line:") == 0) initReports.push_back(text);
  }
  EXPECT_EQ(initReports.size(), 3u);
}

// An item-like button whose press lasts longer: the block waits for it.
class SlowButton : public GOButton {
 public:
  static SlowButton* create(Selector selector) {
    auto* button = new SlowButton();
    return roost::finishCreate(button, button->init(kFrame, std::move(selector)));
  }
  // The active action takes its length from here, which the test below checks through
  // getDuration().
  float getActiveDuration() const override { return 0.3f; }
};

TEST_F(GOButtonTest, TheActionWaitsForTheActiveDurationASubclassGives) {
  SlowButton* button = SlowButton::create(
      [this](GOButton* sender) { sender->runActiveBlock([this] { ++actions; }); });
  ASSERT_NE(button, nullptr);
  EXPECT_FLOAT_EQ(button->getActiveAction()->getDuration(), 0.3f);
  showInMenu(button, kAt);
  tap(kAt);
  // The default pulse is over by 0.233 s, so a block still waiting at 0.267 s shows that the
  // override is in force.
  advanceFrames(16);  // 0.267 s
  EXPECT_EQ(actions, 0);
  advanceFrames(4);  // 0.333 s
  EXPECT_EQ(actions, 1);
}

}  // namespace
