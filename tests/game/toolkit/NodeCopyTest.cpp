/*
 * Checks util::copy, which makes a fresh node showing the same picture as its source, for sprites,
 * nine-slice sprites and nodes of unknown type. What belongs to the picture is carried over:
 * texture, rectangle, rotation in the sheet, cap insets and preferred size. Position, scale,
 * colour, opacity, flips and children start at their defaults. The form that takes a plain node
 * finds the real type itself and reports what it cannot copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "NodeCopy.h"
#include "ToolkitFixture.h"
#include "engine/node/ColorNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/Scale9Sprite.h"

namespace {

using roost::Rect;
using roost::Size;
using roost::Sprite;
using roost::Vec2;
using ::testing::StartsWith;

using NodeCopyTest = toolkit_test::ToolkitTest;

TEST_F(NodeCopyTest, ASpriteCopyShowsTheSameRectangleAndNothingElse) {
  roost::Texture2D* texture = solidTexture(64, 32, {255, 255, 255, 255});
  Sprite* source = Sprite::createWithTexture(texture, {8, 4, 20, 10});
  // A trimmed frame: larger untrimmed size, turned, with an offset, and
  // everything a node carries besides its picture.
  source->setTextureRect({8, 4, 20, 10}, true, {30, 40});
  source->setPosition(100, 200);
  source->setScale(3);
  source->setRotation(45);
  source->setColor({10, 20, 30});
  source->setOpacity(40);
  source->setFlipX(true);
  source->addChild(Sprite::create());

  // The source now differs from a new sprite in each property read below, so a value carried over
  // by mistake would show.
  Sprite* copy = util::copy(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, source);
  EXPECT_EQ(copy->getTexture(), texture);
  EXPECT_EQ(copy->getTextureRect(), Rect(8, 4, 20, 10));
  EXPECT_TRUE(copy->isTextureRectRotated());
  // The source's untrimmed size of (30, 40) is dropped; the copy takes the 20 by 10 of the
  // rectangle and therefore has no offset.
  EXPECT_EQ(copy->getContentSize(), Size(20, 10)) << "untrimmed size is the rectangle's";
  EXPECT_EQ(copy->getFrameOffset(), Vec2(0, 0));
  EXPECT_EQ(copy->getPosition(), Vec2(0, 0));
  EXPECT_EQ(copy->getScaleX(), 1);
  EXPECT_EQ(copy->getRotation(), 0);
  EXPECT_EQ(copy->getColor(), (roost::Color3B{255, 255, 255}));
  EXPECT_EQ(copy->getOpacity(), 255);
  EXPECT_FALSE(copy->isFlipX());
  EXPECT_EQ(copy->getChildrenCount(), 0u);
  EXPECT_EQ(copy->getParent(), nullptr);
  EXPECT_EQ(copy->retainCount(), 1u) << "owned by the release pool only";
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(NodeCopyTest, TheNodeFormCopiesSpritesAndReportsOtherNodes) {
  Sprite* source = Sprite::createWithTexture(solidTexture(4, 4, {}));
  roost::Node* copy = util::copy(static_cast<roost::Node*>(source));
  auto* sprite = dynamic_cast<Sprite*>(copy);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getTexture(), source->getTexture());
  EXPECT_TRUE(reports.assertions().empty());

  roost::Node* others[] = {roost::Node::create(), roost::ColorNode::create(),
                           roost::ColorLayer::create({0, 0, 0, 255}), nullptr};
  for (roost::Node* other : others) {
    // Cleared for each node, so the single report expected below belongs to this call.
    reports.clear();
    EXPECT_EQ(util::copy(other), nullptr);
    ASSERT_EQ(reports.assertions().size(), 1u);
    EXPECT_THAT(reports.assertions()[0], StartsWith("Classes/NodeCopy function:copy line:"));
  }
}

TEST_F(NodeCopyTest, ANineSliceCopyIsStretchedLikeItsSource) {
  roost::SpriteFrame* frame =
      roost::SpriteFrame::create(solidTexture(40, 40, {255, 255, 255, 255}), {2, 2, 38, 38});
  // The insets leave 15 points on each side of the middle, as 38 - 15 - 8 = 15, so the corners are
  // all of one size.
  roost::Scale9Sprite* source = roost::Scale9Sprite::createWithSpriteFrame(frame, {15, 15, 8, 8});
  source->setPreferredSize({120, 60});
  source->setPosition(10, 20);
  source->setColor({210, 210, 210});
  source->setOpacity(90);

  // The same checks run on both forms: the one for the nine-slice type and the one that has to
  // discover it from a plain node.
  for (roost::Node* made : {static_cast<roost::Node*>(util::copy(source)),
                            util::copy(static_cast<const roost::Node*>(source))}) {
    auto* copy = dynamic_cast<roost::Scale9Sprite*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->getSpriteFrame(), frame);
    EXPECT_EQ(copy->getCapInsets(), Rect(15, 15, 8, 8));
    EXPECT_EQ(copy->getPreferredSize(), Size(120, 60));
    EXPECT_EQ(copy->getPosition(), Vec2(0, 0));
    EXPECT_EQ(copy->getColor(), (roost::Color3B{255, 255, 255}));
    EXPECT_EQ(copy->getOpacity(), 255);
    EXPECT_EQ(copy->retainCount(), 1u);
    // The same nine pieces, in the same places.
    const auto expected = source->quads();
    // Comparing the quads shows that the stretching itself agrees, beyond the settings it is
    // derived from.
    const auto actual = copy->quads();
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(actual[i].bottomLeft.position, expected[i].bottomLeft.position) << i;
      EXPECT_EQ(actual[i].topRight.position, expected[i].topRight.position) << i;
      EXPECT_EQ(actual[i].topRight.texCoord, expected[i].topRight.texCoord) << i;
    }
  }
  // The typed form answers null with null and reports nothing, while the plain node form raises an
  // assertion for it. The cast selects the form.
  EXPECT_EQ(util::copy(static_cast<const roost::Scale9Sprite*>(nullptr)), nullptr);
  EXPECT_TRUE(reports.assertions().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(NodeCopyTest, ASpriteWithoutPictureHasNoCopy) {
  // A sprite without a texture has nothing to show, so the result is null; this counts as a normal
  // answer and is not reported.
  EXPECT_EQ(util::copy(Sprite::create()), nullptr);
  EXPECT_EQ(util::copy(static_cast<const Sprite*>(nullptr)), nullptr);
  EXPECT_TRUE(reports.assertions().empty());
}

}  // namespace
