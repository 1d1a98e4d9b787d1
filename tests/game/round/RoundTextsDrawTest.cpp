#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOCredits.h"
#include "GORoundOver.h"
#include "GOScorer.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GradientLayer.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "PauseLayer.h"
#include "RoundTestSupport.h"
#include "RoundedRectangle.h"
#include "Score.h"
#include "TextContrast.h"
#include "engine/base/Array.h"
#include "engine/input/KeyEvent.h"
#include "engine/platform/Language.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressTimer.h"

namespace round_test {
namespace {

using roost::testing::TextContrast;

constexpr roost::Size kScreen{800, 480};
// Text that a player has to read stands out at least this much (WCAG's figure
// for large text and for the parts of a picture that carry meaning).
constexpr double kLeastContrast = 3.0;

// The texts of a round as the player sees them: drawn offscreen at the
// screen's size, each measured against the pixels around it.
class RoundTextsDrawTest : public RoundTest {
 protected:
  // The context comes first because the renderer needs one to make its GL objects in. Without a
  // display or a context the renderer stays null, which is what SetUp tests for; the base still
  // loads its resources.
  static void SetUpTestSuite() {
    if (roost::OffscreenContext::isDisplayAvailable()) {
      context() = roost::OffscreenContext::create(static_cast<int>(kScreen.width),
                                                  static_cast<int>(kScreen.height));
      if (context()) renderer() = std::make_unique<roost::Renderer>();
    }
    // The pictures the suite keeps are uploaded into this context when first drawn.
    RoundTest::SetUpTestSuite();
  }
  // Runs in the reverse order of the setup: frames and textures go while their context still
  // exists, then the renderer, then the context. Destroying the context first would leave the
  // textures and the renderer to release GL objects that are already gone.
  static void TearDownTestSuite() {
    roost::SpriteFrameCache::current().removeSpriteFrames();
    roost::TextureCache::current().removeAllTextures();
    renderer().reset();
    context().reset();
    RoundTest::TearDownTestSuite();
  }

  // The one renderer check covers a missing display and a failed context alike, since the renderer
  // is made only after both succeeded. A skip here keeps the test body from running, so drawFrame
  // may use both pointers unchecked.
  void SetUp() override {
    if (!renderer() || !renderer()->isReady()) {
      GTEST_SKIP() << "no EGL display of Mesa's surfaceless platform can be made here";
    }
    view().setDesignResolutionSize(kScreen, roost::ResolutionPolicy::ShowAll);
  }
  // GL errors reach the test through the log, so a drawing fault fails a case even when its
  // contrast is good. The language goes back to the default here because NoPlaceTipTest overrides
  // it, and an override left behind would reach the next test. gtest runs this after a skip too.
  void TearDown() override {
    for (const std::string& line : reports.logLines()) {
      EXPECT_EQ(line.find("GL error"), std::string::npos) << line;
    }
    roost::setLanguageOverride(std::nullopt);
    util::resetLocalizationForTests();
    RoundTest::TearDown();
  }

  // Held in a function's static because gtest builds a new fixture object for each test, while the
  // context has to outlive them. The reference lets the suite's setup fill it and its teardown
  // empty it.
  static std::unique_ptr<roost::OffscreenContext>& context() {
    static std::unique_ptr<roost::OffscreenContext> instance;
    return instance;
  }
  static std::unique_ptr<roost::Renderer>& renderer() {
    static std::unique_ptr<roost::Renderer> instance;
    return instance;
  }
  static roost::View& view() { return roost::Director::current()->getView(); }

  // The running scene drawn as it stands now, without advancing time.
  roost::RgbaImage drawFrame() const {
    renderer()->drawScene(roost::Director::current()->getRunningScene(), view());
    return context()->readPixels();
  }
  // Passes a way to draw instead of a finished picture, so the measuring code decides when a frame
  // is drawn. As drawFrame advances no time, whatever it draws shows the same moment of the round.
  TextContrast contrastOf(roost::Label* label) const {
    return roost::testing::measureLabelContrast(label, view(), [this] { return drawFrame(); });
  }

