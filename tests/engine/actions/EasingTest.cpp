/*
 * Tests the easing wrappers in two ways. The curve itself is sampled by driving an eased move by
 * hand, without the manager, so progress values can be chosen exactly. The timing is checked by
 * running the eased action through frames. One shared table of factories feeds most tests, so an
 * easing added there is covered by them at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActionTestSupport.h"
#include "engine/actions/Actions.h"

namespace roost {
namespace {

using EasingTest = testing::ActionTest;

struct Easing {
  const char* name;
  // Passes its argument straight on, null included, which the test of bad arguments relies on.
  std::function<ActionEase*(ActionInterval*)> make;
};

// Built on first use and then shared, so the references that callers loop over stay valid.
const std::vector<Easing>& allEasings() {
  static const std::vector<Easing> easings = {
      {"exponential in", [](ActionInterval* a) { return EaseExponentialIn::create(a); }},
      {"exponential out", [](ActionInterval* a) { return EaseExponentialOut::create(a); }},
      {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); }},
      {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); }},
      {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); }},
      {"elastic out, slow", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.9f); }},
      {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); }},
      {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); }},
      {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }},
  };
  return easings;
}

// The eased progress at each of `steps` + 1 evenly spaced points, read from a
// move of 0 to 1 along x.
std::vector<float> curve(const Easing& easing, Node* node, int steps = 100) {
  // The distance is 1, so the node's x is the eased progress itself.
  ActionEase* eased = easing.make(MoveBy::create(1, {1, 0}));
  // The move is relative to where the node stands, and the node is reused from curve to curve;
  // without the reset each curve would start where the last one ended.
  node->setPosition(0, 0);
  eased->startWithTarget(node);
  std::vector<float> values;
  for (int i = 0; i <= steps; ++i) {
    // The last point is 100 / 100, exactly 1, as the test of the end points needs.
    eased->update(static_cast<float>(i) / steps);
    values.push_back(node->getPosition().x);
  }
  eased->stop();
  return values;
}

TEST_F(EasingTest, EveryEasingMapsZeroToZeroAndOneToOneExactly) {
  Node* node = runningNode();
  for (const Easing& easing : allEasings()) {
    SCOPED_TRACE(easing.name);
    const std::vector<float> values = curve(easing, node);
    // Exact on purpose: a bare exponential curve, 2 to the power 10(t - 1), is still about 0.001
    // at t = 0, which would make a node jump as the action starts.
    EXPECT_EQ(values.front(), 0.0f);
    EXPECT_EQ(values.back(), 1.0f);
  }
}

TEST_F(EasingTest, CurvesHaveTheirShape) {
  Node* node = runningNode();
  // An unknown name answers an empty vector, which the checks below cannot take, so the names used
  // here must match the table letter for letter.
  auto byName = [&](const char* name) {
    for (const Easing& easing : allEasings()) {
      if (std::string(easing.name) == name) return curve(easing, node);
    }
    return std::vector<float>();
  };
  const auto backOut = byName("back out");
  EXPECT_GT(*std::max_element(backOut.begin(), backOut.end()), 1.05f) << "overshoots the end";
  const auto backIn = byName("back in");
  EXPECT_LT(*std::min_element(backIn.begin(), backIn.end()), -0.05f) << "backs off first";
  const auto elastic = byName("elastic out");
  EXPECT_GT(*std::max_element(elastic.begin(), elastic.end()), 1.2f);

  for (const char* name :
       {"exponential in", "exponential out", "sine in", "sine out", "sine in-out"}) {
    SCOPED_TRACE(name);
    const auto values = byName(name);
    // Unlike the back and elastic curves, these never turn round, so their samples must already be
    // in order.
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << "moves forward only";
  }
  // Index 50 of the 101 samples is half time: an "in" curve is still behind the straight line
  // there, an "out" curve is ahead of it, and the sine in-out crosses it.
  EXPECT_LT(byName("exponential in")[50], 0.1f);
  EXPECT_GT(byName("exponential out")[50], 0.9f);
  EXPECT_LT(byName("sine in")[50], 0.5f);
  EXPECT_GT(byName("sine out")[50], 0.5f);
  EXPECT_NEAR(byName("sine in-out")[50], 0.5f, 1e-6f);
}

TEST_F(EasingTest, AnEasedMoveEndsOnItsTargetAfterItsDuration) {
  for (const Easing& easing : allEasings()) {
    SCOPED_TRACE(easing.name);
    Node* node = runningNode();
    // 0.5 s is 30 frames whatever the curve, even for those that pass the target on the way.
    EXPECT_EQ(framesToFinish(node, easing.make(MoveBy::create(0.5f, {40, 0}))), 30);
    EXPECT_EQ(node->getPosition().x, 40);
  }
}

TEST_F(EasingTest, BadArgumentsFallBackWithALogLine) {
  for (const Easing& easing : allEasings()) {
    SCOPED_TRACE(easing.name);
    EXPECT_EQ(easing.make(nullptr), nullptr);
  }
  EXPECT_EQ(reports.logLines().size(), allEasings().size());
  // Cleared so that the count at the end covers only the two periods below.
  reports.clear();
  // Leaving the period out is normal and logs nothing; the negative one below falls back to the
  // same 0.3 and accounts for the single log line.
  EXPECT_FLOAT_EQ(EaseElasticOut::create(DelayTime::create(1))->getPeriod(), 0.3f);
  EXPECT_FLOAT_EQ(EaseElasticOut::create(DelayTime::create(1), -2)->getPeriod(), 0.3f);
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(EasingTest, InAndOutEasingsReverseIntoEachOther) {
  auto* in = EaseSineIn::create(MoveBy::create(1, {10, 0}));
  // Played backwards, a slow start becomes a slow end, so the reverse has to be the opposite
  // easing around the reversed move.
  auto* reversed = dynamic_cast<EaseSineOut*>(in->reverse());
  ASSERT_NE(reversed, nullptr);
  Node* node = runningNode();
  // The reversed move goes by -10, so starting from 10 brings the node to 0.
  node->setPosition(10, 0);
  EXPECT_EQ(framesToFinish(node, reversed), 60);
  EXPECT_FLOAT_EQ(node->getPosition().x, 0);
}

}  // namespace
}  // namespace roost
