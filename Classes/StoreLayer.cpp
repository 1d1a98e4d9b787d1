/*
 * Runs the store screen: one scrolled page per item, a bar with the amount and its cost, and the
 * buttons around them. The scroll layer's current page decides which item is priced and bought,
 * and its number is kept in the integer store for the next opening. Page turns, stepper changes,
 * purchases and earned coins all end in updateBuyBarUI(), which works the bar out afresh.
 * setDelegate() opens the store by pausing the screen beneath and placing this layer above it;
 * leave() undoes both. Between onEnter() and onExit() the layer listens to the inventory.
 */
#include "StoreLayer.h"

#include <algorithm>

#include "ActionUtil.h"
#include "AudioManager.h"
#include "CallBlock.h"
#include "CoinText.h"
#include "Color.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOStepper.h"
#include "Globals.h"
#include "GradientLayer.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "LabelUtil.h"
#include "Localization.h"
#include "Pausable.h"
#include "PriceCatalog.h"
#include "RoundedRectangle.h"
#include "ScrollLayer.h"
#include "Store.h"
#include "StoreCard.h"
#include "StoreFonts.h"
#include "StoreItem.h"
#include "StringUtil.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/IntegerStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/Label.h"

namespace {

constexpr const char* kSource = "Classes/StoreLayer";
// Panels over everything else of the store.
constexpr int kPanelZ = 10;
constexpr int kCoinsNoteFontSize = 20;
constexpr uint8_t kNotePanelOpacity = 100;
// Up and down: the panel keeps clear of the coins above and the card below.
constexpr float kNotePanelMarginY = 8;
// Under the coins, where a reviewed channel's earn button would tell of them.
constexpr roost::Vec2 kCoinsNoteAt{400, 405};
// The least room between a text and what stands before or after it.
constexpr float kTextGap = 6;
// The money display: where its label stands.
constexpr float kMoneyLabelX = 62;
// The buy bar: where the cost and the coin stand.
constexpr float kCostX = 128;
// This is the coin's centre, whereas kCostX is the left edge of the cost, whose label is anchored
// on its left side.
constexpr float kCoinX = 176;
const roost::Vec2 kBuyBarAt(310, 62);
const roost::Vec2 kBuyButtonAt(630, 60);
// Shared by initButtons() and buyBarEnd(), so that the width measured for the layout is that of
// the button on screen.
constexpr const char* kBuyButtonFrame = "button-buy.png";
// Every button of the store pulses up to this scale.
constexpr float kPulseScale = 1.05f;

// Menu items laid out by their own positions, the menu at the origin.
roost::Menu* menuAtOrigin(const std::vector<roost::MenuItem*>& items) {
  roost::Menu* menu = roost::Menu::create(items);
  menu->setPosition(0, 0);
  return menu;
}

bool chinese() {
  return util::getLanguage() == roost::LanguageType::Chinese;
}

}  // namespace

StoreLayer* StoreLayer::create() {
  auto* layer = new StoreLayer();
  return roost::finishCreate(layer, layer->init());
}

StoreLayer::~StoreLayer() {
  // Gives up the reference that setStore() holds on the store.
  if (store_) store_->release();
}

// The order here is the order of the pages: currentItem() and amountLabelForItem() go from page
// number to key and back by position in this list. The stored page number is such a position too,
// so reordering the keys makes it point at another item.
const std::vector<std::string>& StoreLayer::itemKeys() {
  static const std::vector<std::string> keys = {"stop-watch", "cut-tail", "omni-egg"};
  return keys;
}

bool StoreLayer::init() {
  if (!Layer::init()) return false;
  // Comes before initCards(), which takes the cards' texts and prices from the store.
  setStore(Store::createLocalized());
  // Fully transparent until pauseDelegate() gives it a colour and an opacity.
  background_ = GradientLayer::create({0, 0, 0, 0});
  addChild(background_);
  // Loaded before the cards and buttons are built, because they look their frames up by name.
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(kSheet);
  initCards();
  if (!scrollLayer_) return false;
  initArrows();
  initMoneyDisplay();
  initBuyBar();
  initButtons();
  setKeypadEnabled(true);
  // The store cannot work without these three. A missing arrow or earn button does not make init()
  // fail.
  return stepper_ && buyButton_ && backButton_;
}

