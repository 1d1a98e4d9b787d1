/*
 * Prepares a round that is past its banner, opens the store over it on request, and turns taps and
 * swipes into touches on the headless host. SetUp picks the language and channel before the round
 * starts and clears the recorded audio last, so that a test begins with no calls from the setup.
 */
#include "StoreTestSupport.h"

#include <cmath>
#include <optional>

#include "AudioManager.h"
#include "GameLayer.h"
#include "Globals.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "Localization.h"
#include "StoreLayer.h"
#include "engine/audio/RecordingAudioEngine.h"

namespace store_test {

void StoreTest::SetUp() {
  useLanguage(roost::LanguageType::English);
  useChannel("google");
  startRound();
  skipReadyGo();
  clearEffects();
}

void StoreTest::TearDown() {
  store = nullptr;
  RoundTest::TearDown();
  setInStore(false);
  // Unregistered before reset() frees it, so that the global is not left pointing at a dead
  // object.
  setHostApp(nullptr);
  hostApp.reset();
  roost::setLanguageOverride(std::nullopt);
  util::resetLocalizationForTests();
}

void StoreTest::useChannel(const std::string& channel) {
  hostApp = std::make_unique<roost::testing::RecordingHostApp>();
  hostApp->channelName = channel;
  setHostApp(hostApp.get());
}

void StoreTest::useLanguage(roost::LanguageType language) {
  roost::setLanguageOverride(language);
  util::resetLocalizationForTests();
}

StoreLayer* StoreTest::openStore() {
  store = StoreLayer::create();
  if (!store) {
    ADD_FAILURE() << "no store";
    return nullptr;
  }
  store->setDelegate(layer);
  host.advanceFrames(1);
  return store;
}

void StoreTest::tap(roost::Vec2 at) {
  host.touchDown(1, at);
  host.touchUp(1, at);
}

void StoreTest::swipe(roost::Vec2 from, float travel) {
  host.touchDown(1, from);
  // Rounded up so that no step exceeds 10 points: a travel of -25 gives 3 moves of about -8.3. A
  // travel of 0 gives no moves, and the finger lifts where it landed.
  const int steps = static_cast<int>(std::ceil(std::fabs(travel) / 10));
  roost::Vec2 at = from;
  for (int i = 1; i <= steps; ++i) {
    at = {from.x + travel * static_cast<float>(i) / static_cast<float>(steps), from.y};
    host.touchMove(1, at);
  }
  host.touchUp(1, at);
}

void StoreTest::clearEffects() {
  audio->clearCalls();
}

void StoreTest::setMoney(float money) {
  globals::inventory()->setMoney(money);
}

}  // namespace store_test
