/*
 * Creates a scene as large as the window, with a centred anchor that positioning ignores.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace roost {

Scene* Scene::create() {
  auto* scene = new Scene();
  return finishCreate(scene, scene->init());
}

bool Scene::init() {
  ignoreAnchorPointForPosition(true);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize(Director::current()->getWinSize());
  return true;
}

}  // namespace roost
