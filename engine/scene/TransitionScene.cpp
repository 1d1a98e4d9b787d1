/*
 * Drives two retained scenes through a change-over while itself running as the director's scene.
 * Entering starts the subclass effect, which calls swapScenes and finally finish; the swapped and
 * finished flags tell exit, clean-up and drawing how far it got.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace roost {

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  // Fails before anything is retained, so the destructor then meets two null pointers.
  if (!scene || !Scene::init()) return false;
  duration_ = duration;
  assignRetained(in_, scene);
  Scene* running = Director::current()->getRunningScene();
  // A transition never leads away from itself.
  if (running != scene) assignRetained(out_, running);
  return true;
}

TransitionScene::~TransitionScene() {
  assignRetained(in_, static_cast<Scene*>(nullptr));
  assignRetained(out_, static_cast<Scene*>(nullptr));
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  Director::current()->getTouchDispatcher().setEnabled(false);
  if (out_) out_->onExitTransitionDidStart();
  startTransition();
}

void TransitionScene::swapScenes() {
  // finish calls this again after the halfway swap; the guard keeps the incoming scene from
  // entering twice.
  if (swapped_) return;
  swapped_ = true;
  if (out_ && out_->isRunning()) {
    out_->onExit();
    out_->cleanup();
  }
  in_->onEnter();
}

void TransitionScene::finish() {
  swapScenes();
  // Set before replaceScene, because onExit and cleanup read it when the transition is taken down.
  finished_ = true;
  Director::current()->replaceScene(in_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  Director::current()->getTouchDispatcher().setEnabled(true);
  if (finished_) in_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // After a normal end the incoming scene lives on in the director, so it must not be cleaned up
  // here.
  if (finished_) return;
  // Torn down early: whichever scene is still there leaves with the transition.
  Scene* remaining[] = {swapped_ ? nullptr : out_, in_};
  for (Scene* scene : remaining) {
    if (!scene) continue;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
  }
}

void TransitionScene::visit(const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  if (Scene* shown = getShownScene()) shown->visit(parentToWorld);
  Scene::visit(parentToWorld);
}

}  // namespace roost