void StoreLayer::setStore(Store* store) {
  roost::assignRetained(store_, store);
}

// --- Cards and pages

void StoreLayer::initCards() {
  roost::Array* pages = roost::Array::create();
  for (const std::string& key : itemKeys()) pages->addObject(layerForItem(key));
  scrollLayer_ = ScrollLayer::create(pages, kPagesWidthOffset);
  if (!scrollLayer_) return;
  scrollLayer_->setPagesIndicatorPosition({400, 110});
  addChild(scrollLayer_);
  // Placed before the store listens: the page it opens on is the stored one,
  // no turn to store, and the buy bar is not built yet.
  scrollLayer_->selectPage(selectedItemIndex());
  scrollLayer_->setDelegate(this);
}

roost::Layer* StoreLayer::layerForItem(const std::string& key) {
  const StoreItem* item = store_ ? store_->itemForKey(key) : nullptr;
  if (!item)
    roost::logWarning("store catalogue has no item %s: its card shows no texts", key.c_str());
  StoreCard* card =
      StoreCard::create(key, item, priceForItem(key), globals::inventory()->amountForItem(key));
  card->setPosition(400, 260);
  card->setScale(1.1f);
  roost::Layer* page = roost::Layer::create();
  page->addChild(card, 0, kCardTag);
  return page;
}

// Goes from the key to the page at the same position, then to the card by its tag. The result is
// null for an unknown key or when the page holds no such card.
roost::Label* StoreLayer::amountLabelForItem(const std::string& key) const {
  const auto& keys = itemKeys();
  for (size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] != key) continue;
    auto* page = roost::objectAt<roost::Node>(scrollLayer_->getPages(), i);
    auto* card = page ? dynamic_cast<StoreCard*>(page->getChildByTag(kCardTag)) : nullptr;
    return card ? card->getAmountLabel() : nullptr;
  }
  return nullptr;
}

void StoreLayer::initArrows() {
  auto arrow = [this](float rotation, float x, int step) {
    // Both arrows use one picture, turned to either side. The step is -1 or 1 and also sets the
    // direction of the sway: 4 units to the left for the left arrow, 4 to the right for the right
    // one.
    GOButton* button =
        GOButton::create("button-arrow.png", [this, step](GOButton*) { moveToNextPage(step); });
    if (!button) return button;
    button->setRotation(rotation);
    button->setPosition(x, 260);
    button->runAction(util::sway(1, {4.0f * static_cast<float>(step), 0}));
    return button;
  };
  leftArrow_ = arrow(-90, 242, -1);
  rightArrow_ = arrow(90, 558, 1);
  addChild(menuAtOrigin({leftArrow_, rightArrow_}));
}

void StoreLayer::moveToNextPage(int step) {
  const int count = scrollLayer_->getTotalScreens();
  // Wraps round at both ends. Adding count keeps the sum from going negative: with 3 pages,
  // stepping back from page 0 gives (0 + 3 - 1) % 3 = 2, and stepping on from page 2 gives 6 % 3 =
  // 0.
  scrollLayer_->moveToPage((scrollLayer_->getCurrentScreen() + count + step) % count);
}

int StoreLayer::selectedItemIndex() const {
  const int count = scrollLayer_ ? scrollLayer_->getTotalScreens() : 0;
  ROOST_CHECK(count >= 2, kSource, "selectedItemIndex");
  // Without a stored choice the store opens on the last page but one: page 1 of 3.
  const int fallback = std::max(count - 2, 0);
  const int stored =
      roost::IntegerStore::current()->getIntegerForKey(kSelectedItemIndexKey, fallback);
  // A number left from a different set of pages may be out of range. It is only passed over here;
  // the next page turn writes a new one.
  if (stored >= 0 && stored < count) return stored;
  roost::logWarning("StoreLayer: stored page %d is not among the %d pages; page %d instead", stored,
                    count, fallback);
  return fallback;
}

