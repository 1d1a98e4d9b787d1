#include "Drawing.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace drawing {

void drawDirectorFramesWith(roost::Renderer* renderer) {
  roost::Director::getInstance()->setDrawHook([renderer](roost::Node* scene) {
    renderer->drawScene(scene, roost::Director::getInstance()->getView());
  });
}

void releaseScenesAndPictures() {
  roost::Director* director = roost::Director::getInstance();
  director->setDrawHook(nullptr);
  director->purge();
  roost::SpriteFrameCache::current().removeSpriteFrames();
  roost::TextureCache::current().removeAllTextures();
}

}  // namespace drawing