  GOScorer* scorer() const { return layer->getScorer(); }
  roost::Label* total() const { return scorer()->getLabel(); }
  // The scorer's labels still in flight.
  std::vector<roost::Label*> flyingLabels() const {
    // The total may be a child of the scorer as well, so it is told apart by its pointer; other
    // children that are not labels drop out in the cast.
    std::vector<roost::Label*> found;
    for (roost::Object* child : *scorer()->getChildren()) {
      auto* label = dynamic_cast<roost::Label*>(child);
      if (label && label != total()) found.push_back(label);
    }
    return found;
  }
};

TEST_F(RoundTextsDrawTest, TheTotalAtZeroAndTheClockStandOutFromWhatIsBehindThem) {
  startRound();
  skipReadyGo();
  ASSERT_EQ(total()->getString(), "0");
  const TextContrast score = contrastOf(total());
  // A minimum of text pixels guards the ratio below: a label that drew next to nothing could
  // otherwise pass on a few stray pixels.
  EXPECT_GT(score.textPixels, 20u);
  EXPECT_GE(score.ratio, kLeastContrast) << "the total: " << score;
  const TextContrast seconds = contrastOf(layer->getClock()->getLabel());
  EXPECT_GT(seconds.textPixels, 10u);
  EXPECT_GE(seconds.ratio, kLeastContrast) << "the clock: " << seconds;
}

// The author's banner over the menu, on a panel of each plain colour, as it
// stands between its slide and its fade.
TEST_F(RoundTextsDrawTest, TheCreditsStandOutFromEveryPanelColour) {
  // The menu makes the game's single instances it asks for, which live for the process.
  checkObjectLeaks = false;
  MenuScene* scene = MenuScene::create();
  roost::Director::current()->runWithScene(scene);
  host.advanceTime(1.0f);
  GOCredits* credits = GOCredits::create();
  ASSERT_NE(credits, nullptr);
  credits->setDelegate(scene->getMenuLayer());
  host.advanceTime(GOCredits::kSlideDuration + GOCredits::kStayDuration / 2);
  for (Color color : {COLOR_ORANGE, COLOR_GREEN, COLOR_BLUE, COLOR_PURPLE}) {
    credits->setPanelColor(COLOR3B(color));
    const TextContrast contrast = contrastOf(credits->getLabel());
    EXPECT_GT(contrast.textPixels, 20u) << color;
    EXPECT_GE(contrast.ratio, kLeastContrast) << color << ": " << contrast;
  }
}

struct ColourCase {
  const char* name;
  char symbol;  // as in the board's rows
  roost::Color3B shown;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
  *out << c.name;
}

// Runs one move per colour, and checks the same colour first on the flying label and then on the
// total it lands on.
class ScoredColourTest : public RoundTextsDrawTest,
                         public ::testing::WithParamInterface<ColourCase> {};

// Two birds of the colour in the middle row; the four laid beside them make six.
TEST_P(ScoredColourTest, ItsFlyingLabelOverTheBoardAndThenTheTotalStandOut) {
  const ColourCase& c = GetParam();
  startRound();
  skipReadyGo();
  // For orange this gives "oo.....", birds in columns 0 and 1. The slide fills columns 2 to 5 of
  // row 3, the middle one of seven whichever end is counted from, so the group is 2 + 4 = 6 and
  // the label reads "+6".
  const std::string pair = std::string(2, c.symbol) + ".....";
  setBoard({".......", ".......", ".......", pair, ".......", ".......", "......."});
  setString(std::string(4, c.symbol));
  slide({{2, 3}, {3, 3}, {4, 3}, {5, 3}});

  // Grown, then settled: the moment it stands still over the board.
  host.advanceTime(0.3f);
  const std::vector<roost::Label*> flying = flyingLabels();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->getString(), "+6");
  EXPECT_EQ(flying[0]->getColor(), c.shown);
  const TextContrast label = contrastOf(flying[0]);
  EXPECT_GT(label.textPixels, 20u);
  EXPECT_GE(label.ratio, kLeastContrast) << "the flying label: " << label;

