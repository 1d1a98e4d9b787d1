#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "TextContrast.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Scale9Sprite.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

constexpr Color4B kBackdrop{40, 60, 100, 255};

class DrawTextAndPanelsTest : public testing::RenderTest {
 protected:
  Scene* backdrop() {
    Scene* root = Scene::create();
    root->addChild(ColorLayer::create(kBackdrop));
    return root;
  }
  // Pixels of the frame that differ from the backdrop, inside a rectangle of design space.
  static int inkInside(const RgbaImage& frame, Rect area) {
    int ink = 0;
    for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y) {
      for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
        if (!colorNear(pixelAtPoint(frame, x, y), kBackdrop, 8)) ++ink;
      }
    }
    return ink;
  }
  // Frame pixels (y down) around every pixel of the region darker than a
  // tenth of white's luminance.
  static Rect darkBounds(const RgbaImage& frame, Rect region) {
    float left = region.maxX(), top = region.maxY(), right = region.minX(), bottom = region.minY();
    for (int y = static_cast<int>(region.minY()); y < static_cast<int>(region.maxY()); ++y) {
      for (int x = static_cast<int>(region.minX()); x < static_cast<int>(region.maxX()); ++x) {
        if (testing::relativeLuminance(frame.pixelAt(x, y)) >= 0.1) continue;
        left = std::min(left, static_cast<float>(x));
        right = std::max(right, static_cast<float>(x + 1));
        top = std::min(top, static_cast<float>(y));
        bottom = std::max(bottom, static_cast<float>(y + 1));
      }
    }
    return Rect(left, top, right - left, bottom - top);
  }
  // The same outside all of the boxes, over the whole frame.
  static int inkOutside(const RgbaImage& frame, const std::vector<Rect>& boxes) {
    int ink = 0;
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) {
        const Vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        bool inside = false;
        for (const Rect& box : boxes) inside = inside || box.containsPoint(centre);
        if (!inside && !colorNear(pixelAtPoint(frame, x, y), kBackdrop, 8)) ++ink;
      }
    }
    return ink;
  }
};

TEST_F(DrawTextAndPanelsTest, AnEnglishLabelIsDrawnInItsBoxTintedAndFaded) {
  ASSERT_TRUE(open({200, 112}, {200, 112}));
  Scene* root = backdrop();
  Label* title = Label::create("Perch", "Fonts/LilitaOne.ttf", 34);
  title->setColor({255, 214, 120});
  title->setPosition(100, 84);
  root->addChild(title);
  Label* paragraph = Label::create("Every move has a time limit. Keep an eye on the clock!",
                                   "Fonts/LilitaOne.ttf", 14, {180, 0}, TextAlignment::Center);
  paragraph->setOpacity(160);
  paragraph->setPosition(100, 34);
  root->addChild(paragraph);
  const RgbaImage frame = drawFrame(root);

  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u);
  EXPECT_GT(inkInside(frame, title->boundingBox()), 200);
  EXPECT_GT(inkInside(frame, paragraph->boundingBox()), 400);
  EXPECT_EQ(inkOutside(frame, {title->boundingBox(), paragraph->boundingBox()}), 0);
  EXPECT_TRUE(testing::matchesReference(frame, "label-english"));
}

TEST_F(DrawTextAndPanelsTest, AChineseLabelWrapsBetweenCharactersInItsBox) {
  ASSERT_TRUE(open({160, 96}, {160, 96}));
  Scene* root = backdrop();
  Label* label = Label::create("六只或更多同色的鸟连在一起就会飞走，斜着相连也算！",
                               "Fonts/HuaKangShaoNv.ttf", 18, {140, 0});
  label->setPosition(80, 48);
  root->addChild(label);
  ASSERT_GT(label->getContentSize().height, 3 * 18.0f) << "the text should take several lines";
  const RgbaImage frame = drawFrame(root);

  EXPECT_GT(inkInside(frame, label->boundingBox()), 400);
  EXPECT_EQ(inkOutside(frame, {label->boundingBox()}), 0);
  EXPECT_TRUE(testing::matchesReference(frame, "label-chinese"));
}

