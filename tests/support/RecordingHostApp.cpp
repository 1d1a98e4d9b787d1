/*
 * Plays the host app for tests: calls are written to `calls` as text, then answered from fields
 * the test sets. A method named in `missing` is still recorded but answers as if the host lacked
 * it.
 */
#include "support/RecordingHostApp.h"

#include <algorithm>

namespace roost::testing {

int RecordingHostApp::callsOf(const std::string& method) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
    // Matches the bare name or the name followed by "(", so "getOnlineValue" counts
    // "getOnlineValue(key)" while "showAd" would not count "showAds".
    return call == method || call.rfind(method + "(", 0) == 0;
  }));
}

void RecordingHostApp::lackEveryMethod() {
  // Assigned, not added: names put in `missing` earlier are replaced.
  missing = {"showAd",         "hideAd",         "showOffers",    "updatePoints",
             "getChannelName", "getVersionCode", "getOnlineValue"};
}

bool RecordingHostApp::record(const std::string& method, const std::string& call) {
  calls.push_back(call);
  return missing.count(method) == 0;
}

bool RecordingHostApp::updatePoints() {
  if (!voidCall("updatePoints")) return false;
  // Runs inside the call, after the check for a lacking method, so a lacking updatePoints never
  // triggers it.
  if (onUpdatePoints) onUpdatePoints();
  return true;
}

std::optional<std::string> RecordingHostApp::getChannelName() {
  if (!record("getChannelName", "getChannelName")) return std::nullopt;
  return channelName;
}

std::optional<int> RecordingHostApp::getVersionCode() {
  if (!record("getVersionCode", "getVersionCode")) return std::nullopt;
  return versionCode;
}

std::optional<std::string> RecordingHostApp::getOnlineValue(const std::string& key) {
  if (!record("getOnlineValue", "getOnlineValue(" + key + ")")) return std::nullopt;
  auto found = onlineValues.find(key);
  // An unset key gives the same nullopt as a lacking method.
  if (found == onlineValues.end()) return std::nullopt;
  return found->second;
}

}  // namespace roost::testing