  // Landed, and the total's pulse over.
  host.advanceTime(0.6f);
  // The label has to be gone before the total is measured, or it could still cover the digits; the
  // total takes its value and its colour from the landed label.
  ASSERT_TRUE(flyingLabels().empty());
  ASSERT_EQ(total()->getString(), "6");
  EXPECT_EQ(total()->getColor(), c.shown);
  const TextContrast score = contrastOf(total());
  EXPECT_GT(score.textPixels, 20u);
  EXPECT_GE(score.ratio, kLeastContrast) << "the total: " << score;
}

// The white case uses strings and birds of '*' alone, so no other colour is in the group that
// scores.
INSTANTIATE_TEST_SUITE_P(EveryColour, ScoredColourTest,
                         ::testing::Values(ColourCase{"Orange", 'o', COLOR3B(COLOR_ORANGE)},
                                           ColourCase{"Green", 'g', COLOR3B(COLOR_GREEN)},
                                           ColourCase{"Blue", 'b', COLOR3B(COLOR_BLUE)},
                                           ColourCase{"Purple", 'p', COLOR3B(COLOR_PURPLE)},
                                           ColourCase{"OmniWhite", '*', {255, 255, 255}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct WideTotalCase {
  const char* name;
  float value;
};

void PrintTo(const WideTotalCase& c, std::ostream* out) {
  *out << c.name;
}

// Sets totals too wide for the normal font size and checks that they shrink, stay readable and
// keep clear of both neighbours.
class WideTotalTest : public RoundTextsDrawTest,
                      public ::testing::WithParamInterface<WideTotalCase> {
 protected:
  // The frame's pixel columns that a node's box covers.
  static roost::Rect frameBoxOf(const roost::Node* node) {
    return roost::testing::frameRegionOf(node, view(), 0);
  }
};

TEST_P(WideTotalTest, KeepsItsDigitsBetweenTheStarAndTheClockReadably) {
  startRound();
  skipReadyGo();
  // Sets the score directly, without a move, so no label flies and the total is in its final state
  // at once.
  scorer()->setScore(Score::create(GetParam().value));
  ASSERT_EQ(total()->getString(), scorer()->getScore()->description());
  EXPECT_LT(total()->getShownFontSize(), GOScorer::kTotalFontSize) << "set smaller to fit";
  EXPECT_GE(total()->getShownFontSize(), 20) << "but not too small to read";

  const TextContrast contrast = contrastOf(total());
  EXPECT_GE(contrast.ratio, kLeastContrast) << contrast;
  // The star's disc stops 2 pixels short of its picture's edge, the clock's
  // ring 1 pixel; the glyphs stay off both.
  const float starRight = frameBoxOf(scorer()->getImage()).maxX() - 2;
  const float clockLeft = frameBoxOf(layer->getClock()->getCircle()).minX() + 1;
  // Without drawn pixels the ink bounds below would describe nothing, so the test stops here in
  // that case.
  ASSERT_GT(contrast.textPixels, 0u);
  // The bounds are those of the drawn glyphs, not of the label's box, which may be wider than what
  // it shows.
  EXPECT_GE(contrast.inkBounds.minX(), starRight);
  EXPECT_LE(contrast.inkBounds.maxX(), clockLeft);
}

// 99999 is the largest total of five digits, 100000 the smallest of six and 999999 the largest.
// They lie below 2^24, so a float holds them exactly and the text shows these very digits.
INSTANTIATE_TEST_SUITE_P(FiveAndSixDigits, WideTotalTest,
                         ::testing::Values(WideTotalCase{"FiveNines", 99999},
                                           WideTotalCase{"SixWideZeros", 100000},
                                           WideTotalCase{"SixNines", 999999}),
                         [](const auto& param) { return std::string(param.param.name); });

class NoPlaceTipTest : public RoundTextsDrawTest,
                       public ::testing::WithParamInterface<roost::LanguageType> {};

TEST_P(NoPlaceTipTest, ItsTextStandsOutFromThePanelOverTheBoard) {
  // The language is set before the round is built, so the round's texts and the string looked up
  // for comparison below come from the same one.
  roost::setLanguageOverride(GetParam());
  util::resetLocalizationForTests();
  startRound();
  skipReadyGo();
  layer->tipNoPlace();
  host.advanceTime(1.2f);  // risen into place, not yet leaving
  RoundedRectangle* tip = nullptr;
  // The tip is found by its type among the layer's children. The loop keeps the last match, and
  // the pointer stays null when there is none.
  for (roost::Object* child : *layer->getChildren()) {
    if (auto* panel = dynamic_cast<RoundedRectangle*>(child)) tip = panel;
  }
  ASSERT_NE(tip, nullptr);
  // The count is checked first because the text is then taken as the child at index 0.
  ASSERT_EQ(tip->getChildrenCount(), 1u);
  auto* text = dynamic_cast<roost::Label*>(tip->getChildren()->objectAtIndex(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), util::localizedStringForKey(GameLayer::kNoPlaceKey));
  const TextContrast contrast = contrastOf(text);
  EXPECT_GT(contrast.textPixels, 50u);
  EXPECT_GE(contrast.ratio, kLeastContrast) << contrast;
}

// The words a player reads to go on after a round: at least WCAG's figure for
// normal text, the buttons' labels being small.
constexpr double kLeastButtonContrast = 4.5;

class RoundOverButtonsTest : public RoundTextsDrawTest,
                             public ::testing::WithParamInterface<roost::LanguageType> {
 protected:
  // The round's clock run out on a score; the panel grown in and its numbers
  // rolled.
  GORoundOver* endRound(float score) {
    layer->getScorer()->setScore(Score::create(score));
    Clock* clock = layer->getClock()->getClock();
    clock->setElapse(clock->getDuration() - 0.01f);
    host.advanceTime(1.05f);
    host.advanceTime(1.1f);
    GORoundOver* found = nullptr;
    for (roost::Object* child : *scene->getChildren()) {
      if (auto* panel = dynamic_cast<GORoundOver*>(child)) found = panel;
    }
    return found;
  }
};

TEST_P(RoundOverButtonsTest, BothLabelsStandOutFromTheirButtons) {
  roost::setLanguageOverride(GetParam());
  util::resetLocalizationForTests();
  startRound();
  skipReadyGo();
  GORoundOver* panel = endRound(120);
  ASSERT_NE(panel, nullptr);
  const struct {
    const char* name;
    GOButtonWithLabel* button;
    const char* textKey;
  } buttons[] = {{"menu", panel->getHomeButton(), "Menu"},
                 {"play again", panel->getPlayAgainButton(), "PlayAgain"}};
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.name);
    auto* label = dynamic_cast<roost::Label*>(b.button->getLabel());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), util::localizedStringForKey(b.textKey));
    const TextContrast contrast = contrastOf(label);
    EXPECT_GT(contrast.textPixels, 50u);
    EXPECT_GE(contrast.ratio, kLeastButtonContrast) << contrast;
  }
}

