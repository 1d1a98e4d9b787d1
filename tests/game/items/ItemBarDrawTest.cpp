#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arrayi.h"
#include "BatchNodeCache.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOClock.h"
#include "GOItemBar.h"
#include "GOItemCutTail.h"
#include "GOItemOmniEgg.h"
#include "GOItemStopWatch.h"
#include "GOString.h"
#include "GameLayer.h"
#include "Globals.h"
#include "ImageCompare.h"
#include "Inventory.h"
#include "Localization.h"
#include "ParticleSystemCache.h"
#include "Random.h"
#include "RenderFixture.h"
#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Language.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/widgets/Scale9Sprite.h"
#include "support/TempDir.h"

namespace {

using roost::Color4B;
using roost::RgbaImage;
using roost::Vec2;
using roost::testing::colorNear;
using roost::testing::pixelAtPoint;

// The right edge of the play screen: x from 600 to 800 and y from 80 to 400
// of the round, drawn at the same scale.
constexpr roost::Size kStrip{200, 320};
const Vec2 kStripOrigin{600, 80};
const Vec2 kBarPosition{763, 239};
constexpr roost::Size kScreen{800, 480};

// The bar's pictures on the game's own resources, drawn offscreen, with a
// fresh writable directory for the inventory and a silent sound engine.
class ItemBarDrawTest : public roost::testing::RenderTest {
 protected:
  // The two caches live for the process, as in the game.
  static void SetUpTestSuite() {
    roost::AutoreleasePool pool;
    BatchNodeCache::sharedInstance();
    ParticleSystemCache::sharedInstance();
  }
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    roost::FileSystem* files = roost::FileSystem::current();
    previousRoots_ = files->getSearchPaths();
    files->setSearchPaths({PERCH_RESOURCE_DIR});
    previousAudio_ =
        roost::AudioEngine::setCurrent(std::make_unique<roost::RecordingAudioEngine>());
    setLanguage(roost::LanguageType::English);
    roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kGameSheet);
    roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kStoreSheet);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      roost::Director::current()->purge();
      // A clock that never ran keeps its waiting ring action and tick.
      roost::ActionManager::current().removeAllActions();
      roost::Scheduler::current().unscheduleAll();
      BatchNodeCache::sharedInstance()->setCache(roost::Dictionary::create());
      ParticleSystemCache::sharedInstance()->clear();
      globals::resetForTests();
      roost::setLanguageOverride(std::nullopt);
      util::resetLocalizationForTests();
      roost::AudioEngine::setCurrent(std::move(previousAudio_));
      roost::FileSystem::current()->setSearchPaths(previousRoots_);
    }
    RenderTest::TearDown();
  }

  static void tap(roost::HeadlessHost& host, const GOItem* item) {
    const Vec2 at = item->getParent()->convertToWorldSpace(item->getPosition());
    host.touchDown(1, at);
    host.touchUp(1, at);
  }

  static void setLanguage(roost::LanguageType language) {
    roost::setLanguageOverride(language);
    util::resetLocalizationForTests();
  }

  // The three items of a classic round on `clock` and `string` (a new player's
  // two units each); unless `spendCutTail` is false the cut tail is out of
  // units, so that its disabled look shows too.
  GOItemBar* makeBar(GOClock* clock, GOString* string, bool spendCutTail = true) {
    if (spendCutTail) {
      // A new player's units come with the first question.
      globals::inventory()->amountForItem("cut-tail");
      globals::inventory()->useItem("cut-tail", 2);
    }
    roost::Array* items = roost::Array::create();
    stopWatch = GOItemStopWatch::create(clock);
    items->addObject(stopWatch);
    items->addObject(GOItemCutTail::create(string));
    items->addObject(GOItemOmniEgg::create(string));
    return GOItemBar::create(items);
  }

  // The strip of the screen around a bar, over the round's background.
  roost::Scene* stripWithBar(bool spendCutTail = true) {
    roost::Scene* root = roost::Scene::create();
    roost::Sprite* background = roost::Sprite::create(GameLayer::kBackgroundPicture);
    background->setAnchorPoint({0, 0});
    background->setPosition(Vec2(0, 0) - kStripOrigin);
    root->addChild(background);
    BatchNodeCache::sharedInstance()->spriteBatchNode(GameLayer::kGameSheet, true);
    clock = GOClock::create(15);
    string = GOString::create(4);
    bar = makeBar(clock, string, spendCutTail);
    root->addChild(bar);
    bar->setPosition(kBarPosition - kStripOrigin);
    return root;
  }

  // A round (not yet run) with a bar at the play layer's place.
  roost::Scene* roundWithBar(bool spendCutTail) {
    roost::Scene* root = roost::Scene::create();
    layer = GameLayer::create();
    if (!layer) return nullptr;
    root->addChild(layer);
    bar = makeBar(layer->getClock(), layer->getString(), spendCutTail);
    layer->addChild(bar);
    bar->setPosition(kBarPosition);
    return root;
  }

  // Kept under the build's actual frames, for a look.
  static bool keepForALook(const RgbaImage& frame, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(PERCH_RENDER_ACTUAL, error);
    return roost::savePng(frame, std::string(PERCH_RENDER_ACTUAL) + "/" + name + ".png");
  }

  roost::testing::TempDir saves;
  GameLayer* layer = nullptr;
  GOClock* clock = nullptr;
  GOString* string = nullptr;
  GOItemBar* bar = nullptr;
  GOItemStopWatch* stopWatch = nullptr;

 private:
  std::vector<std::string> previousRoots_;
  std::unique_ptr<roost::AudioEngine> previousAudio_;
};

