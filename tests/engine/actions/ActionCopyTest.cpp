/*
 * Exercises copying and reversing actions. Copies are judged by running them beside a freshly made
 * action on a second node and comparing the nodes frame by frame, so no expected curve is written
 * down. Reverses are judged by the pose a node returns to, and the refused ones by a null answer
 * and a log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"
#include "engine/node/ColorNode.h"

namespace roost {
namespace {

using ActionCopyTest = testing::ActionTest;

// What an action leaves on a node, to compare runs.
struct Pose {
  Vec2 position;
  float scaleX, scaleY, rotation;
  uint8_t opacity;
  bool visible;
};

Pose poseOf(const ColorNode* node) {
  return {node->getPosition(), node->getScaleX(),  node->getScaleY(),
          node->getRotation(), node->getOpacity(), node->isVisible()};
}

// Geometry gets some slack for float rounding along different paths; opacity and visibility are
// discrete, so they have to match exactly.
void expectSamePose(const Pose& a, const Pose& b) {
  EXPECT_NEAR(a.position.x, b.position.x, 1e-3f);
  EXPECT_NEAR(a.position.y, b.position.y, 1e-3f);
  EXPECT_NEAR(a.scaleX, b.scaleX, 1e-4f);
  EXPECT_NEAR(a.scaleY, b.scaleY, 1e-4f);
  EXPECT_NEAR(a.rotation, b.rotation, 1e-3f);
  EXPECT_EQ(a.opacity, b.opacity);
  EXPECT_EQ(a.visible, b.visible);
}

TEST_F(ActionCopyTest, ACopyRunsLikeTheOriginalAndIndependentlyOfIt) {
  struct Case {
    const char* name;
    // A factory rather than an action, because each case needs two separate instances: the
    // original and the reference.
    std::function<FiniteTimeAction*()> make;
  };
  const Case cases[] = {
      {"move to",
       [] {
         return MoveTo::create(0.5f, {30, 40});
       }},
      {"scale by", [] { return ScaleBy::create(0.5f, 2, 3); }},
      {"rotate to", [] { return RotateTo::create(0.5f, 120); }},
      {"fade to", [] { return FadeTo::create(0.5f, 40); }},
      {"sequence",
       [] {
         return Sequence::create(
             {MoveBy::create(0.2f, {10, 0}), Hide::create(), FadeOut::create(0.3f)});
       }},
      {"spawn",
       [] {
         return Spawn::create({RotateBy::create(0.4f, 30), ScaleTo::create(0.2f, 0.5f)});
       }},
      {"repeat",
       [] {
         return Repeat::create(MoveBy::create(0.1f, {3, 0}), 4);
       }},
      {"easing",
       [] {
         return EaseBackOut::create(MoveBy::create(0.5f, {0, 20}));
       }},
      {"elastic easing",
       [] {
         return EaseElasticOut::create(MoveBy::create(0.5f, {0, 20}), 0.45f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* original = runningNode<ColorNode>();
    auto* duplicate = runningNode<ColorNode>();
    // The reference never meets a copy; it shows what a new action does when started in the same
    // frame as the duplicate.
    auto* reference = runningNode<ColorNode>();
    FiniteTimeAction* action = c.make();
    original->runAction(action);
    frames.step(10);
    // Copied while the original is half way: the copy starts from the beginning.
    FiniteTimeAction* copy = action->copy();
    duplicate->runAction(copy);
    // The caller owns the reference that copy() answers, unlike one from create(). Once
    // runAction() has retained the action, this gives the caller's share back.
    copy->release();
    reference->runAction(c.make());
    // The longest case lasts 0.5 s, or 30 frames, so 40 frames finish the copy and the original,
    // which is 10 frames ahead.
    for (int frame = 0; frame < 40; ++frame) {
      frames.step();
      expectSamePose(poseOf(duplicate), poseOf(reference));
    }
    EXPECT_EQ(original->numberOfRunningActions() + duplicate->numberOfRunningActions(), 0u);
    expectSamePose(poseOf(original), poseOf(reference));
  }
}

TEST_F(ActionCopyTest, ACopyKeepsTheTagAndACopiedCallbackCallsTheSameFunction) {
  int calls = 0;
  CallFunc* call = CallFunc::create([&calls] { ++calls; });
  call->setTag(5);
  CallFunc* copy = call->copy();
  // The tag is set before the copy is made, so it can only have come across with it.
  EXPECT_EQ(copy->getTag(), 5);
  Node* node = runningNode();
  node->runAction(call);
  node->runAction(copy);
  copy->release();
  frames.step();
  EXPECT_EQ(calls, 2);
}

TEST_F(ActionCopyTest, ReversesPlayTheActionBackwards) {
  auto* node = runningNode<ColorNode>();
  node->setPosition(5, 5);
  auto* there = Sequence::create({MoveBy::create(0.1f, {10, 0}), ScaleBy::create(0.1f, 2),
                                  RotateBy::create(0.1f, 45), FadeOut::create(0.1f)});
  // The four parts take 6 frames each and the delay 6 more, so the first 30 frames end just before
  // the way back begins. The reverse takes 24 frames and runs the parts last to first: fade in,
  // turn by -45, scale by a half, move by -10.
  node->runAction(Sequence::create({there, DelayTime::create(0.1f), there->reverse()}));
  frames.step(30);
  expectSamePose(poseOf(node), {{15, 5}, 2, 2, 45, 0, true});
  frames.step(30);
  expectSamePose(poseOf(node), {{5, 5}, 1, 1, 0, 255, true});
}

TEST_F(ActionCopyTest, ActionsWithoutAReverseAnswerNullWithALogLine) {
  EXPECT_EQ(MoveTo::create(1, {1, 1})->reverse(), nullptr);
  EXPECT_EQ(Sequence::create({MoveBy::create(1, {1, 1}), RemoveSelf::create()})->reverse(),
            nullptr);
  // Undoing a scale by 0 would need a factor of 1 / 0.
  EXPECT_EQ(ScaleBy::create(1, 0)->reverse(), nullptr);
  EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1))->reverse(), nullptr);
  // One line for each refusal: a sequence holding a part that cannot be reversed reports once, not
  // once for itself and again for the part.
  EXPECT_EQ(reports.logLines().size(), 4u);
}

}  // namespace
}  // namespace roost
