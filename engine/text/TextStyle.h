#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace roost {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

// How a piece of text is set: the font (a full path) and its size in points,
// and the box it is laid out in. A box width of 0 means no wrapping (the box
// is as wide as the widest line); a box height of 0 means the box is as high
// as the text.
struct TextStyle {
  std::string fontPath;
  int fontSize = 12;
  Size box;
  TextAlignment alignment = TextAlignment::Left;
  VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
};

}  // namespace roost
