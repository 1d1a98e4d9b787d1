#pragma once

#include "HostApp.h"

// The host app as the Java side answers it: static methods of
// "org/morrow/TarrowActivity", called through the engine's Java bridge.
class JavaHostApp : public HostApp {
 public:
  bool showAd() override;
  bool hideAd() override;
  bool showOffers() override;
  bool updatePoints() override;
  bool finishApp() override;

  std::optional<std::string> getChannelName() override;
  std::optional<int> getVersionCode() override;
  std::optional<std::string> getOnlineValue(const std::string& key) override;
};
