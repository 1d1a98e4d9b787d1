/*
 * Runs the actions built by the util helpers on a live node, frame by frame, and checks the node's
 * state during and after them. Tests start an action with runAction or runToEnd, and the frame
 * stepper moves time on, so durations can be checked as frame counts: 0.1 s is 6 frames. The show
 * and hide helpers share one rule that many tests look at: after hiding, the node has its old
 * position, opacity or scale back, ready to be shown again.
 */
#include <gtest/gtest.h>

#include "ActionUtil.h"
#include "CallBlock.h"
#include "engine/actions/Actions.h"
#include "engine/node/ColorNode.h"
#include "support/CaseName.h"
#include "support/RunningRootTest.h"

namespace {

using roost::ColorNode;
using roost::Node;
using roost::Vec2;

// A running node to animate, and a way to run an action to its end.
class ActionUtilTest : public roost::testing::RunningRootTest {
 protected:
  void SetUp() override {
    RunningRootTest::SetUp();
    node = ColorNode::create();
    root->addChild(node);
  }
  // Frames until the node has no running action (at most ten seconds).
  int runToEnd(roost::Action* action) {
    node->runAction(action);
    int steps = 0;
    while (node->numberOfRunningActions() > 0 && steps < 600) {
      frames.step();
      ++steps;
    }
    return steps;
  }

  // Owned by root as its child; the pointer is only borrowed.
  ColorNode* node = nullptr;
};

TEST_F(ActionUtilTest, ZeroDelayAnswersTheSameAction) {
  roost::FiniteTimeAction* action = roost::DelayTime::create(1);
  EXPECT_EQ(util::actionWithDelay(action, 0), action);
  EXPECT_NE(util::actionWithDelay(action, 0.5f), action);
}

TEST_F(ActionUtilTest, CallbacksRunInOrderAtTheirTimes) {
  std::vector<std::string> calls;
  // 0.1 s and 0.2 s make 0.3 s, or 18 frames, so the two callbacks take no frame of their own.
  // They write to the local list by reference, which works because the sequence ends before the
  // test does.
  auto* sequence = util::actionWithPreparation(
      util::actionWithCompletion(
          roost::DelayTime::create(0.1f), [&] { calls.push_back("done"); }, 0.2f),
      [&] { calls.push_back("prepared"); });
  EXPECT_EQ(runToEnd(sequence), 18) << "0.1 s and a delay of 0.2 s";
  EXPECT_EQ(calls, (std::vector<std::string>{"prepared", "done"}));
}

TEST_F(ActionUtilTest, TweenLeavesOutUnchangedParts) {
  // Scale 2 and rotation 30 differ from a fresh node's values, so a tween that reset them instead
  // of leaving them alone would be noticed.
  node->setScale(2);
  node->setRotation(30);
  runToEnd(util::tweenTo(0.3f, util::kUnchanged, 50, util::kUnchanged));
  EXPECT_EQ(node->getOpacity(), 50);
  EXPECT_FLOAT_EQ(node->getScale(), 2);
  EXPECT_FLOAT_EQ(node->getRotation(), 30);
}

TEST_F(ActionUtilTest, PulseTakesTwoDurationsPerTimeAndEndsOnTheSecondScale) {
  // One time is two moves of 0.1 s, to 1.1 and then to 1, which makes 12 frames.
  EXPECT_EQ(runToEnd(util::pulse(0.1f, 1.1f, 1, 1)), 12);
  EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionUtilTest, BackAndForthSwingsBothWaysAndEndsWhereItBegan) {
  node->setPosition(100, 50);
  // One second splits into 15 frames to the far side (100 - 10 = 90), 30 frames across to 110 and
  // 15 frames home.
  node->runAction(util::moveBackAndForthWithDuration(1, {10, 0}));
  frames.step(15);
  EXPECT_NEAR(node->getPosition().x, 90, 0.01);
  frames.step(30);
  EXPECT_NEAR(node->getPosition().x, 110, 0.01);
  frames.step(15);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_NEAR(node->getPosition().x, 100, 0.01);
  EXPECT_NEAR(node->getPosition().y, 50, 0.01);
}

// One direction and the off-screen point that belongs to it, worked out for the position and size
// the test gives its node.
struct MoveCase {
  const char* name;
  MoveDirection direction;
  Vec2 start;  // where moveIn starts and moveOut ends
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// MoveCase.
void PrintTo(const MoveCase& c, std::ostream* out) {
  *out << c.name << " from (" << c.start.x << ", " << c.start.y << ")";
}

class MoveInOutTest : public ActionUtilTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveInOutTest, TravelIsPositionPlusSizeAlongTheDirection) {
  node->setContentSize({100, 40});
  node->setPosition(400, 240);
  // Starts hidden, so the visibility seen after one frame must come from moveIn itself.
  node->setVisible(false);
  auto* in = util::moveIn(node, 0.2f, GetParam().direction);
  node->runAction(in);
  frames.step(1);
  EXPECT_TRUE(node->isVisible());
  runToEnd(util::moveOut(node, 0.2f, GetParam().direction));
  // After moveIn the node is back home; moveOut sends it off and returns it hidden.
  EXPECT_FALSE(node->isVisible());
  EXPECT_NEAR(node->getPosition().x, 400, 0.01);
  EXPECT_NEAR(node->getPosition().y, 240, 0.01);

