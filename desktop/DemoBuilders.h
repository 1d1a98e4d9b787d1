#pragma once

#include "DemoScene.h"

namespace roost {
class Action;
class ActionInterval;
class Node;
class Sprite;
}  // namespace roost

// The builders of the demo's sections (see DemoSections.cpp) and what they share.
namespace demo {

constexpr const char* kEnglishFont = "Fonts/LilitaOne.ttf";
constexpr const char* kChineseFont = "Fonts/HuaKangShaoNv.ttf";

// Loads the game's three sheets into the sprite-frame cache (once).
void loadGameSheets();
roost::Action* forever(roost::ActionInterval* action);
roost::Action* backAndForth(roost::ActionInterval* there, roost::ActionInterval* back);
// Scales a sprite down to fit a square cell.
void fitInto(roost::Node* node, float cell);

roost::Node* sheetSprites(const roost::Rect& area, const DemoContext& context);
roost::Node* batchRing(const roost::Rect& area, const DemoContext& context);
roost::Node* maskLayers(const roost::Rect& area, const DemoContext& context);
roost::Node* progressRing(const roost::Rect& area, const DemoContext& context);
roost::Node* labels(const roost::Rect& area, const DemoContext& context);
roost::Node* ninePatchPanels(const roost::Rect& area, const DemoContext& context);
roost::Node* menuAndSlider(const roost::Rect& area, const DemoContext& context);
roost::Node* particleBursts(const roost::Rect& area, const DemoContext& context);
roost::Node* fingerTrail(const roost::Rect& area, const DemoContext& context);
roost::Node* blendingAndPoints(const roost::Rect& area, const DemoContext& context);
// Leaves drifting across the whole screen, behind the panels.
roost::Node* driftingLeaves(const DemoContext& context);

}  // namespace demo
