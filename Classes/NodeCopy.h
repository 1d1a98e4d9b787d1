#pragma once

namespace roost {
class Node;
class Scale9Sprite;
class Sprite;
}  // namespace roost

// New nodes that show the same picture as a given one (button images, the
// tinted copies a mask lays into shaped holes).
namespace util {

// A new sprite on the same texture, showing the source's texture rectangle
// (times the content scale factor) with its rotated flag, as large as that
// rectangle. Nothing else is copied: position, scale, colour and children stay
// at their defaults. Autoreleased; null for a null sprite or one without a picture.
roost::Sprite* copy(const roost::Sprite* sprite);

// A new nine-slice sprite on the same frame with the same cap insets, stretched
// to the same preferred size; as for sprites, nothing else is copied.
// Autoreleased; null for a null sprite.
roost::Scale9Sprite* copy(const roost::Scale9Sprite* sprite);

// The copies above for a sprite or a nine-slice sprite; any other kind of node
// (or none) is reported ("copy") and answers null.
roost::Node* copy(const roost::Node* node);

}  // namespace util
