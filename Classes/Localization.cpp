/*
 * Looks up interface texts in a table that is read on demand, and picks the device language's copy
 * of an asset. A language change only sets a mark; the next localizedStringForKey sees it and
 * rereads the file, so checking for a change costs no file access.
 */
#include "Localization.h"

#include <memory>

#include "FileUtil.h"
#include "StringsFileReader.h"

namespace util {

const char* const kLocalizableStringsFile = "Fonts/Localizable.strings";

namespace {

struct LocalizationState {
  std::unique_ptr<StringsFileReader> reader;
  bool reloadPending = false;
  // English whatever the device speaks, so on a Chinese device the first check sets the mark even
  // if the table already read is the Chinese one.
  roost::LanguageType rememberedLanguage = roost::LanguageType::English;
};

// Made once and never freed, like the engine's own singletons: the table must
// outlive every text lookup, including any made while the process shuts down.
LocalizationState& state() {
  static LocalizationState* instance = new LocalizationState();
  return *instance;
}

}  // namespace

roost::LanguageType getLanguage() {
  return roost::currentLanguage();
}

void checkLanguageChange() {
  roost::LanguageType language = getLanguage();
  LocalizationState& module = state();
  // Leaves an earlier mark standing: after a switch away and back with no lookup between, the
  // table is still read once more.
  if (language == module.rememberedLanguage) return;
  module.rememberedLanguage = language;
  module.reloadPending = true;
}

std::string getFilePathWithSubDir(const std::string& path, const std::string& folder) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return folder + path;
  return path.substr(0, slash + 1) + folder + path.substr(slash + 1);
}

std::string localizedFile(const std::string& path) {
  const char* folder = getLanguage() == roost::LanguageType::Chinese ? "zh.lproj/" : "en.lproj/";
  std::string candidate = getFilePathWithSubDir(path, folder);
  return doesFileExist(candidate) ? candidate : path;
}

std::string localizedStringForKey(const std::string& key) {
  LocalizationState& module = state();
  if (!module.reader || module.reloadPending) {
    // Frees the old table before the new one is read, so the two are never held together.
    module.reader.reset();
    module.reader = std::make_unique<StringsFileReader>(localizedFile(kLocalizableStringsFile));
    module.reloadPending = false;
  }
  return module.reader->get(key);
}

void resetLocalizationForTests() {
  LocalizationState& module = state();
  module.reader.reset();
  module.reloadPending = false;
  module.rememberedLanguage = roost::LanguageType::English;
}

}  // namespace util
