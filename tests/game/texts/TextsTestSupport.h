#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Localization.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Language.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace texts_test {

// A temporary folder as the only resource root, the device language under the
// test's control and the localisation state as at the start of a run. The
// roots, the missing-file message switch, the language and the localisation
// state are put back afterwards.
class ResourceTest : public roost::testing::EngineTest {
 protected:
  ResourceTest()
      : files(roost::FileSystem::current()),
        savedRoots_(files->getSearchPaths()),
        savedPopup_(files->isPopupNotify()) {
    files->setSearchPaths({dir.path()});
    files->setPopupNotify(true);
    util::resetLocalizationForTests();
  }
  ~ResourceTest() override {
    util::resetLocalizationForTests();
    roost::setLanguageOverride(std::nullopt);
    files->setPopupNotify(savedPopup_);
    files->setSearchPaths(savedRoots_);
  }

  // Writes a resource under the root and answers its full path.
  std::string writeResource(const std::string& name, const std::string& content) {
    return dir.write(name, content);
  }
  void useLanguage(roost::LanguageType language) { roost::setLanguageOverride(language); }
  // The message boxes the engine showed for files it could not read.
  size_t missingFileMessages() const {
    size_t count = 0;
    for (const auto& shown : reports.messages()) count += shown.title == "notification";
    return count;
  }
  size_t logCount(const std::string& line) const {
    size_t count = 0;
    for (const auto& logged : reports.logLines()) count += logged == line;
    return count;
  }

  roost::testing::TempDir dir;
  roost::FileSystem* files;

 private:
  std::vector<std::string> savedRoots_;
  bool savedPopup_;
};

}  // namespace texts_test
