/*
 * Climbs the parent chain and stops at the first hidden node; a null node counts as hidden.
 */
#include "engine/ui/NodeVisibility.h"

#include "engine/node/Node.h"

namespace roost {

bool isVisibleWithAncestors(const Node* node) {
  if (!node) return false;
  for (const Node* n = node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

}  // namespace roost
