#pragma once

#include "engine/scene/Scene.h"

namespace roost {

// A scene that joins the running scene to the next one over a duration.
//
// Timeline (t = duration):
//  - start: the outgoing scene hears that its exit has started and stays
//    shown and running; touches and the back key are held back;
//  - halfway (`swapScenes`): the outgoing scene leaves and is cleaned up, the
//    incoming scene enters and is shown from then on;
//  - end (`finish`): the director replaces the transition by the incoming
//    scene, which then hears that its entrance is over; touches come back.
// So each scene is running exactly while it can be seen. If the transition is
// torn down before its end (the director purged, another scene replaced it),
// both of its scenes are made to leave and are cleaned up.
class TransitionScene : public Scene {
 public:
  Scene* getInScene() const { return in_; }
  Scene* getOutScene() const { return out_; }
  // The scene to draw under the transition's own effect.
  Scene* getShownScene() const { return swapped_ ? in_ : out_; }
  float getDuration() const { return duration_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  // The shown scene first, then the transition's own children (its curtain).
  void visit(const AffineTransform& parentToWorld) override;

  ~TransitionScene() override;

 protected:
  TransitionScene() = default;
  bool initWithDuration(float duration, Scene* scene);
  virtual void startTransition() = 0;
  void swapScenes();
  void finish();

 private:
  Scene* in_ = nullptr;   // retained
  Scene* out_ = nullptr;  // retained
  float duration_ = 0;
  bool swapped_ = false;
  bool finished_ = false;
};

}  // namespace roost
