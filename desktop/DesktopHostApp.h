#pragma once

#include <map>
#include <optional>
#include <string>

#include "HostApp.h"

struct DesktopOptions;

// The desktop's stand-in for the phone host: the channel, version code and
// online values come from the command line; ads and the offers wall cannot be
// shown, so those calls only log "host: <method>". Coins given with
// --offer-coins are reported once, at the next updatePoints, through the same
// callback the phone host uses (earnMoneyFromHost), so the earn path can be
// tried by hand.
class DesktopHostApp : public HostApp {
 public:
  explicit DesktopHostApp(const DesktopOptions& options);

  bool showAd() override;
  bool hideAd() override;
  bool showOffers() override;
  bool updatePoints() override;
  // None: the window closes when the director ends.
  bool finishApp() override { return false; }

  std::optional<std::string> getChannelName() override;
  std::optional<int> getVersionCode() override;
  std::optional<std::string> getOnlineValue(const std::string& key) override;

 private:
  std::optional<std::string> channel_;
  std::optional<int> versionCode_;
  std::map<std::string, std::string> onlineValues_;
  // Not reported yet.
  std::optional<float> offerCoins_;
};