TEST_F(ItemBarDrawTest, TheBarAtRestLooksTheSameInEitherLanguage) {
  ASSERT_TRUE(open(kStrip, kStrip));
  roost::Scene* root = stripWithBar();
  const RgbaImage english = drawFrame(root);

  // The panel shows 12 points left of the items, runs to the screen's edge,
  // and covers the background where no item is.
  const roost::Rect panel = bar->getBackground()->boundingBox();
  const Vec2 origin = bar->getPosition();
  EXPECT_FLOAT_EQ(origin.x + panel.origin.x, 163 - 28 - 12);
  const Color4B inner = pixelAtPoint(english, 163 - 28 - 6, 159);
  EXPECT_TRUE(colorNear(pixelAtPoint(english, 199, 159), inner, 6)) << "on to the edge";
  EXPECT_TRUE(colorNear(pixelAtPoint(english, 163, 159 + 71 / 2), inner, 6)) << "between items";
  EXPECT_FALSE(colorNear(pixelAtPoint(english, 163 - 28 - 20, 159), inner, 6)) << "left of it";
  EXPECT_FALSE(colorNear(pixelAtPoint(english, 163, 159 + 140), inner, 6)) << "above it";
  EXPECT_TRUE(roost::testing::matchesReference(english, "item-bar"));

  // The amounts are digits in a font of their own, in either language.
  setLanguage(roost::LanguageType::Chinese);
  bar->updateUI();
  const RgbaImage chinese = drawFrame(root);
  EXPECT_EQ(roost::testing::compareImages(chinese, english, 0).differingPixels, 0u);
}

// A moment of a use of an item, drawn in the strip.
struct StartCase {
  const char* name;
  size_t item;
  float at;
  bool spendCutTail;
};

void PrintTo(const StartCase& start, std::ostream* out) {
  *out << start.name;
}

class ItemStartDrawTest : public ItemBarDrawTest,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(ItemStartDrawTest, AnItemInUseDrawsItsEffectOverTheButton) {
  const StartCase& c = GetParam();
  ASSERT_TRUE(open(kStrip, kStrip));
  drawDirectorFrames();
  roost::HeadlessHost host(kStrip);
  roost::Scene* root = stripWithBar(c.spendCutTail);
  Arrayi* colors = Arrayi::create(4, 0);
  for (int i = 0; i < 4; ++i) colors->setValue(i, i);  // orange, green, blue, purple
  string->setColorArray(colors);
  roost::Director::current()->runWithScene(root);
  host.advanceFrames(1);
  auto* item = roost::objectAt<GOItem>(bar->getItemArray(), c.item);
  tap(host, item);
  host.advanceTime(c.at);
  EXPECT_TRUE(item->isInUse());
  EXPECT_TRUE(roost::testing::matchesReference(readFrame(), std::string("item-bar-") + c.name));
}

const StartCase kStarts[] = {
    // A quarter of the minute: the tinted hand at three quarters of a turn.
    {"stop-watch", 0, 0.3f + 15, true},
    // The copy half way to the tail bird's colour, the picture gone, half way up the pulse.
    {"cut-tail", 1, 0.15f, false},
    // The egg half faded in over the picture.
    {"omni-egg", 2, 0.15f, false},
};

std::string startName(const ::testing::TestParamInfo<StartCase>& start) {
  static const char* const kNames[] = {"StopWatch", "CutTail", "OmniEgg"};
  return kNames[start.param.item];
}

