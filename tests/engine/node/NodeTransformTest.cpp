/*
 * Checks the engine's 2D affine transforms and then the node coordinate conversions, comparing
 * results with values worked out by hand. The first group composes, inverts and applies transforms
 * directly. The second group sets position, rotation, scale and anchor on nodes and reads the
 * outcome through point conversions and bounding boxes. The conventions pinned here are that y
 * points up, positive rotation is clockwise, and concat runs its receiver before its argument.
 */
#include <gtest/gtest.h>

#include "engine/math/AffineTransform.h"
#include "engine/node/Node.h"
#include "support/FrameStepper.h"

namespace roost {
namespace {

using NodeTransformTest = testing::FrameTest;

// Rotations produce rounded floats and some expected values are typed to five decimals, so the
// comparisons need a tolerance instead of exact equality.
constexpr float kNear = 1e-3f;

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, kNear);
  EXPECT_NEAR(actual.y, expected.y, kNear);
}

void expectNear(const Rect& actual, const Rect& expected) {
  expectNear(actual.origin, expected.origin);
  EXPECT_NEAR(actual.size.width, expected.size.width, kNear);
  EXPECT_NEAR(actual.size.height, expected.size.height, kNear);
}

// Order matters because scaling also stretches an earlier move. Scale then move takes (1, 1) to
// (2, 3) to (12, 23), while move then scale takes it to (11, 21) to (22, 63).
TEST(AffineTransformTest, ConcatAppliesTheFirstTransformFirst) {
  const auto scale = AffineTransform::scaling(2, 3);
  const auto move = AffineTransform::translation(10, 20);
  expectNear(scale.concat(move).apply({1, 1}), {12, 23});
  expectNear(move.concat(scale).apply({1, 1}), {22, 63});
  expectNear(AffineTransform::rotation(90).apply({1, 0}), {0, -1});  // clockwise, y up
}

// Scaling x by 0 flattens the plane onto a line, so no inverse exists. Callers of inverted() then
// get the identity, not infinities from a division by zero.
TEST(AffineTransformTest, InverseUndoesTheTransformAndASingularOneGivesIdentity) {
  const auto t = AffineTransform::rotation(30)
                     .concat(AffineTransform::scaling(2, 0.5f))
                     .concat(AffineTransform::translation(-7, 4));
  expectNear(t.inverted().apply(t.apply({3, -5})), {3, -5});
  EXPECT_FALSE(AffineTransform::scaling(0, 1).isInvertible());
  EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), AffineTransform::identity());
}

// The corners land on (0, 0), (1.414, -1.414), (1.414, 1.414) and (2.828, 0). The smallest upright
// box around them starts at y = -1.414 and is 2.828 on each side.
TEST(AffineTransformTest, RectMapsToTheBoundingBoxOfItsCorners) {
  expectNear(AffineTransform::rotation(45).apply(Rect(0, 0, 2, 2)),
             Rect(0, -1.41421f, 2.82843f, 2.82843f));
}

TEST_F(NodeTransformTest, ChildOfARotatedScaledParentMapsPointsBothWays) {
  RefPtr<Node> parent = Node::create();
  parent->setPosition(100, 50);
  parent->setRotation(90);
  parent->setScale(2);
  Node* child = Node::create();
  child->setPosition(10, 0);
  parent->addChild(child);

  // (10, 0) scaled by 2 is (20, 0); a quarter turn clockwise makes it (0, -20).
  expectNear(child->convertToWorldSpace({0, 0}), {100, 30});
  expectNear(child->convertToNodeSpace({100, 30}), {0, 0});
  // Up turns to the right after a clockwise quarter turn.
  expectNear(child->convertToNodeSpace({100 + 2 * 3, 30}), {0, 3});
  // A round trip through both conversions must return the starting point, also for points with
  // negative coordinates.
  for (Vec2 p : {Vec2(0, 0), Vec2(5, -3), Vec2(-40, 17)}) {
    expectNear(child->convertToNodeSpace(child->convertToWorldSpace(p)), p);
  }
}

// The anchor is a fraction of the content size, so (0.5, 0.5) of 40 x 20 is the point (20, 10).
// Normally that point sits on the position, giving a corner at (80, 90). When it is ignored the
// corner sits on the position, and a quarter turn about the centre (120, 110) gives the 20 x 40
// box at (110, 90).
TEST_F(NodeTransformTest, AnchorPlacesTurnsAndScalesTheContent) {
  struct Case {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float rotation;
    float scaleX, scaleY;
    Rect box;
  };
  // A 40 x 20 node at (100, 100).
  const Case cases[] = {
      {"plain node: position is the lower left corner", {0, 0}, false, 0, 1, 1, {100, 100, 40, 20}},
      {"centred anchor", {0.5f, 0.5f}, false, 0, 1, 1, {80, 90, 40, 20}},
      {"centred and turned", {0.5f, 0.5f}, false, 90, 1, 1, {90, 80, 20, 40}},
      {"scaled about the anchor", {0.5f, 0.5f}, false, 0, 2, 0.5f, {60, 95, 80, 10}},
      {"anchor ignored for the position", {0.5f, 0.5f}, true, 0, 1, 1, {100, 100, 40, 20}},
      {"ignored anchor still turns about it", {0.5f, 0.5f}, true, 90, 1, 1, {110, 90, 20, 40}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefPtr<Node> node = Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 100);
    node->setAnchorPoint(c.anchor);
    node->ignoreAnchorPointForPosition(c.ignoreAnchor);
    node->setRotation(c.rotation);
    node->setScaleX(c.scaleX);
    node->setScaleY(c.scaleY);
    expectNear(node->boundingBox(), c.box);
    const Vec2 inside(7, 3);
    // The two transforms must stay inverses of each other for each mix of anchor, turn and scale
    // in the table.
    expectNear(node->parentToNodeTransform().apply(node->nodeToParentTransform().apply(inside)),
               inside);
  }
}

TEST_F(NodeTransformTest, AnchorRelativeConversionsMeasureFromTheAnchor) {
  RefPtr<Node> node = Node::create();
  node->setContentSize({40, 20});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(100, 100);
  // The node has no parent, so its position is also the world point of its anchor. That point is
  // the origin of the anchor-relative space but (20, 10) when measured from the lower left corner.
  expectNear(node->convertToNodeSpaceAR({100, 100}), {0, 0});
  expectNear(node->convertToNodeSpace({100, 100}), {20, 10});
  expectNear(node->convertToWorldSpaceAR({5, 5}), {105, 105});
}

}  // namespace
}  // namespace roost
