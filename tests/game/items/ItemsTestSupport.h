#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GOItemDelegate.h"
#include "RoundTestSupport.h"

class GOItem;
class GOItemBar;
class GOItemCutTail;
class GOItemOmniEgg;
class GOItemStopWatch;

namespace items_test {

using round_test::Cells;
using round_test::Rows;

inline constexpr const char* kStopWatch = "stop-watch";
inline constexpr const char* kCutTail = "cut-tail";
inline constexpr const char* kOmniEgg = "omni-egg";
// Where the play layer puts the bar.
inline const roost::Vec2 kBarPosition{763, 239};
inline constexpr float kPulse = 0.3f;
// From the tap to the last step of each effect.
inline constexpr float kCutTailRun = 0.8f;
inline constexpr float kOmniEggRun = 0.6f;
inline constexpr float kStopWatchRun = 60.3f;
// A frame's worth of slack past the end of an effect.
inline constexpr float kSlack = 0.05f;

// Records each call with the units of the item owned at that moment, then
// passes it on to the play layer, whose answers the tests watch.
class RoundItemDelegate : public GOItemDelegate {
 public:
  explicit RoundItemDelegate(GameLayer* layer) : layer_(layer) {}

  void itemWillStart(GOItem* item) override;
  void itemDidFinish(GOItem* item) override;

  // "willStart cut-tail 2", "didFinish cut-tail 2", in order.
  std::vector<std::string> calls;

 private:
  void record(const char* what, GOItem* item);

  GameLayer* layer_;
};

// A classic round past its ready-go banner and its item bar: the stop watch
// on the layer's clock, the cut tail and the omni egg on its string, each
// telling the recording delegate above.
class ItemsTest : public round_test::RoundTest {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // The bar of a fresh round (in leisure without the stop watch).
  void startRoundWithBar(GameMode mode = GAME_MODE_CLASSIC);
  // A bar of the three items of its own, at the place of the layer's, whose
  // items stand in for the layer's own (which then take no touches).
  GOItemBar* makeBar();
  // The items of `itemBar` tell `delegate`, made afresh.
  void listenTo(GOItemBar* itemBar);

  // The units owned now, from the inventory the items use.
  static int amount(const std::string& key);
  // Brings the units owned to `units`, buying what is missing in the store.
  static void setAmount(const std::string& key, int units);
  GOItem* itemOf(const std::string& key) const;

  // A finger (id 2, not the board's) down and up on the item, between frames.
  void tap(const GOItem* item);
  roost::Vec2 centreOf(const GOItem* item) const;

  GOItemBar* bar = nullptr;
  GOItemStopWatch* stopWatch = nullptr;
  GOItemCutTail* cutTail = nullptr;
  GOItemOmniEgg* omniEgg = nullptr;
  std::unique_ptr<RoundItemDelegate> delegate;
};

}  // namespace items_test
