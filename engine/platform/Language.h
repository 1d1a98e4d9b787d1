#pragma once

#include <optional>
#include <string>

namespace roost {

// Device languages. The codes are stable: the game treats 1 as Chinese and
// every other code as English, and may remember a code across a session.
enum class LanguageType {
  English = 0,
  Chinese = 1,
  French = 2,
  German = 3,
  Italian = 4,
  Russian = 5,
  Spanish = 6,
  Korean = 7,
  Japanese = 8,
};

// The language of the device: the override when one is set, else on desktop the
// first non-empty of LC_ALL, LC_MESSAGES and LANG (read at each call).
LanguageType currentLanguage();
// For tests and the command line; nullopt goes back to the environment.
void setLanguageOverride(std::optional<LanguageType> language);

// "zh_CN.UTF-8" and "zh" are Chinese; an empty, "C", "POSIX" or unknown locale
// name is English.
LanguageType languageFromLocale(const std::string& locale);

}  // namespace roost
