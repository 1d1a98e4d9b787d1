#pragma once

#include <string>

#include "engine/math/Geometry.h"

namespace roost {

// The geometry texts of sprite sheets: "{x,y}" for points and sizes and
// "{{x,y},{w,h}}" for rectangles (spaces allowed). Each answers false and
// leaves the output alone unless the text holds exactly that many numbers in
// that shape.
bool pointFromString(const std::string& text, Vec2* point);
bool sizeFromString(const std::string& text, Size* size);
bool rectFromString(const std::string& text, Rect* rect);

}  // namespace roost
