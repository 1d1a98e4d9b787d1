/*
 * Plays the store screen through the headless host: taps, swipes, the back key and passing time go
 * in, and the tests look at labels, coins, units, the stored page, sounds and calls to the host
 * app. Where a test needs certain coins, a channel, a language or a stored page at opening, it
 * sets them before openStore. Tests that loop close the store before the next case, but the
 * inventory and the stored page outlive it, so a case sets what it depends on or reads the old
 * value first. Small helpers find panels, cards and text extents by walking the node tree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Clock.h"
#include "CoinText.h"
#include "Color.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOStepper.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "Globals.h"
#include "GradientLayer.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "PriceCatalog.h"
#include "RoundedRectangle.h"
#include "ScrollLayer.h"
#include "StoreCard.h"
#include "StoreLayer.h"
#include "StoreTestSupport.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/IntegerStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Label.h"

namespace store_test {
namespace {

using roost::Color3B;
using roost::Label;
using round_test::worldBox;

// The cost label takes white when the coins cover the sum and grey when they do not or the item
// cannot be bought.
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kGrey{166, 166, 166};
// The colour a flash starts with; it then fades to white.
constexpr Color3B kEmphasis{170, 46, 124};

int storedPage() {
  // The default -1 is no page number, so it tells that nothing has been stored yet.
  return roost::IntegerStore::current()->getIntegerForKey(StoreLayer::kSelectedItemIndexKey, -1);
}

// The page the scroll layer stands on, whatever it counts as current.
int shownPage(const StoreLayer* store) {
  // Worked out from the layer's position, so a test can compare the page in view with
  // getCurrentScreen, which counts a page while the layer is still moving to it.
  const ScrollLayer* pages = store->getScrollLayer();
  return pages->getPageNumberForPosition(pages->getPosition());
}

// The panels and arrows of the store that are neither the HUD nor part of a card.
struct Messages {
  std::vector<RoundedRectangle*> panels;
  std::vector<roost::Sprite*> arrows;
};

// Looks at direct children only, so the parts of a card, which sit deeper in the tree, are not
// picked up. A bought tip is a panel of the same kind and would be listed too.
Messages messagesOf(const StoreLayer* store) {
  Messages found;
  const roost::SpriteFrame* arrow =
      roost::SpriteFrameCache::current().spriteFrameByName("arrow.png");
  for (roost::Object* object : *store->getChildren()) {
    if (auto* panel = dynamic_cast<RoundedRectangle*>(object)) {
      if (panel != store->getHUD()) found.panels.push_back(panel);
    } else if (auto* sprite = dynamic_cast<roost::Sprite*>(object)) {
      if (sprite->isFrameDisplayed(arrow)) found.arrows.push_back(sprite);
    }
  }
  return found;
}

// Returns the first label's text. A panel without a label gives the same empty string as one whose
// label is empty; panelLabel tells the two apart with null.
std::string panelText(const RoundedRectangle* panel) {
  for (roost::Object* object : *panel->getChildren()) {
    if (auto* label = dynamic_cast<Label*>(object)) return label->getString();
  }
  return "";
}

Label* panelLabel(const RoundedRectangle* panel) {
  for (roost::Object* object : *panel->getChildren()) {
    if (auto* label = dynamic_cast<Label*>(object)) return label;
  }
  return nullptr;
}

// The screen takes one of the plain colours as its tint and the test cannot know which, so any of
// the kPlainColorCount colours counts.
bool isBirdColor(Color3B color) {
  for (int c = 0; c < kPlainColorCount; ++c) {
    if (COLOR3B(static_cast<Color>(c)) == color) return true;
  }
  return false;
}

// --- Opening and closing

TEST_F(StoreTest, ItPausesTheRoundBeneathAndTheBackButtonOrKeyResumesIt) {
  struct Case {
    const char* how;
    bool key;
  };
  for (const Case& c : {Case{"back button", false}, Case{"back key", true}}) {
    SCOPED_TRACE(c.how);
    hostApp->calls.clear();
    ASSERT_NE(openStore(), nullptr);
    // Closing takes the store out of the scene. This reference keeps the object alive, so its
    // parent can still be read afterwards.
    roost::RefPtr<StoreLayer> kept(store);
    EXPECT_EQ(store->getParent(), static_cast<roost::Node*>(scene));
    EXPECT_EQ(store->getZOrder(), layer->getZOrder() + 1);
    EXPECT_TRUE(layer->getPaused());
    EXPECT_TRUE(isInStore());
    EXPECT_EQ(globals::inventory()->getDelegate(), store);
    EXPECT_EQ(hostApp->callsOf("updatePoints"), 1) << "asked for the offers-wall points";
    const roost::ColorLayer* tint = store->getBackground()->getColorLayer();
    EXPECT_TRUE(isBirdColor(tint->getColor()));
    EXPECT_EQ(tint->getOpacity(), 247);
    EXPECT_EQ(store->getStepper()->getValue(), 3);

    // Two seconds pass with the store open; a round that was not really paused would move its
    // clock in that time.
    const float elapse = layer->getClock()->getClock()->getElapse();
    host.advanceTime(2);
    EXPECT_EQ(layer->getClock()->getClock()->getElapse(), elapse) << "the round's clock stands";

    if (c.key) {
      // The key closes the store at once, whereas a button acts at the end of its press, so the
      // other branch lets kPressTime pass.
      host.pressBack();
    } else {
      tap(kBackButton);
      host.advanceTime(kPressTime);
    }
    EXPECT_EQ(store->getParent(), nullptr);
    EXPECT_FALSE(layer->getPaused());
    EXPECT_FALSE(isInStore());
    // A store that stayed the delegate would be called by the next earning after it is gone.
    EXPECT_EQ(globals::inventory()->getDelegate(), nullptr);
  }
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(StoreTest, LeavingLetsGoOfTheInventoryItListenedToEvenWhenTheAccessorHasChanged) {
  ASSERT_NE(openStore(), nullptr);
  // Kept before the switch, because globals::inventory() gives another inventory while the
  // tutorial flag is on.
  Inventory* real = globals::inventory();
  ASSERT_EQ(real->getDelegate(), store);
  globals::setTutorial(true);
  // The store closes while the accessor points elsewhere. It has to clear the delegate on the
  // inventory it registered with, not on the one the accessor names now.
  host.pressBack();
  globals::setTutorial(false);
  EXPECT_EQ(real->getDelegate(), nullptr) << "no delegate left dangling once the store is gone";
}

TEST_F(StoreTest, AScreenBeneathThatCannotPauseIsReportedAndCoveredAllTheSame) {
  roost::Node* plain = roost::Node::create();
  scene->addChild(plain, 4);
  StoreLayer* shown = StoreLayer::create();
  ASSERT_NE(shown, nullptr);
  shown->setDelegate(plain);
  ASSERT_EQ(reports.assertions().size(), 1u);
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/StoreLayer function:setDelegate", 0), 0u);
  EXPECT_EQ(shown->getParent(), static_cast<roost::Node*>(scene));
  EXPECT_EQ(shown->getZOrder(), 5);
  host.pressBack();
  EXPECT_EQ(shown->getParent(), nullptr);
}

// --- The buy bar

TEST_F(StoreTest, TheFirstOpeningShowsTheCutTailAtThreeUnits) {
  ASSERT_NE(openStore(), nullptr);
  EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), 1);
  EXPECT_EQ(shownPage(store), 1);
  EXPECT_EQ(store->currentItem(), "cut-tail");
  EXPECT_EQ(store->getDiscountLabel()->getString(), "Discount");
  EXPECT_EQ(store->getFactorLabel()->getString(), " x 0.90 = ");
  EXPECT_EQ(store->getCostLabel()->getString(), "18.9") << "3 x 7 x 0.9";
  EXPECT_EQ(store->getMoneyLabel()->getString(), "0.0");
  EXPECT_EQ(store->amountLabelForItem("cut-tail")->getString(), "2");
  EXPECT_EQ(storedPage(), -1) << "nothing stored before a page is turned";
}

TEST_F(StoreTest, EachUnitBeyondTheFirstTakesFivePercentOff) {
  // The discount is 1 - 0.05 x (amount - 1): five units give 1 - 0.2 = 0.8. An amount of 0 is
  // treated like 1 and does not raise the price above full.
  const struct {
    int amount;
    float discount;
  } cases[] = {{0, 1}, {1, 1}, {2, 0.95f}, {3, 0.9f}, {4, 0.85f}, {5, 0.8f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(StoreLayer::discountForAmount(c.amount), c.discount) << c.amount;
  }
}

TEST_F(StoreTest, TheStepperStepsWithinOneToFiveAndTheBarFollows) {
  ASSERT_NE(openStore(), nullptr);
  GOStepper* stepper = store->getStepper();
  // The rows run on in one store, starting from three units: 4, then 5 where two of three presses
  // have no effect, then down to 1 where two of six have none, then 2. The costs follow with 7
  // coins a unit, as in 4 x 7 x 0.85 = 23.8.
  const struct {
    roost::Vec2 button;
    int presses;
    int value;
    const char* factor;
    const char* cost;
  } steps[] = {{kPlusButton, 1, 4, " x 0.85 = ", "23.8"},
               {kPlusButton, 3, 5, " x 0.80 = ", "28.0"},
               {kMinusButton, 6, 1, " x 1.00 = ", "7.0"},
               {kPlusButton, 1, 2, " x 0.95 = ", "13.3"}};
  for (const auto& s : steps) {
    for (int i = 0; i < s.presses; ++i) {
      tap(s.button);
      host.advanceTime(kPressTime);
    }
    EXPECT_EQ(stepper->getValue(), s.value);
    EXPECT_EQ(stepper->getLabel()->getString(), std::to_string(s.value));
    EXPECT_EQ(store->getFactorLabel()->getString(), s.factor);
    EXPECT_EQ(store->getCostLabel()->getString(), s.cost);
  }
  // 1 + 3 + 6 + 1 = 11 presses, and those at a limit sound too although the value stays.
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>(11, "BUTTON")) << "every press sounds";
}

TEST_F(StoreTest, TheCostIsWhiteWhenTheCoinsCoverItAndGreyOtherwise) {
  // The three cut tails cost 18.9. One tenth less leaves the label grey and exactly 18.9 turns it
  // white, so the comparison includes equality.
  const struct {
    float money;
    Color3B color;
  } cases[] = {{0, kGrey}, {18.8f, kGrey}, {18.9f, kWhite}, {19, kWhite}, {500, kWhite}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.money);
    setMoney(c.money);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(store->getCostLabel()->getString(), "18.9");
    EXPECT_EQ(store->getCostLabel()->getColor(), c.color);
    host.pressBack();
  }
}

TEST_F(StoreTest, CoinsShowRoundedDownAndCostsRoundedUpInTheInventorysHundredths) {
  // Both texts first round to hundredths, then coins go down and costs go up to a tenth. 6.99 is
  // 699 hundredths and shows as 6.9 coins but as a cost of 7.0; 6.999999 becomes 700 and shows as
  // 7.0 in both. A tiny negative value gives 0.0 without a minus sign.
  const struct {
    float coins;
    const char* money;
    const char* cost;
  } cases[] = {{0, "0.0", "0.0"},
               {-0.001f, "0.0", "0.0"},
               {6.99f, "6.9", "7.0"},
               {6.91f, "6.9", "7.0"},
               {6.999999f, "7.0", "7.0"},  // ten earnings of 0.7: the seventh coin is there
               {6.6f, "6.6", "6.6"},
               {18.9f, "18.9", "18.9"},
               {18.900002f, "18.9", "18.9"},
               {13.299999f, "13.3", "13.3"},
               {12.5f, "12.5", "12.5"},
               {99999.9f, "99999.9", "99999.9"}};
  for (const auto& c : cases) {
    EXPECT_EQ(util::coinsText(c.coins), c.money) << c.coins;
    EXPECT_EQ(util::coinCostText(c.coins), c.cost) << c.coins;
  }
}

TEST_F(StoreTest, TheBarNeverOffersWhatTheCoinsDoNotBuy) {
  // The cut tail: one unit for 7, three for 18.9. Money is counted in
  // hundredths: 18.899 coins are 18.90, and one float step below 18.9 too.
  const struct {
    float money;
    int amount;
    const char* shown;
    bool buys;
  } cases[] = {
      {6.99f, 1, "6.9", false},      {6.999999f, 1, "7.0", true}, {7, 1, "7.0", true},
      {18.85f, 3, "18.8", false},    {18.89f, 3, "18.8", false},  {18.899f, 3, "18.9", true},
      {18.899998f, 3, "18.9", true}, {18.9f, 3, "18.9", true},    {18.95f, 3, "18.9", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.money << " coins for " << c.amount);
    setMoney(c.money);
    ASSERT_NE(openStore(), nullptr);
    store->getStepper()->setValue(c.amount);
    EXPECT_EQ(store->getMoneyLabel()->getString(), c.shown);
    EXPECT_EQ(store->getCostLabel()->getColor() == kWhite, c.buys);
    // Compares the numbers a player reads. 18.85 coins show as 18.8, which is less than 18.9, and
    // 18.95 show as 18.9, which is enough; rounding coins up would promise a purchase that fails.
    EXPECT_EQ(std::stod(store->getMoneyLabel()->getString()) >=
                  std::stod(store->getCostLabel()->getString()),
              c.buys)
        << "the sums shown tell whether it buys";
    // Read first, since the units bought in earlier cases stay in the inventory.
    const int owned = globals::inventory()->amountForItem("cut-tail");
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    EXPECT_EQ(globals::inventory()->amountForItem("cut-tail"), owned + (c.buys ? c.amount : 0));
    EXPECT_EQ(store->getHUD() != nullptr, !c.buys) << "the no-coins tip exactly when it fails";
    host.pressBack();
  }
}

// --- Buying

TEST_F(StoreTest, WithTooFewCoinsTheTipShowsAndNothingIsBought) {
  setMoney(18.8f);
  ASSERT_NE(openStore(), nullptr);
  // Forgets sounds from the opening, so the list below holds the press alone.
  clearEffects();
  tap(kBuyButton);
  host.advanceTime(kPressTime);

  ASSERT_NE(store->getHUD(), nullptr);
  EXPECT_EQ(panelText(store->getHUD()), "Not enough coins!");
  EXPECT_EQ(store->getHUD()->getPosition(), roost::Vec2(400, 240));
  EXPECT_FALSE(store->getBuyButton()->getIsTouchEnabled()) << "the HUD blocks the buy button";
  Messages tip = messagesOf(store);
  ASSERT_EQ(tip.panels.size(), 1u);
  EXPECT_EQ(panelText(tip.panels[0]), "Earn free coins here!");
  EXPECT_EQ(tip.panels[0]->getPosition(), roost::Vec2(640, 365));
  ASSERT_EQ(tip.arrows.size(), 1u);
  EXPECT_EQ(tip.arrows[0]->getRotation(), -45);
  EXPECT_EQ(tip.arrows[0]->getColor(), (Color3B{200, 200, 200}));
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"BUTTON"});
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 18.8f);
  EXPECT_EQ(globals::inventory()->amountForItem("cut-tail"), 2);
  EXPECT_EQ(store->amountLabelForItem("cut-tail")->getString(), "2");
  EXPECT_EQ(store->getMoneyLabel()->getString(), "18.8");

  // The HUD goes first and gives the buy button back. The tip with its arrow may last longer and
  // gets another half second.
  host.advanceTime(1.5f);
  EXPECT_EQ(store->getHUD(), nullptr);
  EXPECT_TRUE(store->getBuyButton()->getIsTouchEnabled());
  host.advanceTime(0.5f);
  tip = messagesOf(store);
  EXPECT_TRUE(tip.panels.empty() && tip.arrows.empty()) << "the tip and its arrow are gone";
}

TEST_F(StoreTest, APurchasePaysAddsTheUnitsAndFlashesTheAmount) {
  setMoney(20);
  ASSERT_NE(openStore(), nullptr);
  clearEffects();
  tap(kBuyButton);
  host.advanceTime(kPressTime);

  EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"BUTTON", "BUY_ITEM"}));
  EXPECT_NEAR(globals::inventory()->getMoney(), 1.1f, 1e-4f);
  EXPECT_EQ(globals::inventory()->amountForItem("cut-tail"), 5);
  EXPECT_EQ(store->getMoneyLabel()->getString(), "1.1");
  Label* amount = store->amountLabelForItem("cut-tail");
  EXPECT_EQ(amount->getString(), "5");
  // The flash is already fading by now, so the colour in between is not pinned; it only must not
  // be white yet.
  EXPECT_NE(amount->getColor(), kWhite) << "the amount flashes";
  EXPECT_EQ(store->getCostLabel()->getColor(), kGrey) << "1.1 coins no longer cover 18.9";
  EXPECT_EQ(store->getHUD(), nullptr);
  EXPECT_TRUE(store->getBuyButton()->getIsTouchEnabled());
  host.advanceTime(1);
  EXPECT_EQ(amount->getColor(), kWhite);
  EXPECT_FLOAT_EQ(amount->getScale(), 1);
}

TEST_F(StoreTest, EmphasisFlashesPurpleAndFadesToWhiteWithABounce) {
  Label* label = Label::create("7", "Fonts/Unkempt.ttf", 21);
  scene->addChild(label);
  StoreLayer::emphasize(label);
  EXPECT_EQ(label->getColor(), kEmphasis);
  // At 0.2 s the label stands at 1.05 of its size and the green part, which runs from 46 to 255,
  // is under way. After one second in all both are at rest.
  host.advanceTime(0.2f);
  EXPECT_NEAR(label->getScale(), 1.05f, 1e-3f);
  EXPECT_GT(label->getColor().g, kEmphasis.g);
  EXPECT_LT(label->getColor().g, 255);
  host.advanceTime(0.8f);
  EXPECT_EQ(label->getColor(), kWhite);
  EXPECT_FLOAT_EQ(label->getScale(), 1);
}

TEST_F(StoreTest, TwoQuickPressesBuyOnce) {
  setMoney(100);
  ASSERT_NE(openStore(), nullptr);
  tap(kBuyButton);
  // Three frames later the first press is still under way. A second purchase would leave 62.2
  // coins and eight units instead of 81.1 and five.
  host.advanceFrames(3);
  tap(kBuyButton);
  host.advanceTime(1);
  EXPECT_EQ(globals::inventory()->amountForItem("cut-tail"), 5);
  EXPECT_NEAR(globals::inventory()->getMoney(), 81.1f, 1e-4f);
}

TEST_F(StoreTest, PressesWhileTheHUDShowsAreLost) {
  ASSERT_NE(openStore(), nullptr);
  clearEffects();
  tap(kBuyButton);
  host.advanceTime(kPressTime);
  RoundedRectangle* hud = store->getHUD();
  ASSERT_NE(hud, nullptr);
  host.advanceTime(0.5f);
  tap(kBuyButton);
  host.advanceTime(kPressTime);
  EXPECT_EQ(store->getHUD(), hud);
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"BUTTON"}) << "the second press is lost";
  host.advanceTime(0.8f);
  EXPECT_EQ(store->getHUD(), nullptr) << "1.5 s after the first press, not later";
}

TEST_F(StoreTest, ASwipeThatStartsOnTheBuyButtonBuysNothing) {
  setMoney(100);
  ASSERT_NE(openStore(), nullptr);
  // The finger moves left by 150 from the button. The drag goes to the pages, which turn from the
  // cut tail to the omni egg, and the button gives up its press.
  swipe(kBuyButton, -150);
  host.advanceTime(kSettleTime);
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 100);
  EXPECT_EQ(store->currentItem(), "omni-egg") << "the swipe turned the page instead";
  EXPECT_TRUE(store->getBuyButton()->getIsTouchEnabled());
}

// --- Pages

TEST_F(StoreTest, TheArrowsWrapRoundAtEitherEnd) {
  // With three units the factor is 0.9, so the stop watch at 5 coins costs 13.5 and the omni egg
  // at 6 costs 16.2. Right of page 2 comes page 0, and left of page 0 comes page 2.
  const struct {
    int stored;
    roost::Vec2 arrow;
    int page;
    const char* cost;
  } cases[] = {{2, kRightArrow, 0, "13.5"},
               {0, kLeftArrow, 2, "16.2"},
               {1, kRightArrow, 2, "16.2"},
               {1, kLeftArrow, 0, "13.5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    roost::IntegerStore::current()->setIntegerForKey(StoreLayer::kSelectedItemIndexKey, c.stored);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(shownPage(store), c.stored);
    clearEffects();
    tap(c.arrow);
    host.advanceTime(kSettleTime);
    EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), c.page);
    EXPECT_EQ(shownPage(store), c.page);
    EXPECT_EQ(storedPage(), c.page);
    EXPECT_EQ(store->getCostLabel()->getString(), c.cost);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"PAGE_FLIP"});
    host.pressBack();
  }
}

TEST_F(StoreTest, ADoubleTapOnAnArrowEndsOnOnePageThatTheBarPricesAndTheBuyTakes) {
  setMoney(100);
  ASSERT_NE(openStore(), nullptr);
  tap(kRightArrow);
  host.advanceTime(0.15f);  // the first move is half way
  tap(kRightArrow);
  // From page 1 the first tap aims at 2 and the second at 0. The counted page must be 0 from the
  // first frame on, while the layer still travels, or the bar could price a page that is only
  // passed.
  for (int frame = 0; frame < 40; ++frame) {
    host.advanceFrames(1);
    const int current = store->getScrollLayer()->getCurrentScreen();
    ASSERT_TRUE(current == 0) << "frame " << frame << ": the page counted is " << current;
  }
  EXPECT_EQ(shownPage(store), 0);
  EXPECT_EQ(storedPage(), 0);
  EXPECT_EQ(store->getCostLabel()->getString(), "13.5") << "the stop watch's cost";
  tap(kBuyButton);
  host.advanceTime(kPressTime);
  // The purchase goes to the page where the taps ended; the omni egg, passed on the way, keeps its
  // two units.
  EXPECT_EQ(globals::inventory()->amountForItem("stop-watch"), 5);
  EXPECT_EQ(globals::inventory()->amountForItem("omni-egg"), 2);
}

TEST_F(StoreTest, HoweverAFingerEndsAnArrowsTurnTheBarPricesAndTheStoreKeepsTheCardShown) {
  // Three units: 13.5 for the stop watch, 18.9 for the cut tail, 16.2 for the omni egg.
  const char* const costs[] = {"13.5", "18.9", "16.2"};
  const roost::Vec2 kOnTheCard(400, 260);
  // Puts a finger on the card and drags it sideways in steps of 10, then returns the end point
  // without lifting it. Travel -40 makes four moves, to x 360; travel 0 makes none. Callers pass
  // the result to touchUp or touchCancel, and as arguments are worked out before the call, the
  // drag comes first.
  const auto dragBy = [this, kOnTheCard](float travel) {
    host.touchDown(1, kOnTheCard);
    for (float moved = 10; moved <= std::fabs(travel); moved += 10) {
      host.touchMove(1, {kOnTheCard.x + std::copysign(moved, travel), kOnTheCard.y});
    }
    return roost::Vec2(kOnTheCard.x + travel, kOnTheCard.y);
  };
  // The cases start on page 1 with a turn to page 2 under way. Dragging on or cancelling still
  // ends on 2, and a long swipe back returns to 1. A long swipe on does not skip past 2.
  const struct {
    const char* how;
    std::function<void()> finger;
    int page;
  } cases[] = {
      {"a swipe, lifted", [&] { host.touchUp(1, dragBy(-40)); }, 2},
      {"a swipe, cancelled", [&] { host.touchCancel(1, dragBy(-40)); }, 2},
      {"a long swipe on, cancelled", [&] { host.touchCancel(1, dragBy(-150)); }, 2},
      {"a touch cancelled before it swipes", [&] { host.touchCancel(1, dragBy(0)); }, 2},
      {"a swipe back, lifted", [&] { host.touchUp(1, dragBy(130)); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    roost::IntegerStore::current()->setIntegerForKey(StoreLayer::kSelectedItemIndexKey, 1);
    setMoney(100);
    ASSERT_NE(openStore(), nullptr);
    clearEffects();
    tap(kRightArrow);
    host.advanceTime(0.1f);  // the turn is under way
    c.finger();
    host.advanceTime(kSettleTime);

    const int shown = shownPage(store);
    EXPECT_EQ(shown, c.page);
    EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), shown);
    EXPECT_EQ(storedPage(), shown);
    EXPECT_EQ(store->getCostLabel()->getString(), costs[shown]);
    const auto effects = effectsPlayed();
    // A turn that ends back on page 1, the stored one, makes no sound; one that reaches page 2
    // sounds once.
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "PAGE_FLIP"), shown == 1 ? 0 : 1);

    const std::string item = StoreLayer::itemKeys()[static_cast<size_t>(shown)];
    const int owned = globals::inventory()->amountForItem(item);
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    EXPECT_EQ(globals::inventory()->amountForItem(item), owned + 3) << "the card shown is bought";
    // Compared as shown text, since the cost was read back from a label with one decimal: 100 -
    // 16.2 must show as 83.8.
    EXPECT_EQ(util::coinsText(globals::inventory()->getMoney()),
              util::coinsText(100 - std::stof(costs[shown])))
        << "at the price the bar showed";
    host.pressBack();
  }
}

TEST_F(StoreTest, ThePageLastTurnedToOpensAgainAlsoAfterARestart) {
  ASSERT_NE(openStore(), nullptr);
  tap(kRightArrow);
  host.advanceTime(kSettleTime);
  host.pressBack();
  ASSERT_EQ(storedPage(), 2);
  ASSERT_NE(openStore(), nullptr);
  EXPECT_EQ(shownPage(store), 2) << "opened again in the same run";
  host.pressBack();

  // A new process: the integer store reads its file afresh from another data folder.
  roost::testing::TempDir restarted;
  std::filesystem::copy_file(dir.file(roost::IntegerStore::kFileName),
                             restarted.file(roost::IntegerStore::kFileName));
  ASSERT_NE(openStore(), nullptr);
  EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), 2);
  EXPECT_EQ(shownPage(store), 2);
  EXPECT_EQ(store->currentItem(), "omni-egg");
  EXPECT_EQ(store->getCostLabel()->getString(), "16.2");
  host.pressBack();
}

TEST_F(StoreTest, AStoredPageThatIsNoPageOpensOnTheCutTail) {
  // Pages run from 0 to 2, so 3 is just past the end, -2 lies before the start and 1 << 30 is far
  // out. Each opens page 1 with a warning and no assertion, because a stored number is data and
  // not a caller's mistake.
  for (int stored : {3, -2, 1 << 30}) {
    SCOPED_TRACE(stored);
    reports.clear();
    roost::IntegerStore::current()->setIntegerForKey(StoreLayer::kSelectedItemIndexKey, stored);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), 1);
    EXPECT_EQ(shownPage(store), 1);
    EXPECT_EQ(store->getCostLabel()->getString(), "18.9");
    EXPECT_EQ(reports.levelOf("StoreLayer: stored page " + std::to_string(stored) +
                              " is not among the 3 pages; page 1 instead"),
              roost::LogLevel::Warning);
    EXPECT_TRUE(reports.assertions().empty());
    tap(kLeftArrow);
    host.advanceTime(kSettleTime);
    EXPECT_EQ(storedPage(), 0) << "the next turn is stored";
    host.pressBack();
  }
}

TEST_F(StoreTest, OnlyATurnToAnotherPageThanTheStoredOneSounds) {
  ASSERT_NE(openStore(), nullptr);
  // The swipes run on in one store and flips is a running total. -60 is too short and springs
  // back; -150 turns to page 2; another -150 stays there, as a swipe does not wrap round like the
  // arrows; 150 turns back to 1; 40 is too short again.
  const struct {
    float travel;
    int page;
    size_t flips;
  } swipes[] = {{-60, 1, 0}, {-150, 2, 1}, {-150, 2, 1}, {150, 1, 2}, {40, 1, 2}};
  for (const auto& s : swipes) {
    swipe({400, 260}, s.travel);
    host.advanceTime(kSettleTime);
    EXPECT_EQ(store->getScrollLayer()->getCurrentScreen(), s.page) << s.travel;
    EXPECT_EQ(storedPage() == -1 ? 1 : storedPage(), s.page);
    const auto effects = effectsPlayed();
    EXPECT_EQ(static_cast<size_t>(std::count(effects.begin(), effects.end(), "PAGE_FLIP")),
              s.flips);
  }
}

// --- The channel

TEST_F(StoreTest, OnlyAReviewedChannelHasTheEarnButtonAndTheOffersTip) {
  const struct {
    const char* channel;
    bool reviewed;
  } cases[] = {{"google", true}, {"market", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    useChannel(c.channel);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(store->getEarnButton() != nullptr, c.reviewed);
    EXPECT_EQ(hostApp->callsOf("updatePoints"), c.reviewed ? 1 : 0);
    tap(kEarnButton);
    host.advanceTime(kPressTime);
    EXPECT_EQ(hostApp->callsOf("showOffers"), c.reviewed ? 1 : 0);
    if (c.reviewed) {
      EXPECT_TRUE(store->getEarnButton()->getIsTouchEnabled());
    }
    // With no coins the buy button brings up the HUD on both channels; the tip belongs to the earn
    // button, so it shows where that button exists.
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    ASSERT_NE(store->getHUD(), nullptr);
    const Messages tip = messagesOf(store);
    EXPECT_EQ(tip.panels.size(), c.reviewed ? 1u : 0u);
    EXPECT_EQ(tip.arrows.size(), c.reviewed ? 1u : 0u);
    host.pressBack();
  }
}

// --- Coins from the offers wall

TEST_F(StoreTest, CoinsArrivingWhileTheStoreIsOpenShowAtTheNextFrame) {
  ASSERT_NE(openStore(), nullptr);
  clearEffects();
  globals::inventory()->earnMoney(12.5f);
  EXPECT_EQ(store->getMoneyLabel()->getString(), "0.0");
  host.advanceFrames(1);
  EXPECT_EQ(store->getMoneyLabel()->getString(), "12.5");
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"BUY_COIN"});
  EXPECT_EQ(store->getMoneyLabel()->getColor(), kEmphasis);
  host.advanceTime(1.1f);
  EXPECT_EQ(store->getMoneyLabel()->getColor(), kWhite);
  setMoney(0);
  globals::inventory()->earnMoney(20);
  host.advanceFrames(1);
  EXPECT_EQ(store->getCostLabel()->getColor(), kWhite) << "20 coins cover 18.9";
}

TEST_F(StoreTest, CoinsTheHostReportsAsSoonAsTheStoreAsksAreShown) {
  const struct {
    const char* how;
    std::function<void()> report;
  } cases[] = {{"credited at once", [] { globals::inventory()->earnMoney(30); }},
               {"through the host's callback", [] { earnMoneyFromHost(30); }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    setMoney(0);
    clearEffects();
    // The report runs inside updatePoints, which the store calls while it opens, so the coins come
    // in before openStore returns.
    hostApp->onUpdatePoints = c.report;
    ASSERT_NE(openStore(), nullptr);
    // Coins from the host's callback first go to the main thread and the label follows at the next
    // frame, so two frames are given.
    host.advanceFrames(2);
    EXPECT_EQ(store->getMoneyLabel()->getString(), "30.0");
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"BUY_COIN"});
    host.pressBack();
  }
}

TEST_F(StoreTest, CoinsReportedFromOtherThreadsShowOnceTheMainThreadHasThem) {
  ASSERT_NE(openStore(), nullptr);
  clearEffects();
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i) threads.emplace_back([] { earnMoneyFromHost(2.5f); });
  // All four calls have returned before the label is read, so the 0.0 below means that the reports
  // wait for the main thread, not that they are late.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(store->getMoneyLabel()->getString(), "0.0") << "nothing touched off the main thread";
  host.advanceFrames(2);
  EXPECT_EQ(store->getMoneyLabel()->getString(), "10.0");
  // Four reports of 2.5 are credited one by one, with one sound each, and make 10.
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>(4, "BUY_COIN"));
  EXPECT_EQ(store->getCostLabel()->getColor(), kGrey) << "10 coins do not cover 18.9";
  earnMoneyFromHost(8.9f);
  host.advanceFrames(2);
  EXPECT_EQ(store->getMoneyLabel()->getString(), "18.9");
  EXPECT_EQ(store->getCostLabel()->getColor(), kWhite);
}

TEST_F(StoreTest, CoinsEarnedAfterTheStoreHasClosedAreNotItsBusiness) {
  ASSERT_NE(openStore(), nullptr);
  host.pressBack();
  clearEffects();
  globals::inventory()->earnMoney(5);
  host.advanceFrames(2);
  EXPECT_TRUE(effectsPlayed().empty());
  EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 5);
}

// --- Catalogues with gaps

// A catalogue file standing in for the English one while it lives.
class CatalogueOverride {
 public:
  // The body is put between the plist tags as it stands, so it must be well-formed there. The file
  // takes the English catalogue's path, and the search paths in force before are kept in saved_.
  explicit CatalogueOverride(const std::string& plistBody)
      : saved_(roost::FileSystem::current()->getSearchPaths()) {
    folder_.write("Fonts/en.lproj/store.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" +
                      plistBody + "</plist>\n");
    roost::FileSystem::current()->addSearchPath(folder_.path(), true);
  }
  // Runs before the members are destroyed, so the search paths no longer name the folder when it
  // goes away.
  ~CatalogueOverride() { roost::FileSystem::current()->setSearchPaths(saved_); }

 private:
  std::vector<std::string> saved_;
  roost::testing::TempDir folder_;
};

// Key and name go in unescaped, so they may not contain characters that XML reserves, such as an
// ampersand.
std::string entry(const std::string& key, const std::string& name) {
  return "<key>" + key + "</key><dict><key>name</key><string>" + name +
         "</string><key>description</key><string>Text</string>"
         "<key>line-limit</key><integer>9</integer></dict>";
}

// The label of a card at a place on it, or null.
Label* cardLabelAt(const StoreCard* card, roost::Vec2 at) {
  for (roost::Object* object : *card->getChildren()) {
    auto* label = dynamic_cast<Label*>(object);
    if (label && label->getPosition() == at) return label;
  }
  return nullptr;
}

TEST_F(StoreTest, AnItemTheCatalogueLacksShowsItsPriceWithoutTextsAndCannotBeBought) {
  // Without its entry the cut tail has a price but no texts. A root of the wrong type holds no
  // entries for the other items either, and is reported as one assertion.
  const struct {
    const char* what;
    std::string body;
    size_t assertions;
  } cases[] = {
      {"no cut tail",
       "<dict><key>catalog</key><dict>" + entry("stop-watch", "Watch") + entry("omni-egg", "Egg") +
           "</dict></dict>",
       0},
      {"a root that is no dictionary", "<array><string>catalog</string></array>", 1},
  };
  const roost::Vec2 kNameAt(24, 80), kPriceAt(18, -93);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reports.clear();
    // Made before the opening, which reads the catalogue, and gone at the end of this round of the
    // loop, after the store has closed.
    CatalogueOverride catalogue(c.body);
    setMoney(100);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(reports.assertions().size(), c.assertions);
    EXPECT_TRUE(reports.logged("store catalogue has no item cut-tail: its card shows no texts"));
    auto* card = dynamic_cast<StoreCard*>(
        roost::objectAt<roost::Node>(store->getScrollLayer()->getPages(), 1)
            ->getChildByTag(StoreLayer::kCardTag));
    ASSERT_NE(card, nullptr);
    ASSERT_NE(cardLabelAt(card, kNameAt), nullptr);
    // The label is there but empty, whereas the price still shows 7.0, because prices do not come
    // from store.plist.
    EXPECT_EQ(cardLabelAt(card, kNameAt)->getString(), "");
    ASSERT_NE(cardLabelAt(card, kPriceAt), nullptr);
    EXPECT_EQ(cardLabelAt(card, kPriceAt)->getString(), "7.0");
    EXPECT_EQ(store->getCostLabel()->getString(), "18.9");
    EXPECT_EQ(store->getCostLabel()->getColor(), kGrey) << "100 coins, yet nothing to buy";

    // The press works but the purchase is refused with a warning. The no-coins HUD would mislead
    // here, as 100 coins are enough.
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), 100) << "nothing charged";
    EXPECT_EQ(globals::inventory()->amountForItem("cut-tail"), 2);
    EXPECT_EQ(reports.levelOf("store catalogue has no item cut-tail: nothing bought"),
              roost::LogLevel::Warning);
    EXPECT_EQ(store->getHUD(), nullptr) << "no word of missing coins";
    EXPECT_TRUE(store->getBuyButton()->getIsTouchEnabled());
    host.pressBack();
  }
}

// --- Languages

TEST_F(StoreTest, TextsAndFontsFollowTheLanguage) {
  const struct {
    roost::LanguageType language;
    const char* font;
    int title, small;
    const char* name;
    const char* buy;
    // The width of the tip's text box: 9 x 21 = 189 points in English and 6 x 21 = 126 in Chinese.
    float tipWidth;
  } cases[] = {
      {roost::LanguageType::English, "Fonts/Unkempt.ttf", 21, 16, "Cut Tail", "Buy", 9 * 21},
      {roost::LanguageType::Chinese, "Fonts/HuaKangShaoNv.ttf", 24, 18, "断尾", "购买", 6 * 21},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.font);
    useLanguage(c.language);
    ASSERT_NE(openStore(), nullptr);
    StoreCard* card = dynamic_cast<StoreCard*>(
        roost::objectAt<roost::Node>(store->getScrollLayer()->getPages(), 1)
            ->getChildByTag(StoreLayer::kCardTag));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(), roost::Vec2(400, 260));
    EXPECT_FLOAT_EQ(card->getScale(), 1.1f);
    Label* amount = card->getAmountLabel();
    EXPECT_EQ(amount->getFontFile(), c.font);
    EXPECT_EQ(amount->getFontSize(), c.small);
    EXPECT_EQ(store->getCostLabel()->getFontFile(), c.font);
    EXPECT_EQ(store->getCostLabel()->getFontSize(), c.title);
    bool named = false;
    for (roost::Object* object : *card->getChildren()) {
      auto* label = dynamic_cast<Label*>(object);
      named = named || (label && label->getString() == c.name);
    }
    EXPECT_TRUE(named) << c.name;
    EXPECT_EQ(static_cast<Label*>(store->getBuyButton()->getLabel())->getString(), c.buy);
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    const Messages tip = messagesOf(store);
    ASSERT_EQ(tip.panels.size(), 1u);
    EXPECT_FLOAT_EQ(panelLabel(tip.panels[0])->getDimensions().width, c.tipWidth);
    host.pressBack();
  }
}

// The horizontal extent of a node in the store's space.
struct Span {
  float left, right;
};

// boundingBox is in the parent's space, so its two lower corners are converted through the parent
// to world points. The node must have a parent, and the result holds for boxes that are not
// turned.
Span spanOf(const roost::Node* node) {
  const roost::Rect box = node->boundingBox();
  const roost::Node* parent = node->getParent();
  const roost::Vec2 right(box.origin.x + box.size.width, box.origin.y);
  return {parent->convertToWorldSpace(box.origin).x, parent->convertToWorldSpace(right).x};
}

TEST_F(StoreTest, TheBarsTextsNeverRunIntoEachOtherOrTheButtons) {
  for (auto language : {roost::LanguageType::English, roost::LanguageType::Chinese}) {
    SCOPED_TRACE(language == roost::LanguageType::Chinese ? "Chinese" : "English");
    useLanguage(language);
    setMoney(99999.9f);
    ASSERT_NE(openStore(), nullptr);
    const Span plus = spanOf(store->getStepper()->getPlusButton());
    // The left edge of the button when enlarged by 5 percent around x 630: a width of 100 would
    // give 630 - 52.5 = 577.5.
    const float buyLeft = 630 - store->getBuyButton()->getContentSize().width / 2 * 1.05f;
    const Span money = spanOf(store->getMoneyLabel());
    EXPECT_GE(money.left, 368 + 20) << "clear of the coins";
    for (int page = 0; page < 3; ++page) {
      for (int amount = 1; amount <= 5; ++amount) {
        SCOPED_TRACE(testing::Message() << "page " << page << ", amount " << amount);
        // Page and amount are set directly and the labels measured at once, with no time passing,
        // for 3 x 5 = 15 sums in each language.
        store->getScrollLayer()->selectPage(page);
        store->getStepper()->setValue(amount);
        const Span factor = spanOf(store->getFactorLabel());
        const Span cost = spanOf(store->getCostLabel());
        const Span coin = spanOf(store->getCostCoin());
        // From left to right the bar holds the plus button, factor, cost, coin and buy button;
        // these checks go through that row pair by pair.
        EXPECT_GE(factor.left, plus.right + 4) << "the plus button sways 4 points out";
        EXPECT_LE(factor.right, cost.left);
        EXPECT_LE(cost.right, coin.left);
        EXPECT_LE(coin.right, buyLeft);
        EXPECT_GE(spanOf(store->getDiscountLabel()).left, plus.right);
      }
    }
    host.pressBack();
  }
}

TEST_F(StoreTest, EveryCardsPriceStandsClearOfItsCoin) {
  for (auto language : {roost::LanguageType::English, roost::LanguageType::Chinese}) {
    SCOPED_TRACE(language == roost::LanguageType::Chinese ? "Chinese" : "English");
    useLanguage(language);
    ASSERT_NE(openStore(), nullptr);
    for (int page = 0; page < 3; ++page) {
      SCOPED_TRACE(testing::Message() << "page " << page);
      auto* card = dynamic_cast<StoreCard*>(
          roost::objectAt<roost::Node>(store->getScrollLayer()->getPages(), page)
              ->getChildByTag(StoreLayer::kCardTag));
      ASSERT_NE(card, nullptr);
      const roost::Node* coin = nullptr;
      const Label* price = nullptr;
      // The card's coin is found by its fixed place and the price as the label at the same height,
      // since the price's x may shift to the right to stay clear.
      for (roost::Object* object : *card->getChildren()) {
        auto* node = static_cast<roost::Node*>(object);
        if (node->getPosition() == StoreCard::kCoinAt) coin = node;
        auto* label = dynamic_cast<Label*>(object);
        if (label && label->getPosition().y == StoreCard::kCoinAt.y) price = label;
      }
      ASSERT_NE(coin, nullptr);
      ASSERT_NE(price, nullptr);
      store->getScrollLayer()->selectPage(page);
      EXPECT_EQ(price->getString(),
                util::coinCostText(globals::priceCatalog()->getPrice(store->currentItem())));
      EXPECT_GE(spanOf(price).left, spanOf(coin).right + StoreCard::kPriceGap);
      EXPECT_GE(price->getPosition().x, StoreCard::kPriceX) << "never left of its place";
    }
    host.pressBack();
  }
}

// --- Telling of coins

TEST_F(StoreTest, APurchaseShowsABoughtTipThatLeavesTheBuyButtonFree) {
  const struct {
    roost::LanguageType language;
    const char* tip;
  } cases[] = {{roost::LanguageType::English, "Bought!"},
               {roost::LanguageType::Chinese, "购买成功！"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    useLanguage(c.language);
    setMoney(100);
    ASSERT_NE(openStore(), nullptr);
    EXPECT_EQ(store->getBoughtTip(), nullptr);
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    ASSERT_NE(store->getBoughtTip(), nullptr);
    EXPECT_EQ(panelText(store->getBoughtTip()), c.tip);
    EXPECT_EQ(store->getHUD(), nullptr) << "not the no-coins HUD";
    EXPECT_TRUE(store->getBuyButton()->getIsTouchEnabled()) << "a second purchase may follow";
    // 81.1 coins are left after the first purchase, enough for a second at 18.9, so the press
    // succeeds while the first tip may still show.
    tap(kBuyButton);
    host.advanceTime(kPressTime);
    int tips = 0;
    for (roost::Object* child : *store->getChildren()) {
      tips += static_cast<roost::Node*>(child)->getTag() == StoreLayer::kBoughtTipTag;
    }
    EXPECT_EQ(tips, 1) << "the second tip replaces the first";
    host.advanceTime(StoreLayer::kBoughtTipDuration + 0.3f);
    EXPECT_EQ(store->getBoughtTip(), nullptr) << "gone by itself";
    host.pressBack();
  }
}

TEST_F(StoreTest, WithoutAnEarnButtonTheStoreSaysThatRoundsEarnCoins) {
  const struct {
    const char* channel;
    roost::LanguageType language;
    const char* note;  // null: none
  } cases[] = {{"google", roost::LanguageType::English, nullptr},
               {"market", roost::LanguageType::English, "Every round's points earn coins"},
               {"market", roost::LanguageType::Chinese, "每局的得分都会换成金币"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    useChannel(c.channel);
    useLanguage(c.language);
    ASSERT_NE(openStore(), nullptr);
    ASSERT_EQ(store->getCoinsNote() != nullptr, c.note != nullptr);
    if (c.note) {
      EXPECT_EQ(store->getCoinsNote()->getString(), c.note);
      const roost::Rect note = worldBox(store->getCoinsNote());
      const roost::Size window = roost::Director::current()->getWinSize();
      EXPECT_TRUE(note.minX() >= 0 && note.maxX() <= window.width) << "on the screen";
      // y grows upwards, so the note's top edge must lie below the lower edge of the coins and its
      // bottom edge above the top of the card.
      EXPECT_LT(note.maxY(), worldBox(store->getMoneyLabel()).minY()) << "under the coins";
      roost::Node* page = roost::objectAt<roost::Node>(store->getScrollLayer()->getPages(),
                                                       store->getScrollLayer()->getCurrentScreen());
      ASSERT_NE(page, nullptr);
      ASSERT_NE(page->getChildByTag(StoreLayer::kCardTag), nullptr);
      EXPECT_GT(note.minY(), worldBox(page->getChildByTag(StoreLayer::kCardTag)).maxY())
          << "above the card";
    }
    host.pressBack();
  }
}

}  // namespace
}  // namespace store_test
