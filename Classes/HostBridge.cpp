#include "HostBridge.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "Globals.h"
#include "HostApp.h"
#include "Inventory.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/MainThreadQueue.h"

// The largest report of the offers wall fits in the coins an inventory holds.
static_assert(kMaxCoinsFromHost <= Inventory::kMostMoney, "a report of the host is never cut");

namespace {

// Touched on the main thread only.
struct BridgeState {
  HostApp* host = nullptr;
  // Empty means not computed yet, which is different from a computed false.
  std::optional<bool> reviewed;
  std::optional<bool> adsEnabled;
  bool inStore = false;
};

BridgeState& state() {
  static BridgeState bridge;
  return bridge;
}

// Channels whose review status holds when the online configuration gives none.
bool reviewTableValue(const std::string& channel) {
  static const std::map<std::string, bool> table = {{"google", true}};
  auto found = table.find(channel);
  return found != table.end() && found->second;
}

// The text as a decimal integer, blanks around it allowed; 0 for anything else:
// text with other characters ("12abc" is no version code), and values beyond
// int (an overflowing value must not pass as a high version code).
int decimalOrZero(const std::string& text) {
  // strtol sets errno only on failure, so a leftover ERANGE would make a good number look out of
  // range.
  errno = 0;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Where long is wider than int, 3000000000 does not set ERANGE and is caught by the comparison
  // with INT_MAX.
  if (end == text.c_str() || errno == ERANGE || value > INT_MAX || value < INT_MIN) return 0;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  return *end == '\0' ? static_cast<int>(value) : 0;
}

// The online value under the channel's own name is the highest reviewed version: with 12 online,
// version 12 counts as reviewed and 13 does not. When either number is missing or not positive the
// table decides, so an online 0 does not switch off a channel listed there.
bool computeReviewed() {
  const std::string channel = getChannelName();
  const int online = decimalOrZero(getOnlineValue(channel));
  const int versionCode = getVersionCode();
  if (online > 0 && versionCode > 0) return online >= versionCode;
  return reviewTableValue(channel);
}

// There is no table to fall back on here: a missing "csa" value reads as 0 and keeps ads off. With
// "csa" at 5, version 5 may show ads and version 6 may not.
bool adsEnabled() {
  BridgeState& bridge = state();
  if (!bridge.adsEnabled) {
    const int csa = decimalOrZero(getOnlineValue("csa"));
    const int versionCode = getVersionCode();
    bridge.adsEnabled =
        util::currentChannelHasReviewed() && csa >= 1 && versionCode >= 1 && csa >= versionCode;
  }
  return *bridge.adsEnabled;
}

bool acceptableCoinsFromHost(float amount) {
  return std::isfinite(amount) && amount >= 0 && amount <= kMaxCoinsFromHost;
}

// Main thread.
void creditCoinsFromHost(float amount) {
  if (!acceptableCoinsFromHost(amount)) {
    roost::logWarning("coins from the host refused: %g", static_cast<double>(amount));
    return;
  }
  globals::realInventory()->earnMoney(amount);
}

}  // namespace

void setHostApp(HostApp* host) {
  BridgeState& bridge = state();
  bridge.host = host;
  // Both switches came from the former host's answers, so they are computed again for the new one.
  bridge.reviewed.reset();
  bridge.adsEnabled.reset();
}

HostApp* hostApp() {
  return state().host;
}

std::string getChannelName() {
  HostApp* host = hostApp();
  return host ? host->getChannelName().value_or("") : "";
}

int getVersionCode() {
  HostApp* host = hostApp();
  return host ? host->getVersionCode().value_or(0) : 0;
}

std::string getOnlineValue(const std::string& key) {
  HostApp* host = hostApp();
  return host ? host->getOnlineValue(key).value_or("") : "";
}

void showAd() {
  if (adsEnabled() && hostApp()) hostApp()->showAd();
}

void hideAd() {
  if (adsEnabled() && hostApp()) hostApp()->hideAd();
}

void showOffers() {
  if (hostApp()) hostApp()->showOffers();
}

void updatePoints() {
  if (hostApp()) hostApp()->updatePoints();
}

void quitApp() {
  if (hostApp()) hostApp()->finishApp();
  roost::Director::current()->end();
}

void setInStore(bool inStore) {
  state().inStore = inStore;
}

bool isInStore() {
  return state().inStore;
}

void updatePointsWhenInStore() {
  // The store first: outside it the host is not asked anything.
  if (isInStore() && util::currentChannelHasReviewed()) updatePoints();
}

// The amount is captured by value because the closure runs after this call has returned. The
// bridge state is not touched here, as this may be another thread.
void earnMoneyFromHost(float amount) {
  roost::MainThreadQueue::current().post([amount] { creditCoinsFromHost(amount); });
}

bool util::currentChannelHasReviewed() {
  BridgeState& bridge = state();
  if (!bridge.reviewed) bridge.reviewed = computeReviewed();
  roost::log("current channel: %s, version code: %d, is reviewed: %d", getChannelName().c_str(),
             getVersionCode(), *bridge.reviewed ? 1 : 0);
  return *bridge.reviewed;
}
