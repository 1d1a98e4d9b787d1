/*
 * Stacks the demo's nodes in a fixed order: a gradient backdrop, drifting leaves, then a panel, a
 * caption and the built content for each row of demoSections(), and finally a layer that ends the
 * program on the back key. The same DemoContext reaches the leaves and each section builder.
 */
#include "DemoScene.h"

#include "DemoBuilders.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GradientColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/Label.h"

namespace {

// Listens for the back key and ends the program, as the menu's quit would.
class BackKeyLayer : public roost::Layer {
 public:
  static BackKeyLayer* create() {
    auto* layer = new BackKeyLayer();
    bool ok = layer->init();
    if (ok) layer->setKeypadEnabled(true);
    return roost::finishCreate(layer, ok);
  }
  void keyBackClicked() override { roost::Director::current()->end(); }
};

}  // namespace

DemoScene* DemoScene::create(const DemoContext& context) {
  auto* scene = new DemoScene();
  return roost::finishCreate(scene, scene->init(context));
}

bool DemoScene::init(const DemoContext& context) {
  if (!Scene::init()) return false;
  addChild(roost::GradientColorLayer::create({46, 84, 138, 255}, {14, 24, 44, 255}));
  addChild(demo::driftingLeaves(context));
  for (const DemoSection& section : demoSections()) {
    roost::ColorLayer* panel = roost::ColorLayer::create(
        {255, 255, 255, 28}, section.area.size.width, section.area.size.height);
    panel->setPosition(section.area.origin);
    addChild(panel);
    roost::Label* caption = roost::Label::create(section.name, demo::kEnglishFont, 12);
    caption->setAnchorPoint({0, 1});
    // The top-left anchor makes this the caption's upper corner: an area of {10, 325, 270, 145}
    // puts it at (16, 467).
    caption->setPosition(section.area.minX() + 6, section.area.maxY() - 3);
    caption->setColor({200, 214, 240});
    addChild(caption);
    // Builders may return null, as batchRing does without its frame; the panel and caption then
    // stay.
    if (roost::Node* content = section.build(section.area, context)) addChild(content);
  }
  addChild(BackKeyLayer::create());
  return true;
}