const std::string& StoreLayer::currentItem() const {
  static const std::string none;
  const int page = scrollLayer_ ? scrollLayer_->getCurrentScreen() : -1;
  const auto& keys = itemKeys();
  // Returns a reference, so the case of no matching page needs the static string, which outlives
  // the call.
  return page >= 0 && page < static_cast<int>(keys.size()) ? keys[static_cast<size_t>(page)] : none;
}

void StoreLayer::scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int page) {
  // Coming to rest on the page already stored, as after a drag that springs back, makes no sound
  // and writes nothing.
  if (page == selectedItemIndex()) return;
  globals::audioManager()->playEffectWithName(kPageFlipEffect);
  roost::IntegerStore::current()->setIntegerForKey(kSelectedItemIndexKey, page);
  // The bar prices the scroll layer's current screen through currentItem(), not the page number
  // passed in.
  updateBuyBarUI();
}

// --- Coins and the buy bar

void StoreLayer::initMoneyDisplay() {
  roost::Node* display = roost::Node::create();
  display->setPosition(368, 435);
  if (roost::Sprite* coin = roost::Sprite::createWithSpriteFrameName("coin-total.png")) {
    display->addChild(coin);
    // Measured before updateMoneyUI() runs below, which keeps the sum clear of the coins by this
    // width.
    moneyCoinHalfWidth_ = coin->getContentSize().width / 2;
  }
  moneyLabel_ = util::createStoreTitleLabel("");
  display->addChild(moneyLabel_);
  addChild(display);
  updateMoneyUI();
}

void StoreLayer::updateMoneyUI() {
  moneyLabel_->setString(util::coinsText(globals::inventory()->getMoney()));
  // Centred where the display puts it, or moved right when a long sum would
  // reach the coins.
  const float halfWidth = moneyLabel_->getContentSize().width / 2;
  // With a coin half width of 20, a sum 100 wide goes to 20 + 6 + 50 = 76, while one 60 wide needs
  // only 56 and stays at 62.
  moneyLabel_->setPosition(std::max(kMoneyLabelX, moneyCoinHalfWidth_ + kTextGap + halfWidth), 0);
}

void StoreLayer::initBuyBar() {
  roost::Node* bar = roost::Node::create();
  bar->setPosition(kBuyBarAt);
  stepper_ = GOStepper::create();
  if (stepper_) {
    stepper_->setDelegate(this);
    bar->addChild(stepper_);
  }
  // The texts run rightwards from their places, so that the factor clears the
  // plus button and the cost follows the factor, whatever their lengths.
  auto addLabel = [bar](roost::Vec2 at) {
    roost::Label* label = util::createStoreTitleLabel("");
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    bar->addChild(label);
    return label;
  };
  discountLabel_ = addLabel({60, 23});
  factorLabel_ = addLabel({60, 0});
  costLabel_ = addLabel({kCostX, 0});
  // Starts without a picture; updateBuyBarUI() gives it its frame.
  coinSprite_ = roost::Sprite::create();
  coinSprite_->setPosition(kCoinX, 0);
  bar->addChild(coinSprite_);
  addChild(bar);
  // The update reads the stepper's value, so it is left out when there is no stepper; init() then
  // fails.
  if (stepper_) updateBuyBarUI();
}

float StoreLayer::discountForAmount(int amount) {
  if (amount <= 1) return 1;
  // This is the factor the price is multiplied by, not the part taken off. It falls by 0.05 for
  // each unit after the first: 2 units give 0.95, 5 give 0.8. It would reach 0 at 21 units, so the
  // formula only suits amounts below that.
  return static_cast<float>(1 - (amount - 1) * 0.05);
}

