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
constexpr const char* kChineseText = "这一列是接下来的四只鸟。用手指划过相邻的空格。";

using LabelTest = testing::EngineTest;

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
  RefPtr<Texture2D> first = label->getTexture();
  ASSERT_NE(first.get(), nullptr);

  // Setting what it already has keeps the texture: no new rasterisation.
  label->setString("Score");
  label->setFontFile(kEnglishFont);
  label->setFontSize(20);
  label->setDimensions({});
  label->setHorizontalAlignment(TextAlignment::Left);
  label->setVerticalAlignment(VerticalTextAlignment::Top);
  label->setColor({255, 0, 0});
  label->setOpacity(100);
  EXPECT_EQ(label->getTexture(), first.get());

  const Size before = label->getContentSize();
  label->setString("Score 120");
  EXPECT_NE(label->getTexture(), first.get());
  EXPECT_GT(label->getContentSize().width, before.width);

  // Each part of the style makes a new picture of the same text.
  using Change = void (*)(Label*);
  const Change changes[] = {
      [](Label* l) { l->setFontSize(30); },
      [](Label* l) { l->setFontFile("Fonts/Unkempt.ttf"); },
      [](Label* l) {
        l->setDimensions({300, 0});
      },
      [](Label* l) { l->setHorizontalAlignment(TextAlignment::Right); },
      [](Label* l) { l->setVerticalAlignment(VerticalTextAlignment::Bottom); },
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

}  // namespace
}  // namespace roost
