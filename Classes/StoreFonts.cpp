/*
 * Chooses font sizes by language and makes labels with them. The language is asked on every call,
 * so a label gets the size for the language current when it is made.
 */
#include "StoreFonts.h"

#include "LabelUtil.h"
#include "Localization.h"
#include "engine/widgets/Label.h"

namespace {

bool chinese() {
  return util::getLanguage() == roost::LanguageType::Chinese;
}

}  // namespace

namespace util {

int storeTitleFontSize() {
  return chinese() ? 24 : 21;
}

int storeSmallFontSize() {
  return chinese() ? 18 : 16;
}

roost::Label* createStoreTitleLabel(const std::string& text) {
  return roost::Label::create(text, languageFont(), storeTitleFontSize());
}

roost::Label* createStoreSmallLabel(const std::string& text) {
  return roost::Label::create(text, languageFont(), storeSmallFontSize());
}

}  // namespace util
