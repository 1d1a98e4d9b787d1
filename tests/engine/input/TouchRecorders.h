#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Set.h"
#include "engine/input/StandardTouchDelegate.h"
#include "engine/input/TargetedTouchDelegate.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "support/EngineFixture.h"

namespace roost::testing {

// Calls as "<name> <phase> <touch ids>", in the order they happened, shared by
// every recorder of a test so that ordering across handlers shows.
using CallLog = std::vector<std::string>;

const char* phaseName(TouchPhase phase);

// A targeted delegate that records its calls, claims the touches `claims` accepts
// (all by default) and then runs `reaction`, where tests change registrations.
class TargetedRecorder : public TargetedTouchDelegate {
 public:
  TargetedRecorder(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

  std::function<bool(Touch*)> claims = [](Touch*) { return true; };
  std::function<void(TouchPhase, Touch*)> reaction;

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override { record(TouchPhase::Moved, touch); }
  void touchEnded(Touch* touch) override { record(TouchPhase::Ended, touch); }
  void touchCancelled(Touch* touch) override { record(TouchPhase::Cancelled, touch); }

 private:
  void record(TouchPhase phase, Touch* touch);

  std::string name_;
  CallLog& log_;
};

// A standard delegate that records each set it gets, ids in ascending order.
class StandardRecorder : public StandardTouchDelegate {
 public:
  StandardRecorder(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}

  std::function<void(TouchPhase)> reaction;

  void touchesBegan(Set* touches) override { record(TouchPhase::Began, touches); }
  void touchesMoved(Set* touches) override { record(TouchPhase::Moved, touches); }
  void touchesEnded(Set* touches) override { record(TouchPhase::Ended, touches); }
  void touchesCancelled(Set* touches) override { record(TouchPhase::Cancelled, touches); }

 private:
  void record(TouchPhase phase, Set* touches);

  std::string name_;
  CallLog& log_;
};

// A fixture with a dispatcher of the test's own (freed before the leak check)
// and helpers to send touches through it.
class TouchDispatchTest : public EngineTest {
 protected:
  void TearDown() override;

  TargetedRecorder& targeted(const std::string& name, int priority, bool swallows);
  StandardRecorder& standard(const std::string& name, int priority);
  // A set of new touches with these ids, at the origin.
  Set* touchesWithIds(const std::vector<int>& ids);
  // Sends the touches through began, moved and ended.
  void sendGesture(Set* touches);

  std::unique_ptr<TouchDispatcher> dispatcher = std::make_unique<TouchDispatcher>();
  CallLog calls;

 private:
  std::vector<std::unique_ptr<TouchDelegate>> recorders_;
};

}  // namespace roost::testing
