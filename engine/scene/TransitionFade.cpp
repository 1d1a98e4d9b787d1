#include "engine/scene/TransitionFade.h"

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
  if (!getOutScene()) {
    // The first scene: the screen shows nothing yet, which is the curtain
    // already; fading it in over nothing would only make the player wait.
    curtain_ = ColorLayer::create({color_.r, color_.g, color_.b, 255});
    addChild(curtain_, 1);
    swapScenes();
    curtain_->runAction(
        Sequence::create({FadeOut::create(half), CallFunc::create([this] { finish(); })}));
    return;
  }
  curtain_ = ColorLayer::create({color_.r, color_.g, color_.b, 0});
  addChild(curtain_, 1);
  curtain_->runAction(
      Sequence::create({FadeIn::create(half), CallFunc::create([this] { swapScenes(); }),
                        FadeOut::create(half), CallFunc::create([this] { finish(); })}));
}

}  // namespace roost
