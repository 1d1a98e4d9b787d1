#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GameApp.h"
#include "GameMode.h"
#include "RoundTestSupport.h"
#include "support/RecordingHostApp.h"

class GameLayer;
class GameScene;
class GOButton;
class GOItem;
class MenuLayer;

namespace roost {
class Node;
}

namespace flow_test {

using round_test::Cells;
using round_test::Rows;

// Past a button's pulse (0.2 s) and a scene change's fade (0.5 s).
inline constexpr float kPulse = 0.25f;
inline constexpr float kSceneChange = 0.8f;

// The whole game on the headless host: the application object launched as
// the phone's first surface creation would, with the fixture's writable
// directory, a recording audio engine and a recording host app (a channel
// without review, so no earn-coins button). Everything is driven by injected
// touches and keys and fixed frames of 1/60 s. The round fixture's helpers
// (board, string, finger) work on the round that runs: `layer` follows it.
class FlowTest : public round_test::RoundTest {
 protected:
  static void SetUpTestSuite();

  FlowTest();
  explicit FlowTest(float frameInterval);
  void TearDown() override;

  // A host on a reviewed channel whose ads are on (before launch).
  void useAdsHost();
  // Launches the app and lets the menu fade in.
  void launch();
  // The tutorial counts as seen, so that play runs a round.
  static void markTutored();
  void advance(float seconds) { host.advanceTime(seconds); }
  // Frames until no scene change fades any more (a few seconds at most).
  void settle();

  // A finger down and up on the middle of the node, between two frames.
  void tap(const roost::Node* node);
  void tapAt(roost::Vec2 point);
  void pressBack() { host.pressBack(); }

  // The running scene as T, or null (also during a fade).
  template <class T>
  T* running() const {
    return dynamic_cast<T*>(runningScene());
  }
  // The first child of the running scene that is a T, or null.
  template <class T>
  T* overlay() const {
    return dynamic_cast<T*>(
        findChild([](roost::Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
  }
  template <class T>
  int overlayCount() const {
    return countChildren([](roost::Node* node) { return dynamic_cast<T*>(node) != nullptr; });
  }
  MenuLayer* menu() const;
  // The play layer of the running round, or null; `layer` becomes it.
  GameLayer* round();
  // The running round's item of `key` ("cut-tail" and so on), or null.
  GOItem* roundItem(const std::string& key);

  // From the menu: play, and wait past the scene change and the ready-go banner.
  void playFromMenu();
  // The scorer's total becomes `score`, and the clock runs out in the next frames.
  void endRoundWithScore(float score);

  roost::testing::RecordingHostApp hostApp;
  std::unique_ptr<GameApp> app;

 private:
  roost::Scene* runningScene() const;
  roost::Node* findChild(bool (*match)(roost::Node*)) const;
  int countChildren(bool (*match)(roost::Node*)) const;
};

}  // namespace flow_test
