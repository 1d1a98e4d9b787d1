/*
 * Chooses one of the known languages from an override or from the environment. The override wins;
 * otherwise the first locale variable that holds text is cut down to its leading letters,
 * lower-cased and looked up in a table, with English for whatever the table lacks. The
 * environment's answer is not cached.
 */
#include "engine/platform/Language.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace roost {

namespace {

std::optional<LanguageType>& languageOverride() {
  static std::optional<LanguageType> language;
  return language;
}

// The language part of a locale name: the letters before the territory,
// codeset or modifier ("zh" of "zh_CN.UTF-8@pinyin"), in lower case.
std::string languageCode(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    // The cast matters for bytes above 127: a negative char passed to isalpha is undefined
    // behaviour.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return code;
}

}  // namespace

LanguageType languageFromLocale(const std::string& locale) {
  static const std::pair<const char*, LanguageType> kCodes[] = {
      {"zh", LanguageType::Chinese}, {"fr", LanguageType::French},   {"de", LanguageType::German},
      {"it", LanguageType::Italian}, {"ru", LanguageType::Russian},  {"es", LanguageType::Spanish},
      {"ko", LanguageType::Korean},  {"ja", LanguageType::Japanese},
  };
  std::string code = languageCode(locale);
  for (const auto& [name, language] : kCodes) {
    if (code == name) return language;
  }
  return LanguageType::English;
}

LanguageType currentLanguage() {
  if (languageOverride()) return *languageOverride();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // A non-empty variable settles the matter even when its locale is unknown: LC_ALL=C gives
    // English although LANG may say zh_CN.
    if (value && *value) return languageFromLocale(value);
  }
  return LanguageType::English;
}

void setLanguageOverride(std::optional<LanguageType> language) {
  languageOverride() = language;
}

}  // namespace roost
