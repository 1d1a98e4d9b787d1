#include "GroupOpacity.h"

#include "engine/base/Array.h"
#include "engine/node/Node.h"

namespace {

// Each child that has an opacity takes it; a child without one (a menu, a
// plain node holding others) hands it on to its own children, so that the
// buttons of a panel fade with it.
void passOpacity(roost::Node* node, uint8_t opacity) {
  if (!node->getChildren()) return;
  for (roost::Object* child : *node->getChildren()) {
    if (auto* colored = dynamic_cast<roost::ColorOpacity*>(child)) {
      colored->setOpacity(opacity);
    } else if (auto* holder = dynamic_cast<roost::Node*>(child)) {
      passOpacity(holder, opacity);
    }
  }
}

}  // namespace

void GroupOpacity::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  if (auto* node = dynamic_cast<roost::Node*>(this)) passOpacity(node, opacity);
}