float StoreLayer::priceForItem(const std::string& key) const {
  const StoreItem* item = store_ ? store_->itemForKey(key) : nullptr;
  // The price catalogue stands in for a missing entry, so the card and the bar still have a price
  // to show.
  return item ? item->getPrice() : globals::priceCatalog()->getPrice(key);
}

float StoreLayer::moneyCost() const {
  const int amount = stepper_->getValue();
  // The discount applies to all the units, not just the additional ones: 3 units at 10 coins cost
  // 3 * 10 * 0.9 = 27.
  return static_cast<float>(amount) * priceForItem(currentItem()) * discountForAmount(amount);
}

bool StoreLayer::canAffordCost() const {
  // The entry is asked for separately because moneyCost() gives a price even without one. An item
  // that tapBuyButton() would refuse is therefore shown in the unaffordable colour, however many
  // coins there are.
  return store_ && store_->itemForKey(currentItem()) &&
         Inventory::covers(globals::inventory()->getMoney(), moneyCost());
}

void StoreLayer::updateBuyBarUI() {
  const int amount = stepper_->getValue();
  discountLabel_->setString(util::localizedStringForKey(kDiscountKey));
  // Two units read " x 0.95 = ".
  factorLabel_->setString(util::stringWithFormat(" x %.2f = ", discountForAmount(amount)));
  costLabel_->setString(util::coinCostText(moneyCost()));
  costLabel_->setColor(canAffordCost() ? kAffordableColor : kUnaffordableColor);
  if (roost::SpriteFrame* frame =
          roost::SpriteFrameCache::current().spriteFrameByName("coin-cost.png")) {
    coinSprite_->setDisplayFrame(frame);
  }
  // Comes last, since it measures the texts and the coin frame just set.
  layOutBuyBar();
}

float StoreLayer::buyBarEnd() {
  // The buy button's left edge at the top of its pulse, in the bar's space.
  const roost::SpriteFrame* frame =
      roost::SpriteFrameCache::current().spriteFrameByName(kBuyButtonFrame);
  const float halfWidth = frame ? frame->getOriginalSize().width / 2 * kPulseScale : 0;
  // With a button 200 wide, half of it at full pulse is 105, so the bar's content has to end at
  // 630 - 105 - 310 - 6 = 209.
  return kBuyButtonAt.x - halfWidth - kBuyBarAt.x - kTextGap;
}

void StoreLayer::layOutBuyBar() {
  // The cost and the coin stand where the bar puts them, or just after the
  // text before them when that runs longer (the factor does in wide fonts).
  // Should the coin then reach the buy button, the factor is narrowed to make room.
  const float factorX = factorLabel_->getPosition().x;
  const float factorWidth = factorLabel_->getContentSize().width;
  const float costWidth = costLabel_->getContentSize().width;
  const float coinWidth = coinSprite_->getContentSize().width;
  // What is left for the factor once the cost, the coin and the two gaps have their place. With an
  // end of 209, a factor starting at 60, a cost 40 wide and a coin 24 wide, that is 209 - 60 - 12
  // - 40 - 24 = 73.
  const float room = buyBarEnd() - factorX - 2 * kTextGap - costWidth - coinWidth;
  // A factor 80 wide then shrinks to 73 / 80 = 0.9125. When no room is left at all the factor
  // keeps its full size, because a scale of zero or less would hide or mirror it.
  const float factorScale = room > 0 && factorWidth > room ? room / factorWidth : 1.0f;
  factorLabel_->setScale(factorScale);
  const float factorEnd = factorX + factorWidth * factorScale;
  costLabel_->setPosition(std::max(kCostX, factorEnd + kTextGap), 0);
  const float costEnd = costLabel_->getPosition().x + costWidth;
  // The cost is placed by its left edge but the coin by its centre, hence the half width. In the
  // same example the factor ends at 133, the cost runs from 139 to 179 and the coin is centred at
  // 197, so its right edge meets the end at 209.
  coinSprite_->setPosition(std::max(kCoinX, costEnd + kTextGap + coinWidth / 2), 0);
}

