/*
 * Builds labels with real fonts and holds their box, picture and font size against a layout worked
 * out separately. styleOf copies a label's settings into a text style, TextRasterizer lays out the
 * same text with it, and the two sizes have to agree. Whether the text was rasterised again is
 * judged by comparing texture pointers. A parameterised fixture covers the shrinking of text to a
 * maximum width.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextRasterizer.h"
#include "engine/widgets/Label.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

constexpr const char* kEnglishFont = "Fonts/LilitaOne.ttf";
constexpr const char* kChineseFont = "Fonts/HuaKangShaoNv.ttf";
// Has no spaces, so a layout that broke lines at spaces alone could not wrap it.
constexpr const char* kChineseText = "这一列是接下来的四只鸟。用手指划过相邻的空格。";

using LabelTest = testing::EngineTest;

// Takes the font size asked for, not the shown one, and leaves out the outline and the maximum
// width. A layout made from it gives the plain text at full size, so a test about shrinking has to
// put in its own font size.
TextStyle styleOf(const Label* label) {
  TextStyle style;
  style.fontPath = FileSystem::current()->fullPathForFilename(label->getFontFile());
  style.fontSize = label->getFontSize();
  style.box = label->getDimensions();
  style.alignment = label->getHorizontalAlignment();
  style.verticalAlignment = label->getVerticalAlignment();
  return style;
}

TEST_F(LabelTest, TheContentSizeIsTheTextBoxAndTheTextureCoversIt) {
  struct Case {
    const char* font;
    const char* text;
    Size box;
  };
  const Case cases[] = {
      {kEnglishFont, "Perch", {}},
      {kEnglishFont, "Six or more birds of one colour fly away.", {120, 0}},
      {kEnglishFont, "Tall box", {200, 90}},
      {kChineseFont, kChineseText, {150, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Label::create(c.text, c.font, 20, c.box, TextAlignment::Center);
    ASSERT_NE(label, nullptr);
    const TextLayout layout = TextRasterizer::layout(c.text, styleOf(label));
    ASSERT_TRUE(layout.fontFound);
    EXPECT_EQ(label->getContentSize(),
              Size(static_cast<float>(layout.width), static_cast<float>(layout.height)));
    // Zero in a box leaves that side free: {120, 0} must come out exactly 120 wide, with the
    // height taken from the layout.
    if (c.box.width > 0) {
      EXPECT_EQ(label->getContentSize().width, c.box.width);
    }
    if (c.box.height > 0) {
      EXPECT_EQ(label->getContentSize().height, c.box.height);
    }
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getContentSize(), label->getContentSize());
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
  }
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(LabelTest, ChineseWrapsBetweenCharactersWithinTheBox) {
  Label* label = Label::create(kChineseText, kChineseFont, 20, {150, 0});
  const TextLayout layout = TextRasterizer::layout(kChineseText, styleOf(label));
  ASSERT_GT(layout.lines.size(), 2u);
  for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 150);
  EXPECT_EQ(label->getContentSize().height, static_cast<float>(layout.height));
}

TEST_F(LabelTest, RasterisesAgainOnlyWhenTheTextOrItsStyleChanges) {
  Label* label = Label::create("Score", kEnglishFont, 20);
  // Holding a reference keeps the first texture alive, so a new one cannot turn up at the same
  // address and pass for it.
  RefPtr<Texture2D> first = label->getTexture();
  ASSERT_NE(first.get(), nullptr);

  // Setting what it already has keeps the texture: no new rasterisation.
  label->setString("Score");
  label->setFontFile(kEnglishFont);
  label->setFontSize(20);
  label->setDimensions({});
  label->setHorizontalAlignment(TextAlignment::Left);
  label->setVerticalAlignment(VerticalTextAlignment::Top);
  label->setOutline({});
  label->setMaxWidth(0);
  // Colour and opacity are no part of the picture, so new values leave the texture alone.
  label->setColor({255, 0, 0});
  label->setOpacity(100);
  EXPECT_EQ(label->getTexture(), first.get());

  const Size before = label->getContentSize();
  label->setString("Score 120");
  EXPECT_NE(label->getTexture(), first.get());
  EXPECT_GT(label->getContentSize().width, before.width);

  // Each part of the style makes a new picture of the same text.
  using Change = void (*)(Label*);
  // Run in this order on one label, each starting from what the one before left. Clearing the
  // dimensions is a change only because {300, 0} was set earlier, and it has to come before
  // setMaxWidth(40), since a box width would wrap the text instead of shrinking it.
  const Change changes[] = {
      [](Label* l) { l->setFontSize(30); },
      [](Label* l) { l->setFontFile("Fonts/Unkempt.ttf"); },
      [](Label* l) {
        l->setDimensions({300, 0});
      },
      [](Label* l) { l->setHorizontalAlignment(TextAlignment::Right); },
      [](Label* l) { l->setVerticalAlignment(VerticalTextAlignment::Bottom); },
      [](Label* l) {
        l->setOutline({{0, 0, 0}, 2, 1, {}});
      },
      [](Label* l) {
        // Differs from the step before in the last field alone, so that field has to count as a
        // change too.
        l->setOutline({{0, 0, 0}, 2, 1, {1, -1}});
      },
      [](Label* l) { l->setDimensions({}); },
      [](Label* l) { l->setMaxWidth(40); },
  };
  for (Change change : changes) {
    RefPtr<Texture2D> old = label->getTexture();
    change(label);
    EXPECT_NE(label->getTexture(), old.get());
  }
}

TEST_F(LabelTest, EmptyTextShowsNothingButKeepsItsBox) {
  Label* label = Label::create("", kEnglishFont, 20, {100, 0});
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_EQ(label->getContentSize(), Size(100, 0));
  label->setString("Go");
  EXPECT_NE(label->getTexture(), nullptr);
  label->setString("");
  EXPECT_EQ(label->getTexture(), nullptr);
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(LabelTest, AMissingFontIsLoggedAndShowsNothing) {
  Label* label = Label::create("Perch", "Fonts/NoSuchFont.ttf", 20, {80, 30});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getTexture(), nullptr);
  // The label is still made and keeps the box it was given; only the texture is null.
  EXPECT_EQ(label->getContentSize(), Size(80, 30));
  EXPECT_FALSE(reports.logLines().empty());
}

TEST_F(LabelTest, ABareFontNameIsLookedForInTheFontFolder) {
  Label* bare = Label::create("Perch", "LilitaOne.ttf", 20);
  Label* full = Label::create("Perch", kEnglishFont, 20);
  ASSERT_NE(bare->getTexture(), nullptr);
  EXPECT_EQ(bare->getContentSize(), full->getContentSize());
  EXPECT_EQ(bare->getFontFile(), "LilitaOne.ttf");
}

TEST_F(LabelTest, AnOutlineWidensThePictureButNotTheBox) {
  Label* plain = Label::create("Perch 120", kEnglishFont, 24);
  Label* outlined = Label::create("Perch 120", kEnglishFont, 24);
  const TextOutline outline{{20, 12, 8}, 3, 1.5f, {}};
  outlined->setOutline(outline);
  EXPECT_EQ(outlined->getOutline(), outline);
  EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());
  ASSERT_NE(outlined->getTexture(), nullptr);
  // The margin goes on both sides of each axis, hence twice in the texture's width and height,
  // while the content size stays that of the plain text.
  const int margin = outline.margin();
  EXPECT_EQ(outlined->getTexture()->getContentSize(),
            Size(plain->getContentSize().width + 2.0f * margin,
                 plain->getContentSize().height + 2.0f * margin));
  // A new text keeps the outline.
  outlined->setString("Perch 4500");
  EXPECT_EQ(outlined->getTexture()->getContentSize().width,
            outlined->getContentSize().width + 2.0f * margin);
}

// A maxWidth of 0 sets no limit. shrinks picks which half of the test applies: the size kept as
// asked, or a smaller one that is checked from both sides.
struct FitCase {
  const char* name;
  const char* text;
  int fontSize;
  float maxWidth;
  Size box;
  bool shrinks;
};

// GoogleTest finds this by the argument's type and prints the name in place of the struct's bytes.
void PrintTo(const FitCase& c, std::ostream* out) {
  *out << c.name;
}

class LabelFitTest : public testing::EngineTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitTest, AWideTextIsSetAtTheLargestSizeThatFits) {
  const FitCase& c = GetParam();
  Label* label = Label::create(c.text, kEnglishFont, c.fontSize, c.box);
  label->setMaxWidth(c.maxWidth);
  EXPECT_EQ(label->getFontSize(), c.fontSize) << "the size asked for is kept";
  if (!c.shrinks) {
    EXPECT_EQ(label->getShownFontSize(), c.fontSize);
    return;
  }
  ASSERT_LT(label->getShownFontSize(), c.fontSize);
  EXPECT_LE(label->getContentSize().width, c.maxWidth);
  // One size up would not fit.
  TextStyle larger = styleOf(label);
  // styleOf brought the asked size, so it is replaced by the shown one plus 1. If 999999 asked at
  // 30 is shown at n, n must fit in 90 and n + 1 must not, which makes n the largest whole size.
  larger.fontSize = label->getShownFontSize() + 1;
  EXPECT_GT(static_cast<float>(TextRasterizer::layout(c.text, larger).width), c.maxWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LabelFitTest,
    ::testing::Values(
        FitCase{"FitsAsItIs", "120", 30, 200, {}, false},
        FitCase{"NoLimit", "A text far wider than any room", 30, 0, {}, false},
        FitCase{"SixDigits", "999999", 30, 90, {}, true},
        FitCase{"ALongLine", "A text far wider than any room", 24, 120, {}, true},
        // A box width wraps the text instead.
        FitCase{"WrappedInABox", "A text far wider than any room", 24, 50, {200, 0}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LabelTest, AShorterTextGoesBackToTheFontSizeAndNoRoomGivesTheSmallest) {
  Label* label = Label::create("999999", kEnglishFont, 30);
  // No size fits in half a point, so the size shown stops at 1 and does not reach 0.
  label->setMaxWidth(0.5f);
  EXPECT_EQ(label->getShownFontSize(), 1);
  label->setMaxWidth(90);
  ASSERT_LT(label->getShownFontSize(), 30);
  label->setString("12");
  EXPECT_EQ(label->getShownFontSize(), 30);
  // With the limit lifted first, the same six digits that shrank under 90 stay at 30.
  label->setMaxWidth(0);
  label->setString("999999");
  EXPECT_EQ(label->getShownFontSize(), 30);
}

}  // namespace
}  // namespace roost
