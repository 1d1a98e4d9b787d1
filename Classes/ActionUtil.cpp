/*
 * Joins engine actions into larger ones: the small helpers wrap what they are given, and the
 * entrances and exits put callbacks before or after a timed part to show, hide and reset the node.
 * Positions, opacities and scales are read while an action is being built and captured by value,
 * so build it while the node has the values it should end with or return to. The callbacks hold
 * the node as a plain pointer and take no reference, so it must still be alive when they run.
 */
#include "ActionUtil.h"

#include <vector>

#include "CallBlock.h"
#include "engine/actions/Actions.h"
#include "engine/base/Assert.h"
#include "engine/node/ColorOpacity.h"
#include "engine/node/Node.h"

using roost::Action;
using roost::ActionInterval;
using roost::FiniteTimeAction;
using roost::Node;
using roost::Vec2;

namespace {

constexpr const char* kSource = "Classes/ActionUtil";

// The table follows the order of MoveDirection and must change with it. The mask keeps the index
// inside the four entries: 4 wraps to 0.
Vec2 unitVector(MoveDirection direction) {
  static const Vec2 kVectors[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  return kVectors[static_cast<int>(direction) & 3];
}

// Keeps one axis of position plus size and clears the other. A node at (100, 50) that is 40 wide
// and 20 high has a reach of (140, 70), so MOVE_LEFT gives (-140, 0) and MOVE_UP gives (0, 70).
Vec2 travelOf(const Node* node, MoveDirection direction) {
  const Vec2 reach =
      node->getPosition() + Vec2(node->getContentSize().width, node->getContentSize().height);
  return reach.scaled(unitVector(direction));
}

// The node's opacity interface, or null (for a null node too) after the
// assertion report.
roost::ColorOpacity* opacityOf(Node* node, const char* function) {
  auto* colored = dynamic_cast<roost::ColorOpacity*>(node);
  ROOST_CHECK(colored != nullptr, kSource, function);
  return colored;
}

}  // namespace

namespace util {

FiniteTimeAction* actionWithDelay(FiniteTimeAction* action, float delay) {
  if (delay <= 0) return action;
  return roost::Sequence::create({roost::DelayTime::create(delay), action});
}

FiniteTimeAction* actionWithDelay(Callback callback, float delay) {
  return actionWithDelay(CallBlock::create(std::move(callback)), delay);
}

// The delay belongs to `next` alone. With an action of 0.3 seconds and a delay of 0.5, `next`
// starts at 0.8.
ActionInterval* actionWithCompletion(FiniteTimeAction* action, FiniteTimeAction* next,
                                     float delay) {
  return roost::Sequence::create({action, actionWithDelay(next, delay)});
}

ActionInterval* actionWithCompletion(FiniteTimeAction* action, Callback callback, float delay) {
  return actionWithCompletion(action, CallBlock::create(std::move(callback)), delay);
}

ActionInterval* actionWithPreparation(FiniteTimeAction* action, Callback callback) {
  return roost::Sequence::create({CallBlock::create(std::move(callback)), action});
}

ActionInterval* actionWithPartner(FiniteTimeAction* a, FiniteTimeAction* b) {
  return roost::Spawn::create({a, b});
}

Action* actionWithRepeat(FiniteTimeAction* action, int times) {
  if (times < 0) {
    // Only interval actions repeat for ever; an instant one is wrapped in a
    // sequence to become one.
    auto* interval = dynamic_cast<ActionInterval*>(action);
    if (!interval) interval = roost::Sequence::create({action});
    return roost::RepeatForever::create(interval);
  }
  // Negative counts have returned above, so the cast cannot wrap. A count of 0 is passed on as 0
  // and does not mean for ever.
  return roost::Repeat::create(action, static_cast<unsigned>(times));
}

ActionInterval* tweenTo(float duration, float scale, float opacity, float rotation) {
  std::vector<FiniteTimeAction*> parts;
  // The exact comparison works because callers pass the constant itself, and a float holds -9999
  // exactly.
  if (scale != kUnchanged) parts.push_back(roost::ScaleTo::create(duration, scale));
  if (opacity != kUnchanged) {
    parts.push_back(roost::FadeTo::create(duration, roost::colorByte(opacity)));
  }
  if (rotation != kUnchanged) parts.push_back(roost::RotateTo::create(duration, rotation));
  // With nothing to change, a plain wait still fills `duration`, so a sequence around it keeps its
  // timing and the spawn has a member.
  if (parts.empty()) parts.push_back(roost::DelayTime::create(duration));
  return roost::Spawn::create(parts);
}

// `times` counts pairs of scalings: 0.2 seconds and 3 times take 1.2 seconds. The node is left at
// `scaleB`, not at the scale it began with.
Action* pulse(float duration, float scaleA, float scaleB, int times) {
  return actionWithRepeat(roost::Sequence::create({roost::ScaleTo::create(duration, scaleA),
                                                   roost::ScaleTo::create(duration, scaleB)}),
                          times);
}

// The four relative moves add up to zero. With a duration of 1 and an offset of (0, 10), y runs 0,
// -10, 0, 10, 0 in steps of 0.25 seconds.
ActionInterval* moveBackAndForthWithDuration(float duration, Vec2 offset) {
  const float quarter = duration / 4;
  return roost::Sequence::create(
      {roost::MoveBy::create(quarter, -offset), roost::MoveBy::create(quarter, offset),
       roost::MoveBy::create(quarter, offset), roost::MoveBy::create(quarter, -offset)});
}

// Each round takes twice `duration`, and its two moves cancel out, so the node does not drift
// however long it runs.
Action* sway(float duration, Vec2 offset) {
  return actionWithRepeat(roost::Sequence::create({roost::MoveBy::create(duration, offset),
                                                   roost::MoveBy::create(duration, -offset)}),
                          -1);
}

// The callback steps back by the same travel that the move then adds, so the node ends where it
// stood. At x 100 with a width of 40, MOVE_RIGHT starts it at -40 and brings it to 100.
ActionInterval* moveIn(Node* node, float duration, MoveDirection direction) {
  const Vec2 travel = travelOf(node, direction);
  return actionWithPreparation(roost::MoveBy::create(duration, travel), [node, travel] {
    node->setPosition(node->getPosition() - travel);
    node->setVisible(true);
  });
}

// The node is hidden before it jumps back to its place. If the action is stopped early, the
// callback does not run and the node stays visible and displaced.
ActionInterval* moveOut(Node* node, float duration, MoveDirection direction) {
  const Vec2 travel = travelOf(node, direction);
  return actionWithCompletion(roost::MoveBy::create(duration, travel), [node, travel] {
    node->setVisible(false);
    node->setPosition(node->getPosition() - travel);
  });
}

ActionInterval* fadeIn(Node* node, float duration) {
  roost::ColorOpacity* colored = opacityOf(node, "fadeIn");
  // A wait of the same length keeps the timing of the actions that this one is combined with.
  if (!colored) return roost::DelayTime::create(duration);
  // This becomes the target of the fade. If the node is half faded when the action is built, the
  // fade in ends at that half value.
  const uint8_t opacity = colored->getOpacity();
  return actionWithPreparation(roost::FadeTo::create(duration, opacity), [node, colored] {
    node->setVisible(true);
    colored->setOpacity(0);
  });
}

ActionInterval* fadeOut(Node* node, float duration) {
  roost::ColorOpacity* colored = opacityOf(node, "fadeOut");
  if (!colored) return roost::DelayTime::create(duration);
  const uint8_t opacity = colored->getOpacity();
  // An opacity of 200 goes down to 0 and is put back once the node is hidden, so a fadeIn built
  // afterwards reads 200 again.
  return actionWithCompletion(roost::FadeTo::create(duration, 0), [node, colored, opacity] {
    node->setVisible(false);
    colored->setOpacity(opacity);
  });
}

ActionInterval* scaleIn(Node* node, float duration) {
  const float scaleX = node->getScaleX();
  const float scaleY = node->getScaleY();
  return actionWithPreparation(roost::ScaleTo::create(duration, scaleX, scaleY),
                               [node, scaleX, scaleY] {
                                 node->setVisible(true);
                                 node->setScaleX(scaleX / 2);
                                 node->setScaleY(scaleY / 2);
                               });
}

ActionInterval* scaleOut(Node* node, float duration) {
  const float scaleX = node->getScaleX();
  const float scaleY = node->getScaleY();
  return actionWithCompletion(roost::ScaleTo::create(duration, scaleX / 2, scaleY / 2),
                              [node, scaleX, scaleY] {
                                node->setVisible(false);
                                node->setScaleX(scaleX);
                                node->setScaleY(scaleY);
                              });
}

ActionInterval* scaleFadeIn(Node* node, float duration) {
  return actionWithPartner(roost::EaseBackOut::create(scaleIn(node, duration)),
                           fadeIn(node, duration));
}

// Both halves hide the node at their end and each restores only its own property, so it does not
// matter which callback runs first.
ActionInterval* scaleFadeOut(Node* node, float duration) {
  return actionWithPartner(roost::EaseExponentialIn::create(scaleOut(node, duration)),
                           fadeOut(node, duration));
}

// Lasts 0.3 + 100 * 1 = 100.3 seconds in all, after which the pointer rests at its starting point.
ActionInterval* fadeInThenMoveBackAndForth(Node* node, Vec2 offset) {
  return actionWithCompletion(
      fadeIn(node, kPointerFadeIn),
      roost::Repeat::create(moveBackAndForthWithDuration(kPointerSwing, offset), kPointerSwings));
}

}  // namespace util
