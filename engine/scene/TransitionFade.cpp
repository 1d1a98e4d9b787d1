#include "engine/scene/TransitionFade.h"

#include <vector>

#include "engine/actions/FadeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"

namespace roost {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color) {
  auto* transition = new TransitionFade();
  transition->color_ = color;
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

void TransitionFade::startTransition() {
  const float half = getDuration() / 2;
  // The first scene: the screen shows nothing yet, which is the curtain
  // already; fading it in over nothing would only make the player wait.
  const bool fromNothing = !getOutScene();
  const unsigned char opacity = fromNothing ? 255 : 0;
  curtain_ = ColorLayer::create({color_.r, color_.g, color_.b, opacity});
  addChild(curtain_, 1);
  std::vector<FiniteTimeAction*> steps;
  if (fromNothing) {
    swapScenes();
  } else {
    steps = {FadeIn::create(half), CallFunc::create([this] { swapScenes(); })};
  }
  steps.push_back(FadeOut::create(half));
  steps.push_back(CallFunc::create([this] { finish(); }));
  curtain_->runAction(Sequence::create(steps));
}

}  // namespace roost
