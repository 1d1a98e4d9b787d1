#pragma once

#include <string>

#include "engine/text/TextStyle.h"

namespace roost {
class Label;
}

namespace util {

// The font of the interface texts: "Fonts/HuaKangShaoNv.ttf" when the device
// language is Chinese, "Fonts/Unkempt.ttf" for every other language.
std::string languageFont();

// A text label whose box is fontSize × width points wide and grows in height
// with the text, so `width` counts characters of about the font size per line;
// 0 does not wrap. Autoreleased.
roost::Label* createLabel(const std::string& text, const std::string& fontFile, int fontSize,
                          float width, roost::TextAlignment horizontalAlignment,
                          roost::VerticalTextAlignment verticalAlignment);

}  // namespace util
