#pragma once

#include "engine/node/Node.h"

namespace roost {

// The root of what the director shows: as large as the design area, placed at
// the origin whatever its anchor.
class Scene : public Node {
 public:
  static Scene* create();

 protected:
  Scene() = default;
  bool init();
};

}  // namespace roost
