/*
 * Turns delegate callbacks into lines of the shared call log and gives the fixture its means of
 * registering recorders and sending touches. A recorder writes its line first and runs the test's
 * reaction afterwards, so calls caused by the reaction appear below the call that caused it. The
 * fixture owns the recorders and registers them with its dispatcher.
 */
#include "TouchRecorders.h"

#include <algorithm>

namespace roost::testing {

const char* phaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Cancelled:
      return "cancelled";
  }
  return "?";
}

bool TargetedRecorder::touchBegan(Touch* touch) {
  // Decided before the reaction and held in a local, so the answer stands even if the reaction
  // removes this delegate.
  const bool claimed = claims(touch);
  log_.push_back(name_ + " began " + std::to_string(touch->getId()) + (claimed ? "" : " refused"));
  if (reaction) reaction(TouchPhase::Began, touch);
  return claimed;
}

void TargetedRecorder::record(TouchPhase phase, Touch* touch) {
  log_.push_back(name_ + " " + phaseName(phase) + " " + std::to_string(touch->getId()));
  if (reaction) reaction(phase, touch);
}

void StandardRecorder::record(TouchPhase phase, Set* touches) {
  std::vector<int> ids;
  for (Object* member : *touches) ids.push_back(static_cast<Touch*>(member)->getId());
  // Sorting makes the line independent of the order in which the set yields its touches.
  std::sort(ids.begin(), ids.end());
  std::string line = name_ + " " + phaseName(phase);
  for (int id : ids) line += " " + std::to_string(id);
  log_.push_back(line);
  if (reaction) reaction(phase);
}

void TouchDispatchTest::TearDown() {
  // The recorders are freed later, with the fixture, so the dispatcher does not outlive the
  // delegates registered with it.
  dispatcher.reset();
  EngineTest::TearDown();
}

TargetedRecorder& TouchDispatchTest::targeted(const std::string& name, int priority,
                                              bool swallows) {
  auto* recorder = new TargetedRecorder(name, calls);
  recorders_.emplace_back(recorder);
  dispatcher->addTargetedDelegate(recorder, priority, swallows);
  return *recorder;
}

StandardRecorder& TouchDispatchTest::standard(const std::string& name, int priority) {
  auto* recorder = new StandardRecorder(name, calls);
  recorders_.emplace_back(recorder);
  dispatcher->addStandardDelegate(recorder, priority);
  return *recorder;
}

Set* TouchDispatchTest::touchesWithIds(const std::vector<int>& ids) {
  Set* touches = Set::create();
  for (int id : ids) touches->addObject(Touch::create(id, Vec2()));
  return touches;
}

void TouchDispatchTest::sendGesture(Set* touches) {
  dispatcher->touchesBegan(touches);
  dispatcher->touchesMoved(touches);
  dispatcher->touchesEnded(touches);
}

}  // namespace roost::testing
