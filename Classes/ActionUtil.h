#pragma once

#include <functional>

#include "engine/math/Geometry.h"

namespace roost {
class Action;
class ActionInterval;
class FiniteTimeAction;
class Node;
}  // namespace roost

// The directions of `moveIn` and `moveOut`: towards +x, +y, -x, -y.
enum MoveDirection { MOVE_RIGHT = 0, MOVE_UP = 1, MOVE_LEFT = 2, MOVE_DOWN = 3 };

// Every animation of the game is built from these. They only build actions;
// the caller runs the result. Helpers that prepare or restore a node do it in
// callbacks at the start or end of the sequence, so that an "out" animation
// leaves the node hidden and otherwise as it was, ready for the matching "in".
namespace util {

using Callback = std::function<void()>;

// Marks a part of `tweenTo` that stays as it is.
constexpr float kUnchanged = -9999;

// `action` itself when delay <= 0; otherwise wait `delay` seconds, then `action`.
roost::FiniteTimeAction* actionWithDelay(roost::FiniteTimeAction* action, float delay);
roost::FiniteTimeAction* actionWithDelay(Callback callback, float delay);
// `action`, then `next` after `delay` seconds.
roost::ActionInterval* actionWithCompletion(roost::FiniteTimeAction* action,
                                            roost::FiniteTimeAction* next, float delay = 0);
roost::ActionInterval* actionWithCompletion(roost::FiniteTimeAction* action, Callback callback,
                                            float delay = 0);
// The callback, then `action`.
roost::ActionInterval* actionWithPreparation(roost::FiniteTimeAction* action, Callback callback);
// Both at the same time.
roost::ActionInterval* actionWithPartner(roost::FiniteTimeAction* a, roost::FiniteTimeAction* b);
// For ever when times < 0, else `times` times.
roost::Action* actionWithRepeat(roost::FiniteTimeAction* action, int times);

// Scale, opacity (0 to 255) and rotation (degrees) together over `duration`;
// a part given as kUnchanged is left out.
roost::ActionInterval* tweenTo(float duration, float scale, float opacity, float rotation);
// Scale to `scaleA`, then to `scaleB`, each in `duration`; for ever when times < 0.
roost::Action* pulse(float duration, float scaleA, float scaleB, int times);
// A swing by -offset, through the start to +offset, and back, in four equal moves.
roost::ActionInterval* moveBackAndForthWithDuration(float duration, roost::Vec2 offset);
// For ever: a move by `offset`, then back, each in `duration` (buttons that sway).
roost::Action* sway(float duration, roost::Vec2 offset);

// Entrances and exits. The travel of the moves, (position + content size)
// times the direction's unit vector, is fixed when the action is built.
roost::ActionInterval* moveIn(roost::Node* node, float duration, MoveDirection direction);
roost::ActionInterval* moveOut(roost::Node* node, float duration, MoveDirection direction);
// Only for nodes with an opacity; others are reported. Fades to and from the
// opacity the node has when the action is built.
roost::ActionInterval* fadeIn(roost::Node* node, float duration);
roost::ActionInterval* fadeOut(roost::Node* node, float duration);
// From and to half the scale the node has when the action is built.
roost::ActionInterval* scaleIn(roost::Node* node, float duration);
roost::ActionInterval* scaleOut(roost::Node* node, float duration);
// scaleIn with a slight overshoot, together with fadeIn; and scaleOut speeding
// up, together with fadeOut.
roost::ActionInterval* scaleFadeIn(roost::Node* node, float duration);
roost::ActionInterval* scaleFadeOut(roost::Node* node, float duration);

// How a pointer (an arrow) draws the eye: it fades in over kPointerFadeIn
// seconds, then swings by `offset` and back (moveBackAndForthWithDuration of
// kPointerSwing seconds) kPointerSwings times, long enough for any hint.
constexpr float kPointerFadeIn = 0.3f;
constexpr float kPointerSwing = 1;
constexpr unsigned kPointerSwings = 100;
roost::ActionInterval* fadeInThenMoveBackAndForth(roost::Node* node, roost::Vec2 offset);

}  // namespace util