class PauseNamesTest : public RoundTextsDrawTest,
                       public ::testing::WithParamInterface<roost::LanguageType> {};

// The names under the pause buttons are small text on any of the backdrop's
// bird colours, so they take the stricter figure for normal text.
TEST_P(PauseNamesTest, TheFocusedButtonsNameStandsOutFromEveryBackdropColour) {
  constexpr double kNormalTextContrast = 4.5;
  roost::setLanguageOverride(GetParam());
  util::resetLocalizationForTests();
  startRound();
  skipReadyGo();
  PauseLayer* pause = PauseLayer::openOver(layer);
  ASSERT_NE(pause, nullptr);
  host.advanceTime(1.0f);  // the buttons slid in
  for (const roost::KeyCode key : {roost::KeyCode::Tab, roost::KeyCode::Left}) {
    host.pressKey(roost::KeyEvent::of(key));
  }
  ASSERT_EQ(pause->getNameLabel()->getString(), util::localizedStringForKey("HomeButtonName"));
  for (int c = 0; c < kPlainColorCount; ++c) {
    SCOPED_TRACE(c);
    const roost::Color3B tint = COLOR3B(static_cast<Color>(c));
    pause->getBackground()->setColor({tint.r, tint.g, tint.b, PauseLayer::kBackdropOpacity});
    const TextContrast contrast = contrastOf(pause->getNameLabel());
    EXPECT_GT(contrast.textPixels, 30u);
    EXPECT_GE(contrast.ratio, kNormalTextContrast) << contrast;
  }
}

}  // namespace
}  // namespace round_test

namespace roost {
// The language a case runs in, by name, for test listings and failures.
inline void PrintTo(LanguageType language, std::ostream* out) {
  *out << (language == LanguageType::Chinese ? "Chinese" : "English");
}
}  // namespace roost

namespace round_test {
namespace {

std::string languageName(const ::testing::TestParamInfo<roost::LanguageType>& param) {
  return param.param == roost::LanguageType::Chinese ? "Chinese" : "English";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, NoPlaceTipTest,
                         ::testing::Values(roost::LanguageType::English,
                                           roost::LanguageType::Chinese),
                         languageName);
INSTANTIATE_TEST_SUITE_P(BothLanguages, RoundOverButtonsTest,
                         ::testing::Values(roost::LanguageType::English,
                                           roost::LanguageType::Chinese),
                         languageName);

INSTANTIATE_TEST_SUITE_P(BothLanguages, PauseNamesTest,
                         ::testing::Values(roost::LanguageType::English,
                                           roost::LanguageType::Chinese),
                         languageName);

}  // namespace
}  // namespace round_test