void StoreLayer::stepperDidChangeValue(GOStepper* /*stepper*/) {
  updateBuyBarUI();
}

// --- Buttons

void StoreLayer::initButtons() {
  backButton_ = GOButton::create(
      "button-back.png", [this](GOButton* sender) { sender->runActiveBlock([this] { leave(); }); });
  if (backButton_) {
    backButton_->setPosition(40, 440);
    backButton_->runAction(util::pulse(1.5f, kPulseScale, 1, -1));
  }
  buyButton_ = GOButtonWithLabel::create(
      kBuyButtonFrame, util::createStoreTitleLabel(util::localizedStringForKey(kBuyKey)),
      [this](GOButton* sender) {
        sender->runActiveBlock([this, sender] {
          // Has to come before tapBuyButton(). A failed purchase puts up the HUD, which switches
          // this button off until hideHUD(); enabling it afterwards would undo that.
          sender->setIsTouchEnabled(true);
          tapBuyButton();
        });
      });
  if (buyButton_) {
    buyButton_->setPosition(kBuyButtonAt);
    buyButton_->runAction(util::pulse(0.8f, kPulseScale, 1, -1));
  }
  // The earn button exists only on reviewed channels; on others the note about coins takes its
  // place. tipNoMoney() makes the same distinction before it points to the button.
  if (util::currentChannelHasReviewed()) {
    earnButton_ = GOButton::create("button-earn.png", [](GOButton* sender) {
      sender->runActiveBlock([sender] {
        showOffers();
        sender->setIsTouchEnabled(true);
      });
    });
    if (earnButton_) {
      earnButton_->setPosition(740, 435);
      earnButton_->runAction(util::pulse(0.8f, kPulseScale, 1, -1));
    }
  } else {
    initCoinsNote();
  }
  addChild(menuAtOrigin({backButton_, buyButton_, earnButton_}));
  menuFocus_.setFirst(buyButton_);
}

void StoreLayer::tapBuyButton() {
  // Item and amount are read once, so that the check, the purchase and the label updated at the
  // end all concern the same item.
  const std::string key = currentItem();
  const int amount = stepper_->getValue();
  if (!store_ || !store_->itemForKey(key)) {
    // No lack of coins to tell of: the item is not for sale in this language.
    roost::logWarning("store catalogue has no item %s: nothing bought", key.c_str());
    return;
  }
  // Every refusal is reported as a lack of coins, which is why a missing entry has to be dealt
  // with above.
  if (!globals::inventory()->buyItemFromStore(key, store_, amount, discountForAmount(amount))) {
    tipNoMoney();
    return;
  }
  globals::audioManager()->playEffectWithName(kBuyItemEffect);
  tipBought();
  updateMoneyUI();
  // The coins left may no longer cover the amount chosen.
  updateBuyBarUI();
  if (roost::Label* label = amountLabelForItem(key)) {
    label->setString(util::stringWithFormat("%d", globals::inventory()->amountForItem(key)));
    emphasize(label);
  }
}

void StoreLayer::emphasize(roost::Node* node) {
  // The colour jumps to the emphasis and fades to white over one second, while the size swells and
  // settles within the same second (0.2 + 0.8). The node ends up white at scale 1, so this suits
  // only nodes that normally look like that.
  if (auto* colored = dynamic_cast<roost::ColorOpacity*>(node)) colored->setColor(kEmphasisColor);
  node->runAction(
      util::actionWithPartner(roost::TintTo::create(1, 255, 255, 255),
                              roost::Sequence::create({roost::ScaleTo::create(0.2f, 1.05f),
                                                       roost::ScaleTo::create(0.8f, 1)})));
}

// --- Messages

