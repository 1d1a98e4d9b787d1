/*
 * Checks what each property action leaves behind on its node: position, scale, rotation,
 * visibility, opacity, colour and percentage. The tests set a starting value, run the action for a
 * known number of 1/60 s frames and read the property back, some of them also half way. Actions
 * are also run on a node that lacks the property, which they must pass over quietly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/node/ColorNode.h"

namespace roost {
namespace {

using PropertyActionsTest = testing::ActionTest;

// A dial driven by progress actions.
class Dial : public Node, public PercentageTarget {
 public:
  // The constructor is private, so a dial can only be made here.
  static Dial* create() { return finishCreate(new Dial(), true); }
  float getPercentage() const override { return percentage_; }
  void setPercentage(float percentage) override {
    percentage_ = percentage;
    // Counts every write, even of an unchanged value, so a test can tell how often an action
    // drives the dial.
    ++sets;
  }
  int sets = 0;

 private:
  Dial() = default;
  float percentage_ = 0;
};

TEST_F(PropertyActionsTest, GeometryActionsEndOnTheirValues) {
  struct Case {
    const char* name;
    // Gives each node a starting value other than the default, so that an action relative to it
    // and an absolute one end differently: from (5, 5), "move to" ends on (-10, 30) but "move by"
    // on (-5, 35).
    std::function<void(Node*)> prepare;
    std::function<FiniteTimeAction*()> make;
    std::function<void(const Node*)> check;
  };
  const Case cases[] = {
      {"move to", [](Node* n) { n->setPosition(5, 5); },
       [] {
         return MoveTo::create(0.2f, {-10, 30});
       },
       [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-10, 30)); }},
      {"move by", [](Node* n) { n->setPosition(5, 5); },
       [] {
         return MoveBy::create(0.2f, {-10, 30});
       },
       [](const Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-5, 35)); }},
      {"scale to", [](Node* n) { n->setScale(3); }, [] { return ScaleTo::create(0.2f, 0.5f, 2); },
       [](const Node* n) {
         EXPECT_FLOAT_EQ(n->getScaleX(), 0.5f);
         EXPECT_FLOAT_EQ(n->getScaleY(), 2);
       }},
      {"scale by", [](Node* n) { n->setScale(3); }, [] { return ScaleBy::create(0.2f, 2); },
       [](const Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 6); }},
      {"rotate by", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(0.2f, 400); },
       [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 430); }},
      {"rotate to, the short way forward", [](Node* n) { n->setRotation(350); },
       [] { return RotateTo::create(0.2f, 0); },
       [](const Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 0); }},
      {"hide", [](Node*) {}, [] { return Hide::create(); },
       [](const Node* n) { EXPECT_FALSE(n->isVisible()); }},
      {"show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
       [](const Node* n) { EXPECT_TRUE(n->isVisible()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new node for each case keeps one case's values out of the next.
    Node* node = runningNode();
    c.prepare(node);
    framesToFinish(node, c.make());
    c.check(node);
  }
}

TEST_F(PropertyActionsTest, RotateToTurnsAtMostHalfATurn) {
  Node* node = runningNode();
  node->setRotation(350);
  node->runAction(RotateTo::create(1, 0));
  frames.step(30);
  // The start is shifted by whole turns until it lies within 180 degrees of the goal: 350 becomes
  // -10, and half way from there to 0 is -5.
  EXPECT_NEAR(node->getRotation(), -5, 1e-3f) << "the same as 355: forward by 10 degrees";
  node->setRotation(10);
  node->stopAllActions();
  node->runAction(RotateTo::create(1, 720));
  frames.step(30);
  // The goal keeps its full turns and the start moves to it: 10 becomes 730, so half way is 725.
  EXPECT_NEAR(node->getRotation(), 725, 1e-3f) << "back by 10 degrees, ending on 720";
  frames.step(30);
  EXPECT_FLOAT_EQ(node->getRotation(), 720);
}

TEST_F(PropertyActionsTest, FadesAndTintsWorkFromTheCurrentValues) {
  auto* node = runningNode<ColorNode>();
  node->setOpacity(128);
  node->runAction(FadeIn::create(0.5f));
  frames.step(15);
  // 128 + 127 / 2 = 191.5, which goes up to 192.
  EXPECT_EQ(node->getOpacity(), 192) << "half way from 128 to 255, rounded";
  frames.step(15);
  EXPECT_EQ(node->getOpacity(), 255);

  framesToFinish(node, FadeTo::create(0.1f, 40));
  EXPECT_EQ(node->getOpacity(), 40);
  framesToFinish(node, FadeOut::create(0.1f));
  EXPECT_EQ(node->getOpacity(), 0);

  node->setColor({200, 100, 0});
  framesToFinish(node, TintTo::create(0.2f, 207, 91, 10));
  EXPECT_EQ(node->getColor(), (Color3B{207, 91, 10}));
  framesToFinish(node, TintBy::create(0.2f, 100, -100, 5));
  // The sums are 307, -9 and 15. Without the clamp the first two would wrap round in a byte.
  EXPECT_EQ(node->getColor(), (Color3B{255, 0, 15})) << "each channel clamped to 0..255";
}

TEST_F(PropertyActionsTest, ColourActionsLeaveNodesWithoutColourAlone) {
  Node* plain = runningNode();
  // The spawn still takes its 0.1 s, so a sequence keeps its timing whether or not the node has
  // the property.
  EXPECT_EQ(
      framesToFinish(plain, Spawn::create({FadeOut::create(0.1f), TintTo::create(0.1f, {1, 2, 3}),
                                           ProgressFromTo::create(0.1f, 0, 100)})),
      6);
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(PropertyActionsTest, ProgressFromToDrivesThePercentage) {
  auto* dial = runningNode<Dial>();
  dial->runAction(ProgressFromTo::create(1, 100, 0));
  frames.step(30);
  EXPECT_NEAR(dial->getPercentage(), 50, 1e-3f);
  frames.step(30);
  EXPECT_EQ(dial->getPercentage(), 0);
  // One write for each of the 60 steps; starting the action writes nothing of its own.
  EXPECT_EQ(dial->sets, 60);
  // Reversed, 1 to 0 becomes 0 to 1, and the dial ends on 1 percent: a value of 1 is not read as a
  // full dial.
  framesToFinish(dial, ProgressFromTo::create(1, 1, 0)->reverse());
  EXPECT_EQ(dial->getPercentage(), 1) << "fractions pass through as they are";
}

}  // namespace
}  // namespace roost
