/*
 * Checks the tinted text panels, the font chosen for a language, the label helper and the
 * two-layer tint that covers the screen. A panel is made from a colour, an opacity and optionally
 * a text, and the text becomes its one child label. Expected panel sizes are worked out from the
 * measured label plus margins, so the tests don't depend on the exact metrics of a font. The
 * fixture supplies the language switch and the collected assertion reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ButtonsFixture.h"
#include "GradientLayer.h"
#include "LabelUtil.h"
#include "RoundedRectangle.h"
#include "engine/base/Array.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/GradientColorLayer.h"
#include "engine/widgets/Label.h"

namespace {

using roost::Color3B;
using roost::Color4B;
using roost::Label;
using roost::LanguageType;
using roost::Rect;
using roost::Size;
using roost::TextAlignment;
using roost::VerticalTextAlignment;

using PanelsTest = buttons_test::ButtonsTest;

// Gives null when the panel has no child, several children or one that is not a label, so a caller
// has to assert on the result before using it.
Label* labelOf(const RoundedRectangle* panel) {
  if (panel->getChildrenCount() != 1) return nullptr;
  return dynamic_cast<Label*>(panel->getChildren()->objectAtIndex(0));
}

TEST_F(PanelsTest, ARoundedRectangleIsThePanelPictureWithItsCentreSliceTinted) {
  RoundedRectangle* panel = RoundedRectangle::create({68, 148, 53}, 240);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTexture(),
            roost::TextureCache::current().addImage(RoundedRectangle::kPicture));
  // The insets start 15 points in and span 8, so 15 + 8 + 15 makes up the 38 points of the
  // picture. The middle 8 are the part that stretches.
  EXPECT_EQ(panel->getCapInsets(), Rect(15, 15, 8, 8));
  EXPECT_EQ(panel->getOriginalSize(), Size(38, 38));
  // Without a preferred size the panel is as large as its picture.
  EXPECT_EQ(panel->getContentSize(), Size(38, 38));
  EXPECT_EQ(panel->getColor(), (Color3B{68, 148, 53}));
  EXPECT_EQ(panel->getOpacity(), 240);
  EXPECT_EQ(panel->getChildrenCount(), 0u);
  panel->setPreferredSize({380, 260});
  EXPECT_EQ(panel->getContentSize(), Size(380, 260));
}

TEST_F(PanelsTest, ATextPanelIsItsTextPlusTheMarginsOfTheLanguage) {
  struct Case {
    LanguageType language;
    const char* text;
    float width;
    const char* font;
    float marginY;
  };
  // Width counts characters of the font size 21, and 0 stands for no wrapping. The vertical
  // margins are in proportion to that size as well: 11.55 is 0.55 * 21 and 9.45 is 0.45 * 21.
  const std::vector<Case> cases = {
      {LanguageType::English, "No place", 0, "Fonts/Unkempt.ttf", 11.55f},
      {LanguageType::English, "No place left for the string", 7, "Fonts/Unkempt.ttf", 11.55f},
      {LanguageType::French, "Plus de place", 9, "Fonts/Unkempt.ttf", 11.55f},
      {LanguageType::Chinese, "没有位置了没有位置了", 6, "Fonts/HuaKangShaoNv.ttf", 9.45f},
      {LanguageType::Chinese, "没有位置", 0, "Fonts/HuaKangShaoNv.ttf", 9.45f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    setLanguage(c.language);
    RoundedRectangle* panel = RoundedRectangle::create({1, 2, 3}, 200, c.text, c.width);
    ASSERT_NE(panel, nullptr);
    Label* label = labelOf(panel);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), c.text);
    EXPECT_EQ(label->getFontFile(), c.font);
    EXPECT_EQ(label->getFontSize(), 21);
    // The box is width times font size, so 7 characters make 147 points. Its height of 0 leaves
    // the height to the text.
    EXPECT_EQ(label->getDimensions(), Size(21 * c.width, 0));
    EXPECT_EQ(label->getHorizontalAlignment(), TextAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), VerticalTextAlignment::Center);

    // Measured first, because the panel's expected size is built on it. A text height of 0 would
    // let the checks below pass on the margins alone.
    const Size text = label->getContentSize();
    EXPECT_GT(text.height, 0) << "the font was found";
    // An unwrapped label is as wide as its text, so there is no fixed width to compare with.
    if (c.width > 0) {
      EXPECT_FLOAT_EQ(text.width, 21 * c.width);
    }
    const Size size = panel->getContentSize();
    // The horizontal margins together are 44.1, which is 2.1 * 21, in both fonts. Only the
    // vertical ones depend on the language.
    EXPECT_FLOAT_EQ(size.width, text.width + 44.1f);
    EXPECT_FLOAT_EQ(size.height, text.height + 2 * c.marginY);
    EXPECT_EQ(label->getPosition(), roost::Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(panel->getColor(), (Color3B{1, 2, 3}));
    EXPECT_EQ(panel->getOpacity(), 200);
    EXPECT_EQ(panel->getCapInsets(), Rect(15, 15, 8, 8));
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(PanelsTest, TheInterfaceFontFollowsTheLanguage) {
  // Chinese alone has a font of its own in this table; the others share one.
  const std::vector<std::pair<LanguageType, const char*>> cases = {
      {LanguageType::Chinese, "Fonts/HuaKangShaoNv.ttf"},
      {LanguageType::English, "Fonts/Unkempt.ttf"},
      {LanguageType::Japanese, "Fonts/Unkempt.ttf"},
      {LanguageType::Korean, "Fonts/Unkempt.ttf"},
  };
  for (const auto& [language, font] : cases) {
    setLanguage(language);
    EXPECT_EQ(util::languageFont(), font) << static_cast<int>(language);
  }
}

// The same text is laid out in a box of 4 characters and without a box. With size 28 the box is 4
// * 28 = 112 points wide.
TEST_F(PanelsTest, ALabelsWidthCountsCharactersOfTheFontSize) {
  Label* wrapped = util::createLabel("one two three four five", "Fonts/Unkempt.ttf", 28, 4,
                                     TextAlignment::Center, VerticalTextAlignment::Center);
  Label* single = util::createLabel("one two three four five", "Fonts/Unkempt.ttf", 28, 0,
                                    TextAlignment::Center, VerticalTextAlignment::Center);
  ASSERT_NE(wrapped, nullptr);
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(wrapped->getDimensions(), Size(112, 0));
  // The label keeps the full width of its box, however short the wrapped lines are.
  EXPECT_FLOAT_EQ(wrapped->getContentSize().width, 112);
  EXPECT_EQ(wrapped->getHorizontalAlignment(), TextAlignment::Center);
  EXPECT_EQ(single->getDimensions(), Size(0, 0));
  EXPECT_GT(single->getContentSize().width, 112) << "one line, as wide as the text";
  EXPECT_GT(wrapped->getContentSize().height, 2 * single->getContentSize().height)
      << "the narrow box wraps the text over several lines";
}

TEST_F(PanelsTest, AGradientLayerTintsTheScreenAndDarkensItsLowerPart) {
  GradientLayer* layer = GradientLayer::create({20, 40, 60, 128});
  ASSERT_NE(layer, nullptr);
  roost::ColorLayer* tint = layer->getColorLayer();
  roost::GradientColorLayer* shade = layer->getGradientLayer();
  ASSERT_NE(tint, nullptr);
  ASSERT_NE(shade, nullptr);
  // Asserted, not just expected, so that the two reads by index below stay in range.
  ASSERT_EQ(layer->getChildrenCount(), 2u);
  EXPECT_EQ(layer->getChildren()->objectAtIndex(0), tint) << "the tint lies below";
  EXPECT_EQ(layer->getChildren()->objectAtIndex(1), shade);
  EXPECT_EQ(tint->getColor4B(), (Color4B{20, 40, 60, 128}));
  EXPECT_EQ(tint->getContentSize(), Size(800, 480));
  EXPECT_EQ(shade->getContentSize(), Size(800, 480));

  // The shade is black throughout and only its alpha changes, from 0 along the top edge to 100 of
  // 255 along the bottom.
  const roost::GradientColorLayer::Corners corners = shade->cornerColors();
  EXPECT_EQ(corners.topLeft, (Color4B{0, 0, 0, 0}));
  EXPECT_EQ(corners.topRight, (Color4B{0, 0, 0, 0}));
  EXPECT_EQ(corners.bottomLeft, (Color4B{0, 0, 0, 100}));
  EXPECT_EQ(corners.bottomRight, (Color4B{0, 0, 0, 100}));

  // The alpha is taken over with the colour: the tint goes from 128 to a full 255.
  layer->setColor({200, 100, 0, 255});
  EXPECT_EQ(tint->getColor4B(), (Color4B{200, 100, 0, 255}));
  EXPECT_EQ(shade->cornerColors().bottomLeft, (Color4B{0, 0, 0, 100})) << "the shade stays";
}

}  // namespace