  node->runAction(util::moveIn(node, 0.2f, GetParam().direction));
  frames.step(1);
  Vec2 afterOneFrame = node->getPosition();
  // 0.2 s is 12 frames, so one frame covers a twelfth of the way. For "Right" that is 500 / 12,
  // about 41.67, which puts x near -58.33.
  Vec2 travel = Vec2(400, 240) - GetParam().start;
  EXPECT_NEAR(afterOneFrame.x, GetParam().start.x + travel.x / 12, 0.01);
  EXPECT_NEAR(afterOneFrame.y, GetParam().start.y + travel.y / 12, 0.01);
  frames.step(11);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_NEAR(node->getPosition().x, 400, 0.01);
  EXPECT_NEAR(node->getPosition().y, 240, 0.01);
}

// The distance is the coordinate plus the size on the same axis: 400 + 100 = 500 sideways and 240
// + 40 = 280 up or down. "Right" therefore starts at 400 - 500 = -100 and "Down" at 240 + 280 =
// 520.
INSTANTIATE_TEST_SUITE_P(Directions, MoveInOutTest,
                         ::testing::Values(MoveCase{"Right", MOVE_RIGHT, {-100, 240}},
                                           MoveCase{"Up", MOVE_UP, {400, -40}},
                                           MoveCase{"Left", MOVE_LEFT, {900, 240}},
                                           MoveCase{"Down", MOVE_DOWN, {400, 520}}),
                         roost::testing::CaseName());

TEST_F(ActionUtilTest, FadeInGoesBackToTheOpacityTheNodeHad) {
  node->setOpacity(128);
  node->setVisible(false);
  node->runAction(util::fadeIn(node, 0.5f));
  frames.step(1);
  EXPECT_TRUE(node->isVisible());
  // The first of 30 frames reaches about 128 / 30, roughly 4, so a value under 10 shows that the
  // fade starts from nothing and not from 128.
  EXPECT_LT(node->getOpacity(), 10);
  runToEnd(roost::DelayTime::create(0.5f));
  EXPECT_EQ(node->getOpacity(), 128);
}

TEST_F(ActionUtilTest, FadeOutHidesAndRestoresTheOpacity) {
  node->setOpacity(200);
  runToEnd(util::fadeOut(node, 0.2f));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getOpacity(), 200);
}

// scaleIn grows to the scale the node has when it is called. If scaleOut left the shrunken scale
// behind, the node would stay tiny when shown again.
TEST_F(ActionUtilTest, ScaleOutRestoresTheScaleSoScaleInReturnsToIt) {
  node->setScale(1.5f);
  runToEnd(util::scaleOut(node, 0.2f));
  EXPECT_FALSE(node->isVisible());
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
  node->runAction(util::scaleIn(node, 0.2f));
  frames.step(1);
  EXPECT_TRUE(node->isVisible());
  EXPECT_LT(node->getScaleX(), 1.0f);
  runToEnd(roost::DelayTime::create(0.2f));
  EXPECT_FLOAT_EQ(node->getScaleX(), 1.5f);
}

TEST_F(ActionUtilTest, ScaleFadeInAndOutEndAsTheirParts) {
  node->setOpacity(255);
  runToEnd(util::scaleFadeOut(node, 0.3f));
  EXPECT_FALSE(node->isVisible());
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FLOAT_EQ(node->getScale(), 1);
  runToEnd(util::scaleFadeIn(node, 0.3f));
  EXPECT_TRUE(node->isVisible());
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_FLOAT_EQ(node->getScale(), 1);
}

TEST_F(ActionUtilTest, FadesOfANodeWithoutOpacityAreReported) {
  Node* plain = Node::create();
  util::fadeIn(plain, 0.1f);
  util::fadeOut(nullptr, 0.1f);
  // Neither a node without opacity nor a null node stops the program; each call leaves one
  // assertion.
  ASSERT_EQ(reports.assertions().size(), 2u);
  // rfind with position 0 can match only at the start, so this is a prefix test, and the line
  // number after it is left open.
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/ActionUtil function:fadeIn line:", 0), 0u);
  EXPECT_EQ(reports.assertions()[1].rfind("Classes/ActionUtil function:fadeOut line:", 0), 0u);
}

TEST_F(ActionUtilTest, CallBlockCopiesCallTheSameCallback) {
  int calls = 0;
  CallBlock* block = CallBlock::create([&] { ++calls; });
  CallBlock* copy = block->copy();
  copy->execute();
  block->execute();
  EXPECT_EQ(calls, 2);
  // The copy belongs to the caller, unlike the block from create, which is not released here.
  copy->release();
}

TEST_F(ActionUtilTest, AnEmptyCallbackRunsAsNothing) {
  runToEnd(util::actionWithDelay(util::Callback(), 0.1f));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(ActionUtilTest, RepeatForEverWhenTimesIsNegative) {
  roost::Action* forever = util::actionWithRepeat(roost::DelayTime::create(0.1f), -1);
  node->runAction(forever);
  // 120 frames are 2 s, or twenty rounds of 0.1 s, and the action still runs. It has to be stopped
  // by hand.
  frames.step(120);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  node->stopAllActions();
}

}  // namespace
