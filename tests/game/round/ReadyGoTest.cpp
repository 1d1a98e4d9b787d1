/*
 * Checks the banner that holds a round back for its first second. Handing it a delegate pauses
 * that node, puts the banner into the scene above it and starts the pictures; at the end the
 * banner resumes the delegate and removes itself. The tests measure time from that handing over,
 * stop just before and just after a change, and compare the picture, the delegate's list of calls
 * and the banner's place in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTestSupport.h"
#include "GOReadyGo.h"
#include "Pausable.h"
#include "PuzzleTestSupport.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

namespace board_test {
namespace {

constexpr float kFrame = 1.0f / 60;
const char* const kReadyGoSound = "Sounds/effects/ready-go.wav";

// Stands in for the play layer: stops its own actions and timers while paused
// and notes each call.
class PausableNode : public roost::Node, public Pausable {
 public:
  static PausableNode* create() { return roost::finishCreate(new PausableNode(), true); }
  void pause() override {
    calls.push_back("pause");
    pauseSchedulerAndActions();
  }
  void resume() override {
    calls.push_back("resume");
    resumeSchedulerAndActions();
  }
  std::vector<std::string> calls;
};

// A null node or one that is not a sprite gives false, so a banner without a picture fails the
// check instead of crashing it.
bool shows(const roost::Node* node, const char* frame) {
  auto* sprite = dynamic_cast<const roost::Sprite*>(node);
  return sprite &&
         sprite->isFrameDisplayed(roost::SpriteFrameCache::current().spriteFrameByName(frame));
}

class GOReadyGoTest : public BoardTest {
 protected:
  // Shows a banner over `delegate`, a new child of the scene at z order 3.
  GOReadyGo* showOver(roost::Node* delegate) {
    // The delegate needs its parent and z order before setDelegate, which puts the banner into
    // that same parent one step higher, at 4. keep is there because tests read the banner after it
    // has left the scene.
    scene->addChild(delegate, 3);
    GOReadyGo* banner = keep(GOReadyGo::create());
    banner->setDelegate(delegate);
    markStart();
    return banner;
  }
  roost::Node* picture(const GOReadyGo* banner) const {
    // Null unless there is exactly one child: ready and go shown together would not pass.
    return banner->getChildrenCount() == 1 ? roost::objectAt<roost::Node>(banner->getChildren(), 0)
                                           : nullptr;
  }
  size_t indexInScene(const roost::Node* node) const {
    return scene->getChildren()->indexOfObject(node);
  }
};

TEST_F(GOReadyGoTest, ANewBannerHasNoDelegateAndNoChildren) {
  GOReadyGo* banner = GOReadyGo::create();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->getDelegate(), nullptr);
  EXPECT_EQ(banner->getChildrenCount(), 0u);
  EXPECT_FALSE(banner->isRunning());
}

TEST_F(GOReadyGoTest, PausesItsDelegateShowsReadyThenGoAndResumesIt) {
  PausableNode* layer = PausableNode::create();
  GOReadyGo* banner = showOver(layer);

  EXPECT_EQ(layer->calls, std::vector<std::string>{"pause"});
  EXPECT_EQ(banner->getDelegate(), layer);
  EXPECT_EQ(banner->getParent(), scene);
  EXPECT_EQ(banner->getZOrder(), 4) << "one above the delegate";
  EXPECT_GT(indexInScene(banner), indexInScene(layer)) << "drawn over it";
  EXPECT_TRUE(banner->isRunning());
  EXPECT_EQ(timesPlayed(kReadyGoSound), 1u);
  ASSERT_TRUE(shows(picture(banner), "ready.png"));
  auto* ready = static_cast<roost::Sprite*>(picture(banner));
  EXPECT_EQ(ready->getPosition(), roost::Vec2());
  EXPECT_FLOAT_EQ(ready->getScale(), 0.5f);
  EXPECT_EQ(ready->getOpacity(), 50);
  EXPECT_TRUE(reports.logged("ready ..."));
  EXPECT_FALSE(reports.logged("go ..."));

  // Half of the half second is gone: halfway from 0.5 to 1 is 0.75, and from 50 to 255 about 152.
  advanceTo(0.25f);
  EXPECT_NEAR(ready->getScale(), 0.75f, 0.02f);
  EXPECT_NEAR(ready->getOpacity(), 152, 4);
  advanceTo(0.5f - 2 * kFrame);
  EXPECT_EQ(picture(banner), ready);
  EXPECT_FALSE(reports.logged("go ..."));

  // The change is looked at from two frames before to one frame after, since steps of 1/60 s need
  // not land exactly on 0.5 s. From here on ready is off the banner and its pointer is not used
  // again.
  advanceTo(0.5f + kFrame);
  ASSERT_TRUE(shows(picture(banner), "go.png")) << "ready has gone, go has come";
  auto* go = static_cast<roost::Sprite*>(picture(banner));
  EXPECT_LT(go->getScale(), 0.56f);
  EXPECT_LT(go->getOpacity(), 70);
  EXPECT_TRUE(reports.logged("go ..."));
  advanceTo(0.75f);
  EXPECT_NEAR(go->getScale(), 0.75f, 0.03f);

  advanceTo(1.0f - 2 * kFrame);
  EXPECT_EQ(layer->calls, std::vector<std::string>{"pause"});
  EXPECT_EQ(banner->getParent(), scene);
  advanceTo(1.0f + 2 * kFrame);
  EXPECT_EQ(layer->calls, (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(banner->getParent(), nullptr) << "removed itself";
  EXPECT_EQ(banner->getChildrenCount(), 0u);
  EXPECT_EQ(indexInScene(banner), std::string::npos);

  advanceTo(2.0f);
  EXPECT_EQ(layer->calls.size(), 2u);
  EXPECT_EQ(timesPlayed(kReadyGoSound), 1u) << "one sound for the whole banner";
  EXPECT_TRUE(reports.assertions().empty());
}

TEST_F(GOReadyGoTest, ADelegateThatCannotPauseIsReportedAndTheBannerRunsAllTheSame) {
  // A bare Node does not derive from Pausable: one assertion is reported, yet the banner's place
  // and timing stay as above.
  roost::Node* plain = roost::Node::create();
  GOReadyGo* banner = showOver(plain);
  EXPECT_EQ(puzzle_test::assertionSites(reports),
            std::vector<std::string>{"Classes/GOReadyGo function:setDelegate"});
  EXPECT_EQ(banner->getDelegate(), plain);
  EXPECT_EQ(banner->getParent(), scene);
  EXPECT_EQ(banner->getZOrder(), 4);
  EXPECT_TRUE(shows(picture(banner), "ready.png"));
  advanceTo(1.0f + 2 * kFrame);
  EXPECT_EQ(banner->getParent(), nullptr);
}

}  // namespace
}  // namespace board_test
