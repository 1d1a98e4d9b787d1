/*
 * Checks how the language is worked out from the locale variables and how an override goes before
 * them. Each table row sets LC_ALL, LC_MESSAGES and LANG through the fixture and compares
 * currentLanguage() with the expected value, so an answer kept from an earlier test would fail.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "ScopedEnvironment.h"
#include "engine/platform/Language.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using testing::ScopedEnvironment;
using Value = std::optional<std::string>;

// A value without content means the variable is unset, while "" means it is set but empty; the
// table covers both, since they must lead to the same result.
struct LocaleCase {
  Value lcAll;
  Value lcMessages;
  Value lang;
  LanguageType expected;
};

class LanguageTest : public testing::EngineTest {
 protected:
  // The override outlives a test object, so it is cleared here or it would hide the variables in
  // later tests.
  ~LanguageTest() override { setLanguageOverride(std::nullopt); }

  void useLocale(const LocaleCase& locale) {
    environment.set("LC_ALL", locale.lcAll);
    environment.set("LC_MESSAGES", locale.lcMessages);
    environment.set("LANG", locale.lang);
  }

  ScopedEnvironment environment;
};

void PrintTo(const LocaleCase& locale, std::ostream* out) {
  auto show = [out](const char* name, const Value& value) {
    *out << name << '=' << (value ? '"' + *value + '"' : std::string("unset")) << ' ';
  };
  show("LC_ALL", locale.lcAll);
  show("LC_MESSAGES", locale.lcMessages);
  show("LANG", locale.lang);
}

class LocaleTableTest : public LanguageTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(LocaleTableTest, LanguageComesFromTheFirstNonEmptyLocaleVariable) {
  useLocale(GetParam());
  EXPECT_EQ(currentLanguage(), GetParam().expected);
}

// The part before the underscore decides: zh_CN, zh_TW and plain zh give Chinese. C, POSIX, an
// unknown code such as xx and no variable at all give English.
INSTANTIATE_TEST_SUITE_P(
    Environment, LocaleTableTest,
    ::testing::Values(LocaleCase{{}, {}, "zh_CN.UTF-8", LanguageType::Chinese},
                      LocaleCase{{}, {}, "zh_TW", LanguageType::Chinese},
                      LocaleCase{{}, {}, "zh", LanguageType::Chinese},
                      LocaleCase{{}, {}, "en_US", LanguageType::English},
                      LocaleCase{{}, {}, "fr_FR.UTF-8", LanguageType::French},
                      LocaleCase{{}, {}, "ja_JP", LanguageType::Japanese},
                      LocaleCase{{}, {}, "", LanguageType::English},
                      LocaleCase{{}, {}, {}, LanguageType::English},
                      LocaleCase{{}, {}, "C", LanguageType::English},
                      LocaleCase{{}, {}, "POSIX", LanguageType::English},
                      LocaleCase{{}, {}, "xx_YY", LanguageType::English},
                      // LC_ALL wins over the others, LC_MESSAGES over LANG.
                      LocaleCase{"zh_CN.UTF-8", {}, "en_US.UTF-8", LanguageType::Chinese},
                      LocaleCase{"en_GB", "zh_CN", "zh_CN", LanguageType::English},
                      LocaleCase{{}, "zh_CN", "en_US", LanguageType::Chinese},
                      // An empty variable counts as unset.
                      LocaleCase{"", "", "zh_CN", LanguageType::Chinese}));

TEST_F(LanguageTest, OverrideWinsUntilCleared) {
  useLocale({{}, {}, "en_US", LanguageType::English});
  setLanguageOverride(LanguageType::Chinese);
  EXPECT_EQ(currentLanguage(), LanguageType::Chinese);
  setLanguageOverride(std::nullopt);
  EXPECT_EQ(currentLanguage(), LanguageType::English);
}

}  // namespace
}  // namespace roost
