#include "HostBridge.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>
#include <optional>

#include "HostApp.h"
#include "engine/base/Log.h"

namespace {

struct BridgeState {
  HostApp* host = nullptr;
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

// A decimal integer, or 0 for text that is no number or does not fit an int
// (an overflowing value must not pass as a high version code).
int decimalOrZero(const std::string& text) {
  if (text.empty()) return 0;
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno == ERANGE || value > INT_MAX || value < INT_MIN) return 0;
  return static_cast<int>(value);
}

bool computeReviewed() {
  std::string channel = getChannelName();
  int online = decimalOrZero(getOnlineValue(channel));
  int versionCode = getVersionCode();
  if (online > 0 && versionCode > 0) return online >= versionCode;
  return reviewTableValue(channel);
}

bool adsEnabled() {
  BridgeState& bridge = state();
  if (!bridge.adsEnabled) {
    int csa = decimalOrZero(getOnlineValue("csa"));
    int versionCode = getVersionCode();
    bridge.adsEnabled =
        util::currentChannelHasReviewed() && csa >= 1 && versionCode >= 1 && csa >= versionCode;
  }
  return *bridge.adsEnabled;
}

}  // namespace

void setHostApp(HostApp* host) {
  BridgeState& bridge = state();
  bridge.host = host;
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

void setInStore(bool inStore) {
  state().inStore = inStore;
}

bool isInStore() {
  return state().inStore;
}

void updatePointsWhenInStore() {
  if (util::currentChannelHasReviewed() && isInStore()) updatePoints();
}

bool util::currentChannelHasReviewed() {
  BridgeState& bridge = state();
  if (!bridge.reviewed) bridge.reviewed = computeReviewed();
  roost::log("current channel: %s, version code: %d, is reviewed: %d", getChannelName().c_str(),
             getVersionCode(), *bridge.reviewed ? 1 : 0);
  return *bridge.reviewed;
}
