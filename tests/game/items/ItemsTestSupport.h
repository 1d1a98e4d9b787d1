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

// Stands in for the play layer's answers to its items until the layer builds
// its own bar: the stop watch becomes the layer's working stop watch while it
// runs; the cut tail and the omni egg stop the clock and every touch of the
// round (the bar's too) for their run, then give the next move the full time.
// Each call is recorded with the units of the item owned at that moment.
class RoundItemDelegate : public GOItemDelegate {
 public:
  RoundItemDelegate(GameLayer* layer, GOItemBar* bar) : layer_(layer), bar_(bar) {}

  void itemWillStart(GOItem* item) override;
  void itemDidFinish(GOItem* item) override;

  // "willStart cut-tail 2", "didFinish cut-tail 2", in order.
  std::vector<std::string> calls;

 private:
  void record(const char* what, GOItem* item);

  GameLayer* layer_;
  GOItemBar* bar_;
};

// A classic round past its ready-go banner with an item bar at the play
// layer's place: the stop watch on the layer's clock, the cut tail and the
// omni egg on its string, the delegate above on each.
class ItemsTest : public round_test::RoundTest {
 protected:
  static void SetUpTestSuite();
  void TearDown() override;

  // The bar of a fresh round; `mode` decides nothing else here.
  void startRoundWithBar(GameMode mode = GAME_MODE_CLASSIC);
  // A bar of the three items over the running layer (no round needed).
  GOItemBar* makeBar();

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
