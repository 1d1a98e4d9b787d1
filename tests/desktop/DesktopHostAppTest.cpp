// The desktop's stand-in for the phone host, from the command line to the
// game's host bridge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesktopHostApp.h"
#include "Globals.h"
#include "HostBridge.h"
#include "Inventory.h"
#include "Options.h"
#include "support/HostBridgeFixture.h"

namespace {

class DesktopHostAppTest : public roost::testing::HostBridgeTest {};

DesktopOptions parsed(std::vector<const char*> arguments) {
  // The program's name goes first, as in main(), so the given options start at index 1.
  arguments.insert(arguments.begin(), "perch");
  DesktopOptions options;
  std::string error;
  // ASSERT_TRUE cannot be used in a function that returns a value, so a refused command line fails
  // the test here but the options are still returned.
  EXPECT_TRUE(parseOptions(static_cast<int>(arguments.size()), arguments.data(), &options, &error))
      << error;
  return options;
}

TEST_F(DesktopHostAppTest, DesktopHostAnswersFromTheCommandLine) {
  // The online value under the channel's own name is 15, the same as the version code, and with
  // that the review check below is expected to hold.
  DesktopHostApp desktop(parsed({"--channel", "store", "--version-code", "15", "--online",
                                 "store=15", "--online", "csa=15"}));
  setHostApp(&desktop);
  EXPECT_EQ(getChannelName(), "store");
  EXPECT_EQ(getVersionCode(), 15);
  EXPECT_EQ(getOnlineValue("csa"), "15");
  EXPECT_EQ(getOnlineValue("other"), "");
  EXPECT_TRUE(util::currentChannelHasReviewed());
  // The whole log is compared below, so lines left by the calls above have to go first.
  reports.clear();
  showAd();
  hideAd();
  showOffers();
  updatePoints();
  // The ads switch reads the review status (which logs it) the first time.
  EXPECT_EQ(reports.logLines(),
            (std::vector<std::string>{"current channel: store, version code: 15, is reviewed: 1",
                                      "host: showAd", "host: hideAd", "host: showOffers",
                                      "host: updatePoints"}));
}

TEST_F(DesktopHostAppTest, DesktopHostWithoutOptionsIsAnUnreviewedInstallation) {
  DesktopHostApp desktop(parsed({}));
  setHostApp(&desktop);
  EXPECT_EQ(getChannelName(), "");
  EXPECT_EQ(getVersionCode(), 0);
  EXPECT_FALSE(util::currentChannelHasReviewed());
}

TEST_F(DesktopHostAppTest, OfferCoinsAreReportedOnceAtTheNextPointsUpdate) {
  DesktopHostApp desktop(parsed({"--channel", "google", "--offer-coins", "12.5"}));
  setHostApp(&desktop);
  Inventory* inventory = globals::realInventory();
  runFrame();
  EXPECT_EQ(inventory->getMoney(), 0.0f) << "not before the host is asked";
  // The frame above ran without a request and brought no coins. Now the store is entered, the
  // points are asked for, and a frame runs before the money is read.
  setInStore(true);
  updatePointsWhenInStore();
  runFrame();
  EXPECT_EQ(inventory->getMoney(), 12.5f);
  // The same request once more: a second report would make it 25.
  updatePointsWhenInStore();
  runFrame();
  EXPECT_EQ(inventory->getMoney(), 12.5f) << "reported once";
}

}  // namespace
