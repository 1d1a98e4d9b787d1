#pragma once

#include <memory>
#include <string>
#include <vector>

#include "RoundTestSupport.h"
#include "engine/math/Geometry.h"
#include "engine/platform/Language.h"
#include "support/RecordingHostApp.h"

class StoreLayer;

namespace store_test {

// Where the store's buttons are on the screen.
inline const roost::Vec2 kBackButton{40, 440};
inline const roost::Vec2 kBuyButton{630, 60};
inline const roost::Vec2 kEarnButton{740, 435};
inline const roost::Vec2 kLeftArrow{242, 260};
inline const roost::Vec2 kRightArrow{558, 260};
inline const roost::Vec2 kMinusButton{310 - 31.2f, 62};
inline const roost::Vec2 kPlusButton{310 + 31.2f, 62};
// Past a button's press (0.2 s) and a page move (0.3 s).
inline constexpr float kPressTime = 0.25f;
inline constexpr float kSettleTime = 0.6f;

// A round on the headless host, past its ready-go banner, with a host app on a
// reviewed channel ("google") unless the test chooses another, in English
// unless it chooses Chinese. The store is opened over the round's play layer
// as its store button will open it.
class StoreTest : public round_test::RoundTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A host app on `channel` from now on (the review switch is computed again).
  void useChannel(const std::string& channel);
  static void useLanguage(roost::LanguageType language);

  // Creates the store, shows it over the play layer and runs a frame.
  StoreLayer* openStore();
  void tap(roost::Vec2 at);
  // A finger that lands at `from` and moves by `travel` in steps of at most
  // 10 points, then lifts there.
  void swipe(roost::Vec2 from, float travel);
  void clearEffects();
  static void setMoney(float money);

  std::unique_ptr<roost::testing::RecordingHostApp> hostApp;
  StoreLayer* store = nullptr;  // in the scene while open
};

}  // namespace store_test
