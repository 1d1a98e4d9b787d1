#pragma once

#include <string>

namespace roost {
class Label;
}

// The store's two text styles in the device language: a title font for names,
// prices and the buy bar, a small one for captions. Chinese uses
// "Fonts/HuaKangShaoNv.ttf" at 24 and 18, other languages "Fonts/Unkempt.ttf"
// at 21 and 16 (labels take whole point sizes; the small Latin size is meant
// to be 15.75, three quarters of the title).
namespace util {

int storeTitleFontSize();
int storeSmallFontSize();
// Single-line labels, centred on their position.
roost::Label* createStoreTitleLabel(const std::string& text);
roost::Label* createStoreSmallLabel(const std::string& text);

}  // namespace util
