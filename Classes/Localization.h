#pragma once

#include <string>

#include "engine/platform/Language.h"

// Texts and assets in the device language. Localised copies of an asset lie in
// a language folder beside the neutral file: "zh.lproj/" for Chinese and
// "en.lproj/" for every other language; the neutral file is the fallback.
//
// The user-interface texts come from "Fonts/Localizable.strings" (localised as
// above), read on the first lookup and kept for the rest of the run. The table
// is read again only after checkLanguageChange() has seen the device language
// change; texts already made keep their language.
//
// Main thread only: the module state is not guarded.
namespace util {

// The strings file behind localizedStringForKey, before localisation.
extern const char* const kLocalizableStringsFile;

// The device language as the engine reports it; only Chinese is told apart.
roost::LanguageType getLanguage();
// Marks the texts for a reload when the device language differs from the one
// last remembered (English at start). Called when the app comes to the foreground.
void checkLanguageChange();
// `folder` inserted right after the last "/" of `path`, or in front when there is none:
// ("Fonts/a.plist", "en.lproj/") gives "Fonts/en.lproj/a.plist".
std::string getFilePathWithSubDir(const std::string& path, const std::string& folder);
// The copy of `path` in the current language's folder when it can be read,
// otherwise `path` itself. Probing never shows the missing-file message.
std::string localizedFile(const std::string& path);
// The text for `key` in the current strings table, or `key` itself when the table lacks it.
std::string localizedStringForKey(const std::string& key);

// Tests only: forgets the strings table, the reload mark and the remembered
// language, as at the start of a run.
void resetLocalizationForTests();

}  // namespace util
