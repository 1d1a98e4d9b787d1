#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "HostApp.h"

namespace store_test {

// A host app that has every method: it answers a channel of the test's choice
// with version code 1 and no online values, and records the void calls by name.
// `onUpdatePoints` stands for the host reporting offers-wall coins.
class RecordingHostApp : public HostApp {
 public:
  explicit RecordingHostApp(std::string channel) : channel_(std::move(channel)) {}

  bool showAd() override { return record("showAd"); }
  bool hideAd() override { return record("hideAd"); }
  bool showOffers() override { return record("showOffers"); }
  bool updatePoints() override {
    record("updatePoints");
    if (onUpdatePoints) onUpdatePoints();
    return true;
  }
  std::optional<std::string> getChannelName() override { return channel_; }
  std::optional<int> getVersionCode() override { return 1; }
  std::optional<std::string> getOnlineValue(const std::string& /*key*/) override {
    return std::nullopt;
  }

  size_t count(const std::string& call) const {
    return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
  }

  std::vector<std::string> calls;
  std::function<void()> onUpdatePoints;

 private:
  bool record(const std::string& call) {
    calls.push_back(call);
    return true;
  }

  std::string channel_;
};

}  // namespace store_test
