/*
 * Answers host queries from values copied out of the options at construction, and logs the action
 * calls. An absent channel, version code or online value is reported as an empty optional.
 */
#include "DesktopHostApp.h"

#include <utility>

#include "HostBridge.h"
#include "Options.h"
#include "engine/base/Log.h"

namespace {

bool logCall(const char* method) {
  roost::log("host: %s", method);
  return true;
}

}  // namespace

DesktopHostApp::DesktopHostApp(const DesktopOptions& options)
    : versionCode_(options.versionCode),
      onlineValues_(options.onlineValues),
      offerCoins_(options.offerCoins) {
  // No --channel: a host that knows no channel.
  if (!options.channel.empty()) channel_ = options.channel;
}

bool DesktopHostApp::showAd() {
  return logCall("showAd");
}

bool DesktopHostApp::hideAd() {
  return logCall("hideAd");
}

bool DesktopHostApp::showOffers() {
  return logCall("showOffers");
}

bool DesktopHostApp::updatePoints() {
  logCall("updatePoints");
  // The exchange empties offerCoins_ before the callback runs, so even a nested updatePoints
  // cannot report the coins twice: with 50 given, the first call reports 50 and later ones only
  // log.
  if (offerCoins_) earnMoneyFromHost(*std::exchange(offerCoins_, std::nullopt));
  return true;
}

std::optional<std::string> DesktopHostApp::getChannelName() {
  return channel_;
}

std::optional<int> DesktopHostApp::getVersionCode() {
  return versionCode_;
}

std::optional<std::string> DesktopHostApp::getOnlineValue(const std::string& key) {
  auto found = onlineValues_.find(key);
  if (found == onlineValues_.end()) return std::nullopt;
  return found->second;
}
