/*
 * Picks the interface font by device language and builds labels whose wrapping width scales with
 * the font size.
 */
#include "LabelUtil.h"

#include "Localization.h"
#include "engine/widgets/Label.h"

namespace util {

std::string languageFont() {
  return getLanguage() == roost::LanguageType::Chinese ? "Fonts/HuaKangShaoNv.ttf"
                                                       : "Fonts/Unkempt.ttf";
}

roost::Label* createLabel(const std::string& text, const std::string& fontFile, int fontSize,
                          float width, roost::TextAlignment horizontalAlignment,
                          roost::VerticalTextAlignment verticalAlignment) {
  // Font size 20 with width 10 gives a box 200 wide; the height of 0 leaves it open.
  const roost::Size box(static_cast<float>(fontSize) * width, 0);
  return roost::Label::create(text, fontFile, fontSize, box, horizontalAlignment,
                              verticalAlignment);
}

}  // namespace util
