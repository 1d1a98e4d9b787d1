// The table of the demo scene's sections and the helpers their builders share.
#include <algorithm>

#include "DemoBuilders.h"
#include "engine/actions/Actions.h"
#include "engine/node/Node.h"
#include "engine/render/SpriteFrameCache.h"

namespace demo {

// Builders that need sheet frames call this first, so none depends on an earlier row of the table
// having loaded them.
void loadGameSheets() {
  for (const char* sheet :
       {"Sheets/game-scene.plist", "Sheets/menu-scene.plist", "Sheets/store-layer.plist"}) {
    roost::SpriteFrameCache::current().addSpriteFramesWithFile(sheet);
  }
}

roost::Action* forever(roost::ActionInterval* action) {
  return roost::RepeatForever::create(action);
}

// The second action should end at the value the first starts from, or each repeat begins with a
// jump: scaling to 0.38 and back to 0.3 loops smoothly.
roost::Action* backAndForth(roost::ActionInterval* there, roost::ActionInterval* back) {
  return forever(roost::Sequence::create({there, back}));
}

// Only shrinks: with a cell of 34, a 68 by 50 node gets scale 0.5, while a smaller or empty one is
// left alone, which also avoids dividing by zero.
void fitInto(roost::Node* node, float cell) {
  const roost::Size size = node->getContentSize();
  const float largest = std::max(size.width, size.height);
  if (largest > cell) node->setScale(cell / largest);
}

}  // namespace demo

const std::vector<DemoSection>& demoSections() {
  // Built once, on the first call; the returned reference stays valid afterwards.
  static const std::vector<DemoSection> sections = {
      {"sprites from the three sheets", {10, 325, 270, 145}, demo::sheetSprites},
      {"batch node", {290, 325, 160, 145}, demo::batchRing},
      {"mask of colour layers", {460, 325, 160, 145}, demo::maskLayers},
      {"radial progress", {630, 325, 160, 145}, demo::progressRing},
      {"labels", {10, 170, 390, 145}, demo::labels},
      {"nine-slice panels", {410, 170, 180, 145}, demo::ninePatchPanels},
      {"menu and slider", {600, 170, 190, 145}, demo::menuAndSlider},
      {"particle batch", {10, 10, 250, 150}, demo::particleBursts},
      {"finger trail", {270, 10, 260, 150}, demo::fingerTrail},
      {"blending and points", {540, 10, 250, 150}, demo::blendingAndPoints},
  };
  return sections;
}
