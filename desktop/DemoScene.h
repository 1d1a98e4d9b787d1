#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Scene.h"

namespace roost {
class Node;
}

// What every section builder may draw on: the seed that the demo's particle
// systems take their random sources from, so that a run with a given seed
// draws the same frames.
struct DemoContext {
  uint64_t seed = 0;
};

// One part of the demo: a name (shown as its caption), where it sits in design
// space, and what builds its nodes (placed in design coordinates, inside the
// area). New drawing features add a row to the table in DemoSections.cpp.
struct DemoSection {
  const char* name;
  roost::Rect area;
  roost::Node* (*build)(const roost::Rect& area, const DemoContext& context);
};

const std::vector<DemoSection>& demoSections();

// The scene the desktop program shows until the game's menu exists: every
// drawing feature of the engine at once, on a backdrop with leaves drifting
// across it, one panel per section. The back key ends the program.
class DemoScene : public roost::Scene {
 public:
  static DemoScene* create(const DemoContext& context);

 protected:
  DemoScene() = default;
  bool init(const DemoContext& context);
};
