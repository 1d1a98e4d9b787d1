// What the game asks of its host app: the defaults of a host that cannot
// answer, the review and ads switches, and when the offers wall is asked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "HostBridge.h"
#include "support/HostBridgeFixture.h"

namespace {

using roost::testing::HostBridgeTest;
using roost::testing::RecordingHostApp;
using ::testing::ElementsAre;

// The host's answers for one installation; an empty optional answers null.
struct Installation {
  std::optional<std::string> channel;
  std::optional<int> versionCode;
  std::optional<std::string> channelOnlineValue;
  std::optional<std::string> csa;
};

void configure(RecordingHostApp& host, const Installation& installation) {
  host.channelName = installation.channel;
  host.versionCode = installation.versionCode;
  host.onlineValues.clear();
  if (installation.channelOnlineValue) {
    host.onlineValues[installation.channel.value_or("")] = *installation.channelOnlineValue;
  }
  if (installation.csa) host.onlineValues["csa"] = *installation.csa;
  host.calls.clear();
  // A new host: the switches are computed afresh from these answers.
  setHostApp(&host);
}

// Whether an ad reaches the host when one is shown and hidden.
bool adsReachHost(RecordingHostApp& host) {
  showAd();
  hideAd();
  EXPECT_EQ(host.callsOf("hideAd"), host.callsOf("showAd")) << "one switch for both";
  return host.callsOf("showAd") == 1;
}

TEST_F(HostBridgeTest, ReviewAndAdsFollowTheOnlineValuesAndTheVersionCode) {
  struct Case {
    const char* what;
    Installation installation;
    bool reviewed;
    bool ads;
  };
  const std::vector<Case> cases = {
      {"google without online values", {"google", 12, {}, {}}, true, false},
      {"online value 12, version 12", {"store", 12, "12", {}}, true, false},
      {"online value 12, version 13", {"store", 13, "12", {}}, false, false},
      {"online value 12, version 13, google", {"google", 13, "12", {}}, false, false},
      {"channel outside the table", {"store", 12, {}, "15"}, false, false},
      {"no version code: the table", {"google", {}, "12", {}}, true, false},
      {"online value 0: the table", {"google", 12, "0", {}}, true, false},
      {"csa 15, version 15", {"store", 15, "15", "15"}, true, true},
      {"csa 15, version 16", {"store", 16, "16", "15"}, true, false},
      {"csa 15, version 12", {"google", 12, {}, "15"}, true, true},
      {"csa 15 on an unreviewed channel", {"store", 15, "14", "15"}, false, false},
      {"csa 15, no version code", {"google", {}, {}, "15"}, true, false},
      {"csa 0", {"google", 12, {}, "0"}, true, false},
      {"csa beyond int", {"google", 15, {}, "99999999999"}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    configure(host, c.installation);
    EXPECT_EQ(util::currentChannelHasReviewed(), c.reviewed);
    EXPECT_EQ(adsReachHost(host), c.ads);
  }
}

TEST_F(HostBridgeTest, OnlineValuesCountOnlyAsWholeDecimalIntegersWithinInt) {
  // Channel "store" is not in the review table, so a value that does not count
  // leaves it unreviewed; the version code is 12.
  struct Case {
    const char* value;
    bool reviewed;
  };
  const std::vector<Case> cases = {
      {"12", true},         {"13", true},          {"11", false},
      {"2147483647", true}, {"2147483648", false}, {"99999999999", false},
      {"-12", false},       {"+12", true},         {" 12\n", true},
      {"12abc", false},     {"12.5", false},       {"1e3", false},
      {"abc", false},       {"", false},           {"0x20", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("online value \"") + c.value + "\"");
    configure(host, {"store", 12, c.value, {}});
    EXPECT_EQ(util::currentChannelHasReviewed(), c.reviewed);
  }
}

TEST_F(HostBridgeTest, HostsThatCannotAnswerGiveTheDefaults) {
  RecordingHostApp lacking;
  lacking.lackEveryMethod();
  // Every method there, every answer null.
  RecordingHostApp silent;
  struct Case {
    const char* what;
    RecordingHostApp* host;
  };
  for (const Case& c : {Case{"no host", nullptr}, Case{"a host without methods", &lacking},
                        Case{"a host that answers null", &silent}}) {
    SCOPED_TRACE(c.what);
    setHostApp(c.host);
    EXPECT_EQ(getChannelName(), "");
    EXPECT_EQ(getVersionCode(), 0);
    EXPECT_EQ(getOnlineValue("csa"), "");
    EXPECT_FALSE(util::currentChannelHasReviewed());
    EXPECT_EQ(reports.logLines().back(), "current channel: , version code: 0, is reviewed: 0");
    showAd();
    hideAd();
    showOffers();
    updatePoints();
    setInStore(true);
    updatePointsWhenInStore();
    setInStore(false);
    if (c.host) {
      EXPECT_EQ(c.host->callsOf("showAd") + c.host->callsOf("hideAd"), 0) << "ads stay off";
      EXPECT_EQ(c.host->callsOf("showOffers"), 1);
      EXPECT_EQ(c.host->callsOf("updatePoints"), 1) << "only the direct call";
    }
  }
}

TEST_F(HostBridgeTest, SwitchesAreComputedOnceAndTheLogAsksAgain) {
  configure(host, {"store", 12, "12", "12"});
  EXPECT_TRUE(util::currentChannelHasReviewed());
  EXPECT_EQ(reports.logLines().back(), "current channel: store, version code: 12, is reviewed: 1");
  showAd();

  // Answers that would turn both switches off change nothing in this process...
  host.versionCode = 13;
  host.onlineValues.clear();
  EXPECT_TRUE(util::currentChannelHasReviewed());
  showAd();
  EXPECT_EQ(host.callsOf("showAd"), 2);
  EXPECT_EQ(host.callsOf("getOnlineValue"), 2) << "the channel's value and csa, once each";
  // ...but the log line reports the host's present channel and version code.
  EXPECT_EQ(reports.logLines().back(), "current channel: store, version code: 13, is reviewed: 1");

  // A host set anew (a new process) computes them again.
  setHostApp(&host);
  EXPECT_FALSE(util::currentChannelHasReviewed());
  showAd();
  EXPECT_EQ(host.callsOf("showAd"), 2);
}

TEST_F(HostBridgeTest, PointsAreAskedForOnlyInTheStoreOnAReviewedChannel) {
  struct Case {
    const char* channel;
    bool inStore;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"google", true, true},
      {"google", false, false},
      {"store", true, false},
      {"store", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + (c.inStore ? " in the store" : " outside the store"));
    configure(host, {c.channel, 12, {}, {}});
    setInStore(c.inStore);
    EXPECT_EQ(isInStore(), c.inStore);
    updatePointsWhenInStore();
    EXPECT_EQ(host.callsOf("updatePoints"), c.asked ? 1 : 0);
    if (!c.inStore) {
      EXPECT_THAT(host.calls, ElementsAre()) << "outside the store nothing is asked";
    }
  }
}

}  // namespace
