/*
 * Gives UI tests a running scene, a host to send touches through, and a shared journal. A test
 * adds nodes to the scene and calls tap or the host's touch methods. The dispatcher then offers
 * the touch to the registered handlers, among them the watchers a test has added with watch.
 * Watchers write into the journal, and tests may write there as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/node/ColorNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

namespace roost::testing {

// A targeted handler that notes each touch it sees and claims them when told to.
class TouchWatcher : public TargetedTouchDelegate {
 public:
  // Keeps a reference to the journal, which therefore has to outlive the watcher.
  TouchWatcher(std::string name, std::vector<std::string>& journal)
      : name_(std::move(name)), journal_(journal) {}

  bool touchBegan(Touch*) override {
    journal_.push_back(name_ + " began");
    // Runs after the note is written and before the claim is returned, so it sees the state other
    // handlers have at that moment.
    if (onBegan) onBegan();
    return claims;
  }
  void touchEnded(Touch*) override { journal_.push_back(name_ + " ended"); }

  bool claims = false;
  std::function<void()> onBegan;

 private:
  std::string name_;
  std::vector<std::string>& journal_;
};

// A running scene on an 800 × 480 headless host; touches go in through the host.
class UiTest : public EngineTest {
 protected:
  void SetUp() override {
    scene = Scene::create();
    director->runWithScene(scene);
    // Runs a frame before the test body starts, so that nodes added there join a scene already
    // running.
    host.advanceFrames(1);
  }
  void TearDown() override {
    // The dispatcher was given raw pointers, so the watchers are unregistered before they are
    // destroyed.
    for (const auto& watcher : watchers_) dispatcher().removeDelegate(watcher.get());
    watchers_.clear();
    director->purge();
    EngineTest::TearDown();
  }

  TouchDispatcher& dispatcher() { return director->getTouchDispatcher(); }

  TouchWatcher& watch(const std::string& name, int priority, bool swallows = false) {
    watchers_.push_back(std::make_unique<TouchWatcher>(name, journal));
    dispatcher().addTargetedDelegate(watchers_.back().get(), priority, swallows);
    // Each watcher has its own allocation, so this reference stays valid when later calls make the
    // vector grow.
    return *watchers_.back();
  }

  void tap(Vec2 point) {
    host.touchDown(1, point);
    host.touchUp(1, point);
  }

  // A plain coloured box, as a stand-in for a sprite.
  static ColorNode* box(float width, float height) {
    ColorNode* node = ColorNode::create();
    node->setContentSize({width, height});
    return node;
  }

  // Members are initialised in this order, so the host exists before the current director is
  // looked up.
  HeadlessHost host;
  Director* director = Director::current();
  Scene* scene = nullptr;
  std::vector<std::string> journal;

 private:
  std::vector<std::unique_ptr<TouchWatcher>> watchers_;
};

}  // namespace roost::testing