TEST_F(DrawTextAndPanelsTest, AnOutlineOrShadowUnderTheGlyphsMakesLightTextReadOnALightGround) {
  ASSERT_TRUE(open({200, 150}, {200, 150}));
  Scene* root = Scene::create();
  const Color4B peach{255, 226, 196, 255};
  root->addChild(ColorLayer::create(peach));
  auto addLabel = [root](const char* text, Color3B color, float y) {
    Label* label = Label::create(text, "Fonts/LilitaOne.ttf", 30);
    label->setColor(color);
    label->setPosition(100, y);
    root->addChild(label);
    return label;
  };
  Label* plain = addLabel("1250", {255, 255, 255}, 126);
  Label* outlined = addLabel("1250", {255, 255, 255}, 80);
  outlined->setOutline({{20, 12, 8}, 3, 1.5f, {}});
  // Tinted and faded: band and glyphs go together.
  Label* shadowed = addLabel("+6x2", {118, 179, 28}, 26);
  shadowed->setOutline({{20, 12, 8}, 2, 1.5f, {1, -2}});
  shadowed->setOpacity(200);
  const RgbaImage frame = drawFrame(root);

  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 4u) << "one quad a label";
  // Each measure draws the frame again, with the label in another colour too.
  auto measure = [this, root](Label* label) {
    return testing::measureLabelContrast(label, Director::current()->getView(),
                                         [this, root] { return drawFrame(root); });
  };
  const testing::TextContrast without = measure(plain);
  const testing::TextContrast with = measure(outlined);
  const testing::TextContrast shadow = measure(shadowed);
  EXPECT_LT(without.ratio, 1.5) << without;
  EXPECT_GT(with.ratio, 10) << with;
  // The shadow's band lies down and to the right of the glyphs: it reaches
  // further past them below than above, and further right than left.
  const Rect ink = shadow.inkBounds;
  const Rect dark =
      darkBounds(frame, testing::frameRegionOf(shadowed, Director::current()->getView(), 8));
  EXPECT_GT(dark.maxY() - ink.maxY(), ink.minY() - dark.minY()) << "frame rows run down";
  EXPECT_GT(dark.maxX() - ink.maxX(), ink.minX() - dark.minX());
  // The band reaches past the label's box, which stays the text's.
  EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
  const Rect box = outlined->boundingBox();
  EXPECT_FALSE(
      colorNear(pixelAtPoint(frame, static_cast<int>(box.minX()) - 2, static_cast<int>(box.midY())),
                peach, 40))
      << "dark just left of the box";
  EXPECT_TRUE(
      colorNear(pixelAtPoint(frame, static_cast<int>(box.minX()) - 8, static_cast<int>(box.midY())),
                peach, 2))
      << "the peach ground further out";
  EXPECT_TRUE(testing::matchesReference(frame, "label-outlined"));
}

TEST_F(DrawTextAndPanelsTest, NineSlicePanelsStretchWithoutStretchingTheirCorners) {
  ASSERT_TRUE(open({200, 120}, {200, 120}));
  Scene* root = backdrop();
  const Rect insets(15, 15, 8, 8);
  // Natural size, wide and tinted, tall and faded, smaller than its corners.
  Scale9Sprite* natural = Scale9Sprite::create("Images/rounded-rectangle.png", insets);
  natural->setPosition(30, 90);
  Scale9Sprite* wide = Scale9Sprite::create("Images/rounded-rectangle.png", insets);
  wide->setPreferredSize({120, 40});
  wide->setColor({255, 140, 40});
  wide->setPosition(130, 90);
  Scale9Sprite* tall = Scale9Sprite::create("Images/rounded-rectangle.png", insets);
  tall->setPreferredSize({50, 60});
  tall->setColor({110, 218, 246});
  tall->setOpacity(128);
  tall->setPosition(40, 34);
  Scale9Sprite* small = Scale9Sprite::create("Images/rounded-rectangle.png", insets);
  small->setPreferredSize({20, 20});
  small->setPosition(100, 30);
  Scale9Sprite* bar = Scale9Sprite::create("Images/item-bar.png", Rect(18, 18, 6, 6));
  bar->setPreferredSize({60, 44});
  bar->setPosition(160, 30);
  for (Node* panel :
       {static_cast<Node*>(natural), static_cast<Node*>(wide), static_cast<Node*>(tall),
        static_cast<Node*>(small), static_cast<Node*>(bar)}) {
    root->addChild(panel);
  }
  const RgbaImage frame = drawFrame(root);

  // Five panels of nine pieces each, one draw call a panel (plus the backdrop).
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 6u);
  // The wide panel: solid tint in its middle and along its stretched edges,
  // the backdrop just outside its rounded corner.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 130, 90), {255, 140, 40, 255}, 3));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 130, 72), {255, 140, 40, 255}, 3));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 71, 71), kBackdrop, 3));
  // The faded one: half its tint over the backdrop.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 34), {75, 139, 173, 255}, 4));
  EXPECT_TRUE(testing::matchesReference(frame, "nine-slice-panels"));
}

}  // namespace
}  // namespace roost
