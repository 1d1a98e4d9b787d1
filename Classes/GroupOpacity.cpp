#include "GroupOpacity.h"

#include "engine/base/Array.h"
#include "engine/node/Node.h"

void GroupOpacity::setOpacity(uint8_t opacity) {
  opacity_ = opacity;
  auto* node = dynamic_cast<roost::Node*>(this);
  if (!node || !node->getChildren()) return;
  for (roost::Object* child : *node->getChildren()) {
    if (auto* colored = dynamic_cast<roost::ColorOpacity*>(child)) colored->setOpacity(opacity);
  }
}
