#pragma once

#include <gtest/gtest.h>

#include "Globals.h"
#include "HostBridge.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "support/EngineFixture.h"
#include "support/RecordingHostApp.h"
#include "support/TempDir.h"

namespace roost::testing {

// The game's host bridge on a recording host: the switches computed afresh,
// saves in a directory of the test's own, frames from a headless host (each
// runs what was posted to the main thread), and every shared instance released
// at the end, before the fixture's object check.
class HostBridgeTest : public EngineTest {
 protected:
  HostBridgeTest() { setHostApp(&host); }

  void TearDown() override {
    EXPECT_EQ(MainThreadQueue::current().pendingCount(), 0u) << "work left for the main thread";
    MainThreadQueue::current().drain();
    setHostApp(nullptr);
    setInStore(false);
    globals::resetForTests();
    EngineTest::TearDown();
  }

  void runFrame() { frames.advanceFrames(1); }

  RecordingHostApp host;
  TempDir dir;
  HeadlessHost frames;
};

}  // namespace roost::testing
