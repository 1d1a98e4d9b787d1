#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "GOStepper.h"
#include "Globals.h"
#include "GradientLayer.h"
#include "HostBridge.h"
#include "ImageCompare.h"
#include "Inventory.h"
#include "Localization.h"
#include "Pausable.h"
#include "Random.h"
#include "RenderFixture.h"
#include "ScrollLayer.h"
#include "StoreLayer.h"
#include "TextContrast.h"
#include "engine/base/Array.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Language.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"
#include "support/RecordingHostApp.h"
#include "support/TempDir.h"

namespace {

using roost::Color4B;
using roost::testing::colorNear;
using roost::testing::pixelAtPoint;

constexpr roost::Size kScreen{800, 480};
constexpr long kSeed = 11;

// The screen the store covers: the round's backdrop, paused while covered.
class PausableBackdrop : public roost::Layer, public Pausable {
 public:
  static PausableBackdrop* create() {
    auto* layer = new PausableBackdrop();
    return roost::finishCreate(layer, layer->init());
  }
  void pause() override { paused = true; }
  void resume() override { paused = false; }
  bool paused = false;

 private:
  bool init() {
    if (!Layer::init()) return false;
    roost::Sprite* picture = roost::Sprite::create("Images/background.png");
    if (picture) {
      picture->setPosition(400, 240);
      addChild(picture);
    }
    return true;
  }
};

// The store over a backdrop, drawn offscreen through the director's frames of
// the headless host, on the game's resources and a reviewed channel.
class StoreDrawTest : public roost::testing::RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (IsSkipped()) return;
    checkObjectLeaks = false;  // the inventory, prices and sounds live for the process
    savedRoots_ = roost::FileSystem::current()->getSearchPaths();
    roost::FileSystem::current()->setSearchPaths({PERCH_RESOURCE_DIR});
    ASSERT_TRUE(open(kScreen, kScreen));
    hostApp_.channelName = "google";
    setHostApp(&hostApp_);
    drawDirectorFrames();
  }
  void TearDown() override {
    RenderTest::TearDown();
    globals::resetForTests();
    setHostApp(nullptr);
    setInStore(false);
    roost::setLanguageOverride(std::nullopt);
    util::resetLocalizationForTests();
    if (!savedRoots_.empty()) roost::FileSystem::current()->setSearchPaths(savedRoots_);
  }

  // A fresh store over the backdrop in `language` with `money` coins, one
  // frame drawn.
  StoreLayer* showStore(roost::LanguageType language, float money) {
    roost::setLanguageOverride(language);
    util::resetLocalizationForTests();
    util::seedRandom(kSeed);
    globals::inventory()->setMoney(money);
    roost::Scene* scene = roost::Scene::create();
    PausableBackdrop* backdrop = PausableBackdrop::create();
    scene->addChild(backdrop);
    roost::Director::current()->runWithScene(scene);
    host.advanceFrames(1);
    StoreLayer* store = StoreLayer::create();
    store->setDelegate(backdrop);
    host.advanceFrames(1);
    return store;
  }

  // The channel is reviewed unless told otherwise before showStore.
  void useUnreviewedChannel() { hostApp_.channelName = "market"; }
  roost::testing::TextContrast contrastOf(roost::Label* label) {
    return roost::testing::measureLabelContrast(
        label, roost::Director::current()->getView(),
        [this] { return drawFrame(roost::Director::current()->getRunningScene()); });
  }

  roost::testing::TempDir saves;
  roost::HeadlessHost host{kScreen};

 private:
  roost::testing::RecordingHostApp hostApp_;
  std::vector<std::string> savedRoots_;
};

TEST_F(StoreDrawTest, TheStoreScreenInEnglish) {
  StoreLayer* store = showStore(roost::LanguageType::English, 20);
  ASSERT_NE(store, nullptr);
  const roost::RgbaImage frame = readFrame();
  // The backdrop hardly shows through the tint; the current page's dot is white.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 400, 110), {255, 255, 255, 255}));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 384, 110), {150, 150, 150, 255}));
  EXPECT_TRUE(roost::testing::matchesReference(frame, "store-screen"));
}

