/*
 * Checks how a localized file is chosen for the device language and when the strings table is read
 * again. The tests write small resource files, set the language and look up keys. Since a table
 * kept in memory and a fresh read can give the same text, they also count the log lines that a
 * read leaves behind. A language change takes effect in two steps: checkLanguageChange() notices
 * it, and the next lookup does the reading.
 */
#include <gtest/gtest.h>

#include <string>

#include "FileUtil.h"
#include "Localization.h"
#include "TextsTestSupport.h"

namespace {

using roost::LanguageType;

class LocalizationTest : public texts_test::ResourceTest {
 protected:
  // Builds the log line that one read of a strings file leaves, so counting it counts reads. The
  // path is the full one when the file is found and the requested one when it is not.
  std::string readLine(const std::string& fullPath) const {
    return "read strings file: " + fullPath;
  }
};

TEST_F(LocalizationTest, SubfolderGoesAfterTheLastSeparator) {
  struct Case {
    const char *path, *folder, *expected;
  };
  // Without a separator the folder goes in front of the name. A path that ends in a separator has
  // an empty file name, so the folder ends the result.
  const Case cases[] = {
      {"Fonts/Localizable.strings", "en.lproj/", "Fonts/en.lproj/Localizable.strings"},
      {"a.plist", "en.lproj/", "en.lproj/a.plist"},
      {"a/b/c.plist", "zh.lproj/", "a/b/zh.lproj/c.plist"},
      {"Fonts/", "zh.lproj/", "Fonts/zh.lproj/"},
      {"", "en.lproj/", "en.lproj/"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(util::getFilePathWithSubDir(c.path, c.folder), c.expected) << c.path;
  }
}

TEST_F(LocalizationTest, FileTestNeverShowsTheMissingFileMessageAndRestoresTheSwitch) {
  writeResource("Fonts/store.plist", "x");
  writeResource("Fonts/empty.txt", "");
  writeResource("Fonts/folder/inside.txt", "x");
  // Run with the switch on and off, because the file test must put back the value it found; a
  // fixed value would fail one of the two passes.
  for (bool notify : {true, false}) {
    files->setPopupNotify(notify);
    EXPECT_TRUE(util::doesFileExist("Fonts/store.plist"));
    EXPECT_TRUE(util::doesFileExist(dir.file("Fonts/store.plist")));
    EXPECT_TRUE(util::doesFileExist("Fonts/empty.txt"));
    EXPECT_FALSE(util::doesFileExist("Fonts/missing.plist"));
    // The folder exists, since inside.txt was written into it, yet a folder does not count as a
    // file.
    EXPECT_FALSE(util::doesFileExist("Fonts/folder"));
    EXPECT_FALSE(util::doesFileExist(""));
    EXPECT_EQ(files->isPopupNotify(), notify);
  }
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(LocalizationTest, LocalizedFilePrefersTheLanguageFolder) {
  struct Case {
    LanguageType language;
    const char* present;  // the language copy written, or null for none
    const char* expected;
  };
  // French takes the English folder, so that folder serves more than English. A Chinese device
  // does not fall back to it: with just the English copy present it gets the neutral path.
  const Case cases[] = {
      {LanguageType::Chinese, "Fonts/zh.lproj/store.plist", "Fonts/zh.lproj/store.plist"},
      {LanguageType::Chinese, "Fonts/en.lproj/store.plist", "Fonts/store.plist"},
      {LanguageType::English, "Fonts/en.lproj/store.plist", "Fonts/en.lproj/store.plist"},
      {LanguageType::English, "Fonts/zh.lproj/store.plist", "Fonts/store.plist"},
      {LanguageType::French, "Fonts/en.lproj/store.plist", "Fonts/en.lproj/store.plist"},
      {LanguageType::Japanese, nullptr, "Fonts/store.plist"},
  };
  for (const Case& c : cases) {
    // A new directory for each case, so that a copy written for an earlier case cannot be found by
    // a later one.
    roost::testing::TempDir root;
    files->setSearchPaths({root.path()});
    root.write("Fonts/store.plist", "neutral");
    if (c.present) root.write(c.present, "localised");
    useLanguage(c.language);
    EXPECT_EQ(util::localizedFile("Fonts/store.plist"), c.expected)
        << static_cast<int>(c.language) << " with " << (c.present ? c.present : "no copy");
  }
  // Probing for a language copy that is absent must not bring up the missing-file message, and the
  // switch must be on again afterwards.
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(files->isPopupNotify());
}

TEST_F(LocalizationTest, GetLanguageIsTheDeviceLanguage) {
  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(util::getLanguage(), LanguageType::Chinese);
  useLanguage(LanguageType::Korean);
  EXPECT_EQ(util::getLanguage(), LanguageType::Korean);
}

TEST_F(LocalizationTest, ChineseDeviceReadsTheChineseStrings) {
  // The neutral file holds the same key with a different value, so the text that comes back tells
  // which file was read.
  writeResource("Fonts/Localizable.strings", "\"Yes\" = \"Yes\";\n");
  std::string chinese =
      writeResource("Fonts/zh.lproj/Localizable.strings", "\"Yes\" = \"\xE6\x98\xAF\";\n");
  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(util::localizedStringForKey("Yes"), "\xE6\x98\xAF");
  EXPECT_EQ(util::localizedStringForKey("Missing"), "Missing");
  EXPECT_TRUE(reports.logged(readLine(chinese)));
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(LocalizationTest, WithoutTheLanguageCopyTheNeutralStringsAreRead) {
  std::string neutral = writeResource("Fonts/Localizable.strings", "\"Yes\" = \"Yes!\";\n");
  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(util::localizedStringForKey("Yes"), "Yes!");
  // The whole log is compared, not just searched: looking for the absent Chinese copy must not
  // leave a read line of its own.
  EXPECT_EQ(reports.logLines(), std::vector<std::string>{readLine(neutral)});
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(LocalizationTest, WithoutAnyStringsFileEveryKeyShowsItself) {
  useLanguage(LanguageType::English);
  EXPECT_EQ(util::localizedStringForKey("PlayGame"), "PlayGame");
  EXPECT_EQ(util::localizedStringForKey("Rank"), "Rank");
  // Two lookups but one read: a table that came out empty still counts as loaded, so a missing
  // file is not tried again for every key.
  EXPECT_EQ(logCount(readLine("Fonts/Localizable.strings")), 1u);
  // Only the neutral file, read with the engine's switch on, brings the message.
  EXPECT_EQ(missingFileMessages(), 1u);
}

TEST_F(LocalizationTest, StringsAreReadOnceAndKeptInMemory) {
  std::string english = writeResource("Fonts/en.lproj/Localizable.strings", "\"OK\" = \"Okay\";\n");
  useLanguage(LanguageType::English);
  EXPECT_EQ(util::localizedStringForKey("OK"), "Okay");
  // The file changes on disk while the table is in memory. Getting "Okay" afterwards shows that
  // the lookup does not go back to the file.
  writeResource("Fonts/en.lproj/Localizable.strings", "\"OK\" = \"Changed\";\n");
  EXPECT_EQ(util::localizedStringForKey("OK"), "Okay");
  util::checkLanguageChange();  // still English: nothing to reload
  EXPECT_EQ(util::localizedStringForKey("OK"), "Okay");
  EXPECT_EQ(logCount(readLine(english)), 1u);
}

TEST_F(LocalizationTest, LanguageChangeReloadsOnTheNextLookup) {
  writeResource("Fonts/en.lproj/Localizable.strings", "\"No\" = \"No\";\n");
  std::string chinese =
      writeResource("Fonts/zh.lproj/Localizable.strings", "\"No\" = \"\xE5\x90\xA6\";\n");
  useLanguage(LanguageType::English);
  EXPECT_EQ(util::localizedStringForKey("No"), "No");

  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(util::localizedStringForKey("No"), "No");  // no reload before the check
  util::checkLanguageChange();
  EXPECT_EQ(util::localizedStringForKey("No"), "\xE5\x90\xA6");
  EXPECT_EQ(logCount(readLine(chinese)), 1u);

  // Going back works because the check before it remembered Chinese. If the remembered language
  // had stayed English, this check would see no difference and the Chinese text would remain.
  useLanguage(LanguageType::English);
  util::checkLanguageChange();
  EXPECT_EQ(util::localizedStringForKey("No"), "No");
}

TEST_F(LocalizationTest, NonEnglishDeviceRereadsOnceAtTheFirstForeground) {
  std::string chinese =
      writeResource("Fonts/zh.lproj/Localizable.strings", "\"Buy\" = \"\xE4\xB9\xB0\";\n");
  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(util::localizedStringForKey("Buy"), "\xE4\xB9\xB0");
  util::checkLanguageChange();  // the remembered language starts as English
  util::checkLanguageChange();  // one mark, one reload
  EXPECT_EQ(util::localizedStringForKey("Buy"), "\xE4\xB9\xB0");
  util::checkLanguageChange();
  EXPECT_EQ(util::localizedStringForKey("Buy"), "\xE4\xB9\xB0");
  // The first lookup is one read and the lookup after the two checks is the second. The last check
  // finds Chinese already remembered, so the lookup after it reads nothing.
  EXPECT_EQ(logCount(readLine(chinese)), 2u);
}

TEST_F(LocalizationTest, ResetForgetsTheTableAndTheRememberedLanguage) {
  std::string neutral = writeResource("Fonts/Localizable.strings", "\"A\" = \"1\";\n");
  useLanguage(LanguageType::Chinese);
  util::checkLanguageChange();
  EXPECT_EQ(util::localizedStringForKey("A"), "1");
  util::resetLocalizationForTests();
  EXPECT_EQ(util::localizedStringForKey("A"), "1");  // the table is gone
  util::checkLanguageChange();  // Chinese differs again from the English of a fresh start
  EXPECT_EQ(util::localizedStringForKey("A"), "1");
  // One read for each lookup: the first load, the one after the reset, and the one after the check
  // that follows it. The check before the first lookup adds none, as no table was loaded yet.
  EXPECT_EQ(logCount(readLine(neutral)), 3u);
}

}  // namespace
