/*
 * Checks that the headless host launches an application, turns seconds into whole frames and
 * passes on background changes. A small application records its callbacks in order and steers the
 * director from them, so the tests can compare its list with what the host was told to do.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

class JournalApp : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    calls.push_back("launched");
    // Set before the scene is created, since the scene is expected to have this design size and
    // not the window's 1600 × 960.
    Director::current()->getView().setDesignResolutionSize({800, 480}, ResolutionPolicy::ShowAll);
    Director::current()->runWithScene(Scene::create());
    return true;
  }
  void applicationDidEnterBackground() override {
    calls.push_back("background");
    Director::current()->stopAnimation();
  }
  void applicationWillEnterForeground() override {
    calls.push_back("foreground");
    Director::current()->startAnimation();
  }
  std::vector<std::string> calls;
};

using HeadlessHostTest = testing::EngineTest;

TEST_F(HeadlessHostTest, LaunchesTheAppAndAdvancesWholeFrames) {
  HeadlessHost host({1600, 960});
  JournalApp app;
  EXPECT_TRUE(host.launch(app));
  EXPECT_EQ(Application::current(), &app);
  EXPECT_EQ(Director::current()->getWinSize(), Size(800, 480));
  // A sixtieth has no exact binary value, so adding up frame times could leave a remainder and
  // cause an extra frame.
  host.advanceTime(1.0f);
  EXPECT_EQ(host.getFramesRun(), 60u) << "one second is sixty frames, not sixty-one";
  ASSERT_NE(host.getRunningScene(), nullptr);
  EXPECT_EQ(host.getRunningScene()->getContentSize(), Size(800, 480));
}

TEST_F(HeadlessHostTest, BackgroundAndForegroundReachTheAppOnce) {
  HeadlessHost host;
  JournalApp app;
  host.launch(app);
  host.enterBackground();
  // Repeated on purpose: the application must hear of the change just once.
  host.enterBackground();
  EXPECT_TRUE(host.isInBackground());
  host.enterForeground();
  EXPECT_EQ(app.calls, (std::vector<std::string>{"launched", "background", "foreground"}));
}

}  // namespace
}  // namespace roost
