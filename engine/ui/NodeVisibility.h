#pragma once

namespace roost {

class Node;

// Whether the node and every node above it are visible: a node inside a hidden
// panel must not take touches even though its own flag says visible.
bool isVisibleWithAncestors(const Node* node);

}  // namespace roost
