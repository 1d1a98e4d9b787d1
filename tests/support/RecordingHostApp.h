#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HostApp.h"

namespace roost::testing {

// A host app for tests: the answers are set per method, any method can be made
// missing, and every call the game makes is recorded in order.
class RecordingHostApp : public HostApp {
 public:
  // The answers; an empty optional is a method that exists but answers null.
  std::optional<std::string> channelName;
  std::optional<int> versionCode;
  // Keys not listed answer null.
  std::map<std::string, std::string> onlineValues;
  // Methods by name ("showAd", "getOnlineValue", ...) that the host lacks: they
  // are recorded, do nothing and answer nothing.
  std::set<std::string> missing;
  // What the host does on updatePoints (the phone host reports its coins then).
  std::function<void()> onUpdatePoints;

  // "showAd", ..., "getOnlineValue(KEY)", in the order made.
  std::vector<std::string> calls;
  // How many calls were made to `method` (any key for getOnlineValue).
  int callsOf(const std::string& method) const;

  // The host without any of its methods.
  void lackEveryMethod();

  bool showAd() override { return voidCall("showAd"); }
  bool hideAd() override { return voidCall("hideAd"); }
  bool showOffers() override { return voidCall("showOffers"); }
  bool updatePoints() override;
  bool finishApp() override { return voidCall("finishApp"); }

  std::optional<std::string> getChannelName() override;
  std::optional<int> getVersionCode() override;
  std::optional<std::string> getOnlineValue(const std::string& key) override;

 private:
  // Records the call; true when the host has the method.
  bool record(const std::string& method, const std::string& call);
  bool voidCall(const std::string& method) { return record(method, method); }
};

}  // namespace roost::testing