void StoreLayer::tipNoMoney() {
  showHUDWithText(util::localizedStringForKey(kNotEnoughCoinsKey), kHUDDuration);
  if (util::currentChannelHasReviewed()) showOffersTip();
}

void StoreLayer::tipBought() {
  // The previous tip goes first, so that quick purchases do not pile up panels and the tag stands
  // for the newest one.
  if (roost::Node* old = getChildByTag(kBoughtTipTag)) old->removeFromParentAndCleanup(true);
  RoundedRectangle* tip = RoundedRectangle::create(COLOR3B_RANDOM(), kPanelOpacity,
                                                   util::localizedStringForKey(kBoughtTipKey), 0);
  if (!tip) return;
  const roost::Size window = roost::Director::current()->getWinSize();
  tip->setPosition(window.width / 2, window.height / 2);
  addChild(tip, kPanelZ, kBoughtTipTag);
  tip->runAction(util::actionWithCompletion(util::scaleFadeIn(tip, 0.2f),
                                            roost::RemoveSelf::create(), kBoughtTipDuration));
}

RoundedRectangle* StoreLayer::getBoughtTip() const {
  return dynamic_cast<RoundedRectangle*>(getChildByTag(kBoughtTipTag));
}

void StoreLayer::initCoinsNote() {
  coinsNote_ = util::createLabel(util::localizedStringForKey(kCoinsNoteKey), util::languageFont(),
                                 kCoinsNoteFontSize, 0, roost::TextAlignment::Center,
                                 roost::VerticalTextAlignment::Center);
  if (!coinsNote_) return;
  // On a dark panel: white alone is under 3 : 1 on the lighter tints up here.
  roost::Node* note = roost::Node::create();
  note->setPosition(kCoinsNoteAt);
  addChild(note);
  if (RoundedRectangle* panel = RoundedRectangle::create({0, 0, 0}, kNotePanelOpacity)) {
    const roost::Size text = coinsNote_->getContentSize();
    // The side margin is added on both sides, but kNotePanelMarginY is the total for top and
    // bottom: a text 24 high gets a panel 32 high.
    panel->setPreferredSize(
        {text.width + 2 * RoundedRectangle::kMarginX, text.height + kNotePanelMarginY});
    note->addChild(panel);
  }
  note->addChild(coinsNote_);
}

void StoreLayer::showOffersTip() {
  RoundedRectangle* tip =
      RoundedRectangle::create(COLOR3B_RANDOM(), kPanelOpacity,
                               util::localizedStringForKey(kOffersTipKey), chinese() ? 6 : 9);
  // The tip and the arrow are independent: each may be missing without the other, and each removes
  // itself when its actions are done.
  if (tip) {
    tip->setPosition(640, 365);
    addChild(tip, kPanelZ);
    tip->runAction(util::actionWithCompletion(util::scaleFadeIn(tip, 0.5f),
                                              roost::RemoveSelf::create(), 1.5f));
  }
  if (roost::Sprite* arrow = roost::Sprite::createWithSpriteFrameName("arrow.png")) {
    arrow->setColor({200, 200, 200});
    arrow->setOpacity(200);
    arrow->setRotation(-45);
    // Just below and to the left of the earn button, which stands at (740, 435).
    arrow->setPosition(704, 410);
    addChild(arrow, kPanelZ);
    // RemoveSelf is reached only after the swings have ended, so their repeat count must stay
    // finite.
    arrow->runAction(
        roost::Sequence::create({util::fadeIn(arrow, 0.2f),
                                 static_cast<roost::FiniteTimeAction*>(util::actionWithRepeat(
                                     util::moveBackAndForthWithDuration(0.8f, {2, 2}), 2)),
                                 roost::RemoveSelf::create()}));
  }
}