TEST_F(StoreDrawTest, TheStoreScreenInChineseWithTheNoCoinsTip) {
  StoreLayer* store = showStore(roost::LanguageType::Chinese, 3);
  ASSERT_NE(store, nullptr);
  store->moveToNextPage(-1);
  host.advanceTime(0.5f);
  store->tapBuyButton();
  host.advanceTime(0.7f);  // the tip has come in, the HUD still shows
  ASSERT_NE(store->getHUD(), nullptr);
  EXPECT_TRUE(roost::testing::matchesReference(readFrame(), "store-screen-zh-tip"));
}

TEST_F(StoreDrawTest, ThePageDotsSitSixteenPointsApartAroundTheirPosition) {
  roost::Scene* root = roost::Scene::create();
  root->addChild(roost::ColorLayer::create({30, 30, 60, 255}));
  roost::Array* pages = roost::Array::create();
  for (int i = 0; i < 3; ++i) pages->addObject(roost::Layer::create());
  ScrollLayer* layer = ScrollLayer::create(pages, 380);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getPagesIndicatorPosition(), roost::Vec2(400, 60)) << "ceil(480 / 8)";
  layer->setPagesIndicatorPosition({200, 100});
  layer->selectPage(1);
  layer->setPosition(-300, 0);  // the dots stay put while the pages move
  root->addChild(layer);
  const roost::RgbaImage frame = drawFrame(root);
  const Color4B night{30, 30, 60, 255}, grey{150, 150, 150, 255}, white{255, 255, 255, 255};
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 184, 100), grey));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 200, 100), white));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 216, 100), grey));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 192, 100), night));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 200, 106), night));
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 3u) << "backdrop, the dots, the current dot";
  layer->setShowPagesIndicator(false);
  EXPECT_TRUE(colorNear(pixelAtPoint(drawFrame(root), 200, 100), night));
}

TEST_F(StoreDrawTest, TheStoreScreenAtOneUnitAndAtFiveWithTooFewCoins) {
  const struct {
    roost::LanguageType language;
    const char* reference;
    float money;
    int page;
    int amount;
    bool buy;
  } cases[] = {
      // The stop watch at one unit, the cost white.
      {roost::LanguageType::Chinese, "store-screen-zh-one-unit", 20, 0, 1, false},
      // The omni egg at five: the coins shown rounded down, the cost grey, the
      // no-coins HUD over the buy button with the offers tip.
      {roost::LanguageType::English, "store-screen-five-units-no-coins", 6.99f, 2, 5, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reference);
    StoreLayer* store = showStore(c.language, c.money);
    ASSERT_NE(store, nullptr);
    store->getScrollLayer()->moveToPage(c.page);
    host.advanceTime(0.5f);
    store->getStepper()->setValue(c.amount);
    if (c.buy) {
      store->tapBuyButton();
      host.advanceTime(0.7f);  // the tip has come in, the HUD still shows
      ASSERT_NE(store->getHUD(), nullptr);
    }
    host.advanceFrames(1);
    EXPECT_TRUE(roost::testing::matchesReference(readFrame(), c.reference));
  }
}

// The line that tells how coins are earned is small text over the backdrop's
// tint, which is any bird colour: it takes the figure for normal text.
TEST_F(StoreDrawTest, TheCoinsNoteStandsOutFromEveryBackdropColourInBothLanguages) {
  useUnreviewedChannel();
  for (const roost::LanguageType language :
       {roost::LanguageType::English, roost::LanguageType::Chinese}) {
    StoreLayer* store = showStore(language, 0);
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->getCoinsNote(), nullptr);
    for (int c = 0; c < kPlainColorCount; ++c) {
      SCOPED_TRACE(c);
      const roost::Color3B tint = COLOR3B(static_cast<Color>(c));
      store->getBackground()->setColor({tint.r, tint.g, tint.b, StoreLayer::kBackgroundOpacity});
      const roost::testing::TextContrast contrast = contrastOf(store->getCoinsNote());
      EXPECT_GT(contrast.textPixels, 50u);
      EXPECT_GE(contrast.ratio, 4.5) << contrast;
    }
  }
}

}  // namespace
