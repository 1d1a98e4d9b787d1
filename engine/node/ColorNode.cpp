/*
 * Allocates the node here because its constructor is protected.
 */
#include "engine/node/ColorNode.h"

namespace roost {

ColorNode* ColorNode::create() {
  return finishCreate(new ColorNode(), true);
}

}  // namespace roost