INSTANTIATE_TEST_SUITE_P(EachItem, ItemStartDrawTest, ::testing::ValuesIn(kStarts), startName);

// A round during an item's effect, in either language: the flying sprite drawn
// over the bird it lands on. Kept under the build's actual frames for a look.
struct EffectCase {
  const char* name;
  size_t item;
  float at;
  // The bird of the string under the item's sprite then, or -1.
  int bird;
  roost::LanguageType language;
};

void PrintTo(const EffectCase& effect, std::ostream* out) {
  *out << effect.name;
}

class ItemEffectDrawTest : public ItemBarDrawTest,
                           public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ItemEffectDrawTest, ARoundDuringTheEffect) {
  const EffectCase& c = GetParam();
  ASSERT_TRUE(open(kScreen, kScreen));
  drawDirectorFrames();
  setLanguage(c.language);
  util::seedRandom(11);  // the same wind every time
  roost::HeadlessHost host(kScreen);
  roost::Scene* root = roundWithBar(false);
  ASSERT_NE(root, nullptr);
  roost::Director::current()->runWithScene(root);
  host.advanceTime(1.5f);
  auto* item = roost::objectAt<GOItem>(bar->getItemArray(), c.item);
  const Vec2 birdAt =
      c.bird < 0 ? Vec2() : layer->getString()->birdAtIndex(c.bird)->getSprite()->getPosition();
  const Color4B before =
      pixelAtPoint(readFrame(), static_cast<int>(birdAt.x), static_cast<int>(birdAt.y));
  tap(host, item);
  host.advanceTime(c.at);
  const RgbaImage frame = readFrame();
  EXPECT_TRUE(item->isInUse());
  if (c.bird >= 0) {
    EXPECT_FALSE(colorNear(
        pixelAtPoint(frame, static_cast<int>(birdAt.x), static_cast<int>(birdAt.y)), before, 6))
        << "the item's sprite over the bird";
  }
  const char* language = c.language == roost::LanguageType::Chinese ? "zh" : "en";
  EXPECT_TRUE(keepForALook(frame, std::string("round-") + c.name + "-" + language));
}

const EffectCase kEffects[] = {
    {"stop-watch-counting", 0, 5.3f, -1, roost::LanguageType::English},
    {"cut-tail-on-the-tail", 1, 0.62f, 3, roost::LanguageType::English},
    {"cut-tail-flying-back", 1, 0.75f, -1, roost::LanguageType::English},
    {"omni-egg-landing", 2, 0.57f, -1, roost::LanguageType::English},
    {"cut-tail-on-the-tail", 1, 0.62f, 3, roost::LanguageType::Chinese},
    {"omni-egg-landing", 2, 0.57f, -1, roost::LanguageType::Chinese},
};

std::string effectName(const ::testing::TestParamInfo<EffectCase>& effect) {
  std::string name;
  bool upper = true;
  for (const char* p = effect.param.name; *p; ++p) {
    if (*p == '-') {
      upper = true;
      continue;
    }
    name += upper ? static_cast<char>(*p - 'a' + 'A') : *p;
    upper = false;
  }
  return name + (effect.param.language == roost::LanguageType::Chinese ? "Chinese" : "English");
}

INSTANTIATE_TEST_SUITE_P(EachItem, ItemEffectDrawTest, ::testing::ValuesIn(kEffects), effectName);

// Not compared with a picture (the wind blows at random): the bar in its
// place beside a running round, kept under the build's actual frames for a look.
TEST_F(ItemBarDrawTest, TheBarStandsClearOfTheBoardAtTheRightEdgeOfARound) {
  ASSERT_TRUE(open(kScreen, kScreen));
  drawDirectorFrames();
  roost::HeadlessHost host(kScreen);
  roost::Scene* root = roundWithBar(true);
  ASSERT_NE(root, nullptr);
  roost::Director::current()->runWithScene(root);
  host.advanceTime(1.5f);
  const RgbaImage frame = readFrame();

  const roost::Rect board = layer->getBoard()->getBackground()->boundingBox();
  const float panelLeft = kBarPosition.x + bar->getBackground()->boundingBox().origin.x;
  EXPECT_GE(panelLeft, board.origin.x + board.size.width);
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 799, 239), pixelAtPoint(frame, 730, 239), 6));
  EXPECT_TRUE(keepForALook(frame, "round-with-item-bar"));
}

}  // namespace
