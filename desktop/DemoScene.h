#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace roost {
class Node;
}

// One part of the demo: a name, where it sits in design space, and what builds
// its nodes (placed in design coordinates, inside the area). New drawing
// features add a row to the table in DemoSections.cpp.
struct DemoSection {
  const char* name;
  roost::Rect area;
  roost::Node* (*build)(const roost::Rect& area);
};

const std::vector<DemoSection>& demoSections();

// The scene the desktop program shows until the game's menu exists: every
// drawing feature of the engine at once, on a backdrop, one panel per section.
// The back key ends the program.
class DemoScene : public roost::Scene {
 public:
  static DemoScene* create();

 protected:
  DemoScene() = default;
  bool init();
};
