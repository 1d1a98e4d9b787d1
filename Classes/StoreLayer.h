#pragma once

#include <string>
#include <vector>

#include "GOStepperDelegate.h"
#include "InventoryDelegate.h"
#include "ScrollLayerDelegate.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/MenuFocus.h"

class GOButton;
class GOButtonWithLabel;
class GOStepper;
class GradientLayer;
class Inventory;
class Pausable;
class RoundedRectangle;
class ScrollLayer;
class Store;

namespace roost {
class Label;
class Menu;
class Sprite;
}  // namespace roost

// The store: one card per item on a paged scroll layer, the player's coins,
// and a buy bar whose stepper chooses how many units to buy, cheaper by the
// unit the more are bought. It lies over the screen that opened it (its
// delegate, a node that is Pausable), which is paused while the store shows.
// On a reviewed channel an earn button opens the host's offers wall, and
// coins earned there show up while the store is open; elsewhere a line under
// the coins says that the rounds' points earn them. A purchase that goes
// through shows a short tip that leaves the buy button usable.
//
// While on the stage the store is the inventory's delegate and the host
// bridge knows the store is open. It becomes the delegate before it asks the
// host for the offers-wall points, so coins that the host reports at once are
// shown too. The page last turned to is kept in the engine's integer store
// and opened again next time, also after a restart.
class StoreLayer : public roost::Layer,
                   public ScrollLayerDelegate,
                   public GOStepperDelegate,
                   public InventoryDelegate {
 public:
  static constexpr const char* kSheet = "Sheets/store-layer.plist";
  static constexpr const char* kSelectedItemIndexKey = "SelectedItemIndex";
  static constexpr int kCardTag = 1;
  static constexpr int kPagesWidthOffset = 380;
  static constexpr float kHUDDuration = 1.5f;
  static constexpr uint8_t kBackgroundOpacity = 247;
  static constexpr uint8_t kPanelOpacity = 230;
  static constexpr roost::Color3B kAffordableColor{255, 255, 255};
  static constexpr roost::Color3B kUnaffordableColor{166, 166, 166};
  static constexpr roost::Color3B kEmphasisColor{170, 46, 124};
  static constexpr const char* kBuyItemEffect = "BUY_ITEM";
  static constexpr const char* kBuyCoinEffect = "BUY_COIN";
  static constexpr const char* kPageFlipEffect = "PAGE_FLIP";
  static constexpr const char* kDiscountKey = "DiscountLabel";
  static constexpr const char* kBuyKey = "Buy";
  static constexpr const char* kNotEnoughCoinsKey = "NotEnoughCoins";
  static constexpr const char* kOffersTipKey = "OffersTip";
  static constexpr const char* kBoughtTipKey = "BoughtTip";
  static constexpr const char* kCoinsNoteKey = "CoinsFromRounds";
  static constexpr int kBoughtTipTag = 7301;
  static constexpr float kBoughtTipDuration = 1;

  // Builds the catalogue, the backdrop (clear until shown), loads the sheet
  // and builds the cards, coins, buy bar and buttons. Shown by setDelegate.
  static StoreLayer* create();
  ~StoreLayer() override;

  // The screen beneath, not retained.
  virtual roost::Node* getDelegate() const { return delegate_; }
  // A node that is not Pausable is reported ("setDelegate") and is covered all
  // the same, without being paused. Then pauseDelegate.
  virtual void setDelegate(roost::Node* delegate);
  virtual Store* getStore() const { return store_; }
  // Retained.
  virtual void setStore(Store* store);

  // The backdrop takes a random bird colour; the delegate is paused and the
  // store joins its parent one z order above it.
  void pauseDelegate();
  // The delegate goes on and the store leaves (and is cleaned up).
  void resumeDelegate();

  // The item keys, page i showing key i.
  static const std::vector<std::string>& itemKeys();
  // 1 for one unit, 5 % off for each unit beyond the first.
  static float discountForAmount(int amount);
  // The stepper's amount of the current page's item, discount included.
  float moneyCost() const;
  // Whether the current page's item can be bought at moneyCost(): the
  // catalogue has it and the coins cover it as the inventory counts them.
  bool canAffordCost() const;
  // The key of the scroll layer's current page.
  const std::string& currentItem() const;
  // The unit price of an item: the catalogue's, or the price list's when the
  // catalogue lacks the item.
  float priceForItem(const std::string& key) const;
  // The page to open on: the one stored, else the second last (the cut tail).
  // A stored page that is not among the pages counts as none stored.
  int selectedItemIndex() const;
  // Animated, by `step` pages, wrapping round at either end.
  void moveToNextPage(int step);

  void tapBuyButton();
  void tipNoMoney();
  // Replaces the one still showing, if any.
  void tipBought();
  // A message panel in the middle for `seconds`; while it shows the buy button
  // takes no touches. Nothing when one shows already.
  void showHUDWithText(const std::string& text, float seconds);
  void hideHUD();
  void updateMoneyUI();
  // Discount, factor and cost of the amount chosen; the cost is white when the
  // coins cover it, grey otherwise.
  void updateBuyBarUI();
  // A flash of colour that fades back to white, with a little bounce.
  static void emphasize(roost::Node* node);

  void scrollLayerScrolledToPageNumber(ScrollLayer* layer, int page) override;
  void stepperDidChangeValue(GOStepper* stepper) override;
  // Shown at the next frame: the host may report from within other work.
  void inventoryDidEarnMoney(Inventory* inventory, float amount) override;
  void keyBackClicked() override;
  // Tab, Shift+Tab and the arrows move the focus over the buttons; Enter and
  // Space press the one in focus.
  void keyPressed(const roost::KeyEvent& key) override { menuFocus_.handleKey(key); }
  const roost::MenuFocus& getMenuFocus() const { return menuFocus_; }
  void onEnter() override;
  void onExit() override;

  GradientLayer* getBackground() const { return background_; }
  ScrollLayer* getScrollLayer() const { return scrollLayer_; }
  GOStepper* getStepper() const { return stepper_; }
  roost::Label* getMoneyLabel() const { return moneyLabel_; }
  roost::Label* getDiscountLabel() const { return discountLabel_; }
  roost::Label* getFactorLabel() const { return factorLabel_; }
  roost::Label* getCostLabel() const { return costLabel_; }
  roost::Sprite* getCostCoin() const { return coinSprite_; }
  GOButton* getBackButton() const { return backButton_; }
  GOButtonWithLabel* getBuyButton() const { return buyButton_; }
  // Null on a channel that is not reviewed.
  GOButton* getEarnButton() const { return earnButton_; }
  GOButton* getLeftArrow() const { return leftArrow_; }
  GOButton* getRightArrow() const { return rightArrow_; }
  RoundedRectangle* getHUD() const { return hud_; }
  // The tip of the last purchase while it shows, or null.
  RoundedRectangle* getBoughtTip() const;
  // Null on a reviewed channel, which has the earn button instead.
  roost::Label* getCoinsNote() const { return coinsNote_; }
  // The amount label of an item's card, or null.
  roost::Label* amountLabelForItem(const std::string& key) const;

 protected:
  StoreLayer() = default;
  bool init();

 private:
  void initCards();
  roost::Layer* layerForItem(const std::string& key);
  void initArrows();
  void initMoneyDisplay();
  void initBuyBar();
  void initButtons();
  void layOutBuyBar();
  static float buyBarEnd();
  void showOffersTip();
  void initCoinsNote();
  void leave();

  roost::Node* delegate_ = nullptr;
  Pausable* pausable_ = nullptr;  // the delegate as Pausable, or null
  // The inventory told of the store on entering: the accessor may answer
  // another one by the time the store leaves. Lives for the process.
  Inventory* listenedTo_ = nullptr;
  Store* store_ = nullptr;  // retained
  // Children, kept by the tree.
  GradientLayer* background_ = nullptr;
  ScrollLayer* scrollLayer_ = nullptr;
  roost::Label* moneyLabel_ = nullptr;
  float moneyCoinHalfWidth_ = 0;
  GOStepper* stepper_ = nullptr;
  roost::Label* discountLabel_ = nullptr;
  roost::Label* factorLabel_ = nullptr;
  roost::Label* costLabel_ = nullptr;
  roost::Sprite* coinSprite_ = nullptr;
  RoundedRectangle* hud_ = nullptr;
  GOButton* backButton_ = nullptr;
  GOButtonWithLabel* buyButton_ = nullptr;
  GOButton* earnButton_ = nullptr;
  roost::Label* coinsNote_ = nullptr;
  GOButton* leftArrow_ = nullptr;
  GOButton* rightArrow_ = nullptr;
  roost::MenuFocus menuFocus_{this};
};