void StoreLayer::showHUDWithText(const std::string& text, float seconds) {
  // One HUD at a time: a text that comes while another is showing is dropped, and the first keeps
  // its full time.
  if (hud_) return;
  if (buyButton_) buyButton_->setIsTouchEnabled(false);
  hud_ = RoundedRectangle::create(COLOR3B_RANDOM(), kPanelOpacity, text, 0);
  if (!hud_) {
    // No hideHUD() will follow when there is no panel, so the button is switched back on here.
    if (buyButton_) buyButton_->setIsTouchEnabled(true);
    return;
  }
  const roost::Size window = roost::Director::current()->getWinSize();
  hud_->setPosition(window.width / 2, window.height / 2);
  addChild(hud_, kPanelZ);
  // The delay runs on the panel itself, so removing the panel early, as leave() does, ends the
  // delay with it.
  hud_->runAction(util::actionWithDelay([this] { hideHUD(); }, seconds));
}

void StoreLayer::hideHUD() {
  // Both the delay and leave() come here, and leave() often when no HUD is up.
  if (!hud_) return;
  if (buyButton_) buyButton_->setIsTouchEnabled(true);
  RoundedRectangle* hud = hud_;
  // Cleared before the removal, which may drop the panel's last reference, so that hud_ is not
  // left pointing at a panel that is gone.
  hud_ = nullptr;
  hud->removeFromParentAndCleanup(true);
}

void StoreLayer::inventoryDidEarnMoney(Inventory* /*inventory*/, float /*amount*/) {
  // Done as an action of the layer rather than directly in the inventory's call. The sum is read
  // from the inventory again, so the amount reported is not needed.
  runAction(CallBlock::create([this] {
    globals::audioManager()->playEffectWithName(kBuyCoinEffect);
    updateMoneyUI();
    // The coins may now cover the amount chosen.
    updateBuyBarUI();
    emphasize(moneyLabel_);
  }));
}

// --- Opening and closing

void StoreLayer::setDelegate(roost::Node* delegate) {
  // The same object is kept under two types: as a Pausable to stop and restart it, and as a node
  // to find its parent and z order.
  pausable_ = dynamic_cast<Pausable*>(delegate);
  ROOST_CHECK(pausable_ != nullptr, kSource, "setDelegate");
  delegate_ = delegate;
  pauseDelegate();
}

void StoreLayer::pauseDelegate() {
  const roost::Color3B color = COLOR3B_RANDOM();
  background_->setColor({color.r, color.g, color.b, kBackgroundOpacity});
  if (pausable_) pausable_->pause();
  roost::Node* parent = delegate_ ? delegate_->getParent() : nullptr;
  if (!parent) {
    roost::logWarning("StoreLayer: the screen beneath has no parent to show the store in");
    return;
  }
  // A layer already in the right parent stays where it is, so a repeated call only changes the
  // colour and pauses the screen again.
  if (getParent() != parent) {
    // Removed without cleanup, since the layer is only moving to another parent and its running
    // actions should go on.
    if (getParent()) removeFromParentAndCleanup(false);
    parent->addChild(this, delegate_->getZOrder() + 1);
  }
}

void StoreLayer::resumeDelegate() {
  // Leaving the parent may drop the last reference while a button's block runs.
  roost::RefPtr<StoreLayer> self(this);
  if (pausable_) pausable_->resume();
  removeFromParentAndCleanup(true);
}

void StoreLayer::leave() {
  // Takes down the HUD and its pending delay and makes the buy button usable again before the
  // layer goes.
  hideHUD();
  resumeDelegate();
}

void StoreLayer::keyBackClicked() {
  leave();
}

void StoreLayer::onEnter() {
  Layer::onEnter();
  setInStore(true);
  // Before the host is asked: coins it reports at once are then shown.
  listenedTo_ = globals::inventory();
  listenedTo_->setDelegate(this);
  updatePointsWhenInStore();
}

void StoreLayer::onExit() {
  setInStore(false);
  // Cleared only while this layer is still the listener; one that has since taken its place stays
  // connected.
  if (listenedTo_ && listenedTo_->getDelegate() == this) listenedTo_->setDelegate(nullptr);
  listenedTo_ = nullptr;
  Layer::onExit();
}
