/*
 * Drives a ControlSlider through its setters and through simulated touches, and checks its value,
 * the places of thumb and fill, its callback and which touches it keeps. Touches enter in screen
 * points through tap or host, and their x along the track becomes a share of the range. Whichever
 * way a value arrives, it is clamped first, and the callback runs only if the result differs from
 * the value held. The fixture records those calls in order, so tests can tell a real change from a
 * repeated one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace roost {
namespace {

using ::testing::ElementsAre;

// A 200 × 20 track centred at (400, 240): on screen it spans x 300..500 and
// y 230..250; the 30 × 30 thumb sticks out 15 points on every side at the ends.
class ControlSliderTest : public testing::UiTest {
 protected:
  // The base SetUp has to run first, since the slider is added to its scene.
  void SetUp() override {
    UiTest::SetUp();
    slider = ControlSlider::create(box(200, 20), box(200, 20), box(30, 30));
    slider->setPosition(400, 240);
    slider->setValueChangedCallback(
        [this](ControlSlider* changed) { values.push_back(changed->getValue()); });
    scene->addChild(slider);
  }

  ControlSlider* slider = nullptr;
  // Values reported since the test began or last cleared the list, oldest first.
  std::vector<float> values;
};

TEST_F(ControlSliderTest, TheValueSetsTheFilledShareAndTheThumbPlace) {
  struct Case {
    float minimum;
    float maximum;
    float value;
    // (value - minimum) / (maximum - minimum): 0.5 in -1..1 is 1.5 / 2 = 0.75.
    float share;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, 0}, {0, 1, 0.25f, 0.25f}, {0, 1, 0.7f, 0.7f},
      {0, 1, 1, 1}, {10, 20, 15, 0.5f},   {-1, 1, 0.5f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.minimum << ".." << c.maximum << " at " << c.value);
    // The value goes last because it is clamped to the range in force. In the final row the
    // maximum drops to 1 while the minimum is still 10, so the range must give way for 0.75 to
    // come out.
    slider->setMaximumValue(c.maximum);
    slider->setMinimumValue(c.minimum);
    slider->setValue(c.value);
    EXPECT_FLOAT_EQ(slider->getShare(), c.share);
    EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().x, 200 * c.share);
    EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().y, 10);
    // Scale equals share here only because the fill is as wide as the track. Its anchor at the
    // left middle makes it grow rightwards from the track's start.
    EXPECT_FLOAT_EQ(slider->getFill()->getScaleX(), c.share);
    EXPECT_EQ(slider->getFill()->getPosition(), Vec2(0, 10));
    EXPECT_EQ(slider->getFill()->getAnchorPoint(), Vec2(0, 0.5f));
  }
  EXPECT_EQ(slider->getContentSize(), Size(200, 20));
  EXPECT_EQ(slider->getTrack()->getPosition(), Vec2(100, 10));
}

TEST_F(ControlSliderTest, AFillOfAnotherWidthIsStretchedToTheShareOfTheTrack) {
  ControlSlider* other = ControlSlider::create(box(200, 20), box(100, 20), box(30, 30));
  // The scale is share * track width / fill width, 0.5 * 200 / 100. This slider is in no scene, so
  // the setter itself must place the parts.
  other->setValue(0.5f);
  EXPECT_FLOAT_EQ(other->getFill()->getScaleX(), 1) << "half of 200 is the whole 100";
}

TEST_F(ControlSliderTest, ValuesAreClampedIntoTheRange) {
  struct Case {
    float set;
    float value;
  };
  for (const Case& c : std::vector<Case>{{-0.5f, 0}, {1.5f, 1}, {0.3f, 0.3f}, {1e30f, 1}}) {
    slider->setValue(c.set);
    EXPECT_FLOAT_EQ(slider->getValue(), c.value) << "set " << c.set;
  }
  // Comparisons with NaN are false, so a plain clamp may let it through. The 1 left by the last
  // row has to stay.
  slider->setValue(NAN);
  EXPECT_FLOAT_EQ(slider->getValue(), 1) << "not a number is ignored";

  slider->setMaximumValue(0.5f);
  EXPECT_FLOAT_EQ(slider->getValue(), 0.5f) << "a lower maximum pulls the value down";
  // The new minimum lies above the maximum of 0.5, so it lifts the maximum and the range shrinks
  // to 2..2, leaving 2 as the one possible value.
  slider->setMinimumValue(2);
  EXPECT_FLOAT_EQ(slider->getMaximumValue(), 2) << "the range never inverts";
  EXPECT_FLOAT_EQ(slider->getValue(), 2);
}

TEST_F(ControlSliderTest, TheCallbackRunsOnlyWhenTheValueChanges) {
  slider->setValue(0.5f);
  slider->setValue(0.5f);
  slider->setValue(2);
  slider->setValue(3);  // clamped to the 1 it has
  slider->setValue(0);
  EXPECT_THAT(values, ElementsAre(0.5f, 1.0f, 0.0f));
}

TEST_F(ControlSliderTest, ATapOnTheTrackSetsTheValueThere) {
  // 50 points into a track of 200. The release lands on the same spot and sets the same value, so
  // it adds no second call.
  tap({350, 240});
  EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
  EXPECT_THAT(values, ElementsAre(0.25f)) << "one change for the tap";
  EXPECT_FLOAT_EQ(slider->getThumb()->getPosition().x, 50);
}

TEST_F(ControlSliderTest, DraggingTheThumbFollowsTheFingerAndClampsAtTheEnds) {
  slider->setValue(0.5f);
  // Drops the call made by placing the thumb, so the list holds the drag alone.
  values.clear();
  host.touchDown(1, {400, 245});
  EXPECT_TRUE(slider->isTracking());
  host.touchMove(1, {450, 300});  // off the track vertically: the drag goes on
  EXPECT_FLOAT_EQ(slider->getValue(), 0.75f);
  host.touchMove(1, {700, 240});
  EXPECT_FLOAT_EQ(slider->getValue(), 1);
  host.touchMove(1, {0, 240});
  EXPECT_FLOAT_EQ(slider->getValue(), 0);
  // The release counts as a position too: with no move before it, 330 gives 30 / 200 = 0.15.
  host.touchUp(1, {330, 240});
  EXPECT_FLOAT_EQ(slider->getValue(), 0.15f);
  EXPECT_FALSE(slider->isTracking());
  EXPECT_THAT(values, ElementsAre(0.75f, 1.0f, 0.0f, 0.15f))
      << "the landing at the value it had changed nothing";
}

// A press past an end, where the thumb stands at that end, gives the end's
// value: there the slider reaches its minimum, not a few hundredths above it.
TEST_F(ControlSliderTest, APressJustPastAnEndSetsThatEndsValue) {
  // From the middle, the thumb is at neither end when the first press comes. 292 is left of the
  // track but inside 285..315, which the thumb covers at the minimum; its share of -0.04 clamps to
  // 0. 508 mirrors this at the other end.
  slider->setValue(0.5f);
  tap({292, 240});
  EXPECT_FLOAT_EQ(slider->getValue(), 0);
  tap({508, 236});
  EXPECT_FLOAT_EQ(slider->getValue(), 1);
}

TEST_F(ControlSliderTest, ClaimsOnlyTouchesOnTheTrackOrTheThumb) {
  struct Case {
    const char* name;
    Vec2 point;
    bool claimed;
  };
  const std::vector<Case> cases = {
      {"on the track", {420, 232}, true},
      {"on the thumb's overhang at the left end", {290, 252}, true},
      {"beside the thumb's overhang", {290, 270}, false},
      {"above the track, away from the thumb", {450, 254}, false},
      {"left of everything", {280, 240}, false},
      {"on the thumb's place at the right end", {505, 240}, true},
      {"right of the thumb's place at the right end", {520, 240}, false},
      {"beside the thumb's place at the right end", {510, 260}, false},
  };
  // Claims whatever the slider lets pass, so an empty journal means the slider kept the touch.
  watch("behind", 0, true).claims = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    // A claimed tap moves the thumb, so each case first returns it to the left end, where it
    // covers 285..315 by 225..255. The right end's place, 485..515, counts although the thumb
    // isn't there.
    slider->setValue(0);
    tap(c.point);
    EXPECT_EQ(journal.empty(), c.claimed);
  }
}

TEST_F(ControlSliderTest, ASliderThatCannotBeUsedLetsTouchesGoOn) {
  struct Case {
    const char* name;
    // Runs once the slider is in its panel, since one case reaches the panel through getParent().
    std::function<void(ControlSlider*)> spoil;
  };
  const std::vector<Case> cases = {
      {"disabled", [](ControlSlider* s) { s->setEnabled(false); }},
      {"touch handling off", [](ControlSlider* s) { s->setTouchEnabled(false); }},
      {"hidden", [](ControlSlider* s) { s->setVisible(false); }},
      {"in a hidden panel", [](ControlSlider* s) { s->getParent()->setVisible(false); }},
  };
  watch("behind", 0, true).claims = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Node* panel = Node::create();
    scene->addChild(panel);
    ControlSlider* other = ControlSlider::create(box(200, 20), box(200, 20), box(30, 30));
    // Well below the fixture's slider at y 240, which would otherwise take the tap itself.
    other->setPosition(400, 100);
    panel->addChild(other);
    c.spoil(other);
    tap({400, 100});
    EXPECT_THAT(journal, ElementsAre("behind began", "behind ended"));
    // The tap hits the middle of the track, so a slider in use would read 0.5.
    EXPECT_FLOAT_EQ(other->getValue(), 0);
    // Otherwise the sliders of earlier cases would pile up under the same tap.
    panel->removeFromParent();
  }
}

TEST_F(ControlSliderTest, RegistersWhileRunningJustBeforeMenus) {
  TargetedTouchHandler* handler = dispatcher().findTargetedHandler(slider);
  ASSERT_NE(handler, nullptr);
  EXPECT_EQ(handler->getPriority(), ControlSlider::kDefaultTouchPriority);
  // The lower number is asked first, so a slider lying over a menu gets the touch before it.
  EXPECT_LT(handler->getPriority(), kMenuTouchPriority);
  EXPECT_TRUE(handler->isSwallowing());
  // Changes the handler already registered: the pointer found above reads the new priority.
  slider->setTouchPriority(5);
  EXPECT_EQ(handler->getPriority(), 5);
  // Leaving the scene drops the handler, so the pointer to it isn't used past here.
  slider->removeFromParent();
  EXPECT_EQ(dispatcher().findTargetedHandler(slider), nullptr);
}

TEST_F(ControlSliderTest, AThumbThatIsAMenuItemShowsItsPressedLook) {
  auto* thumb = MenuItemSprite::create(box(30, 30), box(30, 30));
  ControlSlider* other = ControlSlider::create(box(200, 20), box(200, 20), thumb);
  other->setPosition(400, 100);
  scene->addChild(other);
  // The press is on the thumb at the left end; it selects the item until the finger lifts.
  host.touchDown(1, {310, 100});
  EXPECT_TRUE(thumb->isSelected());
  EXPECT_TRUE(thumb->getSelectedImage()->isVisible());
  host.touchUp(1, {310, 100});
  EXPECT_FALSE(thumb->isSelected());
  // Disabling the slider passes on to a thumb that is a menu item.
  other->setEnabled(false);
  EXPECT_FALSE(thumb->isEnabled());
}

TEST_F(ControlSliderTest, MissingPartsAreRefused) {
  EXPECT_EQ(ControlSlider::create(nullptr, box(1, 1), box(1, 1)), nullptr);
  Node* shared = box(1, 1);
  // A node can have only one parent and place, so it can't be both track and fill. Each refusal
  // returns null and logs one line.
  EXPECT_EQ(ControlSlider::create(shared, shared, box(1, 1)), nullptr);
  EXPECT_EQ(reports.logLines().size(), 2u);
}

}  // namespace
}  // namespace roost
