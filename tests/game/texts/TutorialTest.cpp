/*
 * Loads small property lists through Tutorial::create and compares the TutorialItem objects,
 * assertions and log lines that come out. Test bodies build the XML from plain strings, write it
 * under the temporary root and then look entries up with itemForKey. Good input must leave the
 * reports empty, while damaged input must give defaults, one exact log line or the constructor's
 * assertion. A second fixture points the same reader at the real resource folder and checks the
 * shipped texts against each other.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "TextsTestSupport.h"
#include "Tutorial.h"
#include "TutorialItem.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PlistFixtures.h"

namespace {

using puzzle_test::assertionSites;
using roost::LanguageType;
using roost::testing::xmlPlist;
using Lines = std::vector<std::string>;

// One entry of the texts file; null fields are left out.
std::string entryXml(const std::string& key, const char* textElement,
                     const char* lineLimitElement) {
  // Key and elements go into the XML as they are, without escaping, so callers pass text that is
  // already valid there. The two pointers hold whole elements, tags included, which lets a case
  // choose the value's type: "<integer>5</integer>" as text, or "<dict/>" as a line limit.
  std::string xml = "<key>" + key + "</key><dict>";
  if (textElement) xml += std::string("<key>text</key>") + textElement;
  if (lineLimitElement) xml += std::string("<key>line-limit</key>") + lineLimitElement;
  return xml + "</dict>";
}

std::string tutorialXml(const std::string& entries) {
  // Several entries are joined by plain concatenation before the call, and their order in the
  // string is their order in the file.
  return xmlPlist("<dict><key>tutorial</key><dict>" + entries + "</dict></dict>");
}

// The well-formed entry, with the text as a string and the limit as an integer; odd types go
// through entryXml directly.
std::string textEntry(const std::string& key, const std::string& text, int lineLimit) {
  const std::string textElement = "<string>" + text + "</string>";
  const std::string limitElement = "<integer>" + std::to_string(lineLimit) + "</integer>";
  return entryXml(key, textElement.c_str(), limitElement.c_str());
}

using TutorialTest = texts_test::ResourceTest;

// The file puts step-2 before step-1, so a reader that sorted its keys would fail. The limits
// cover three forms: the string "12", the integer 14 and none at all, which reads as 0.
TEST_F(TutorialTest, ReadsEveryEntryInFileOrder) {
  writeResource(
      "Fonts/tutorial.plist",
      tutorialXml(entryXml("step-2", "<string>Mind the clock.</string>", "<string>12</string>") +
                  textEntry("step-1", "Slide over four cells.", 14) +
                  entryXml("finish", "<string>Tap to play.</string>", nullptr)));
  Tutorial* tutorial = Tutorial::create("Fonts/tutorial.plist");
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->getItemDict()->allKeys(), (Lines{"step-2", "step-1", "finish"}));

  struct Expected {
    const char *key, *text;
    int lineLimit;
  };
  const Expected expected[] = {{"step-1", "Slide over four cells.", 14},
                               {"step-2", "Mind the clock.", 12},
                               {"finish", "Tap to play.", 0}};
  for (const Expected& e : expected) {
    TutorialItem* item = tutorial->itemForKey(e.key);
    ASSERT_NE(item, nullptr) << e.key;
    EXPECT_EQ(item->getKey(), e.key);
    EXPECT_EQ(item->getText(), e.text);
    EXPECT_EQ(item->getLineLimit(), e.lineLimit) << e.key;
  }
  // An unknown key is an ordinary question: it answers null, and the two checks below see neither
  // a message nor a log line.
  EXPECT_EQ(tutorial->itemForKey("step-8"), nullptr);
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(TutorialTest, TheTextsOfTheDeviceLanguageWithTheNeutralFileAsFallback) {
  writeResource("Fonts/tutorial.plist", tutorialXml(textEntry("finish", "Neutral", 10)));
  writeResource("Fonts/en.lproj/tutorial.plist", tutorialXml(textEntry("finish", "English", 11)));
  struct Case {
    LanguageType language;
    const char* chineseCopy;  // the content of Fonts/zh.lproj/tutorial.plist; null: none
    const char* text;
    int lineLimit;
  };
  // The rows show that the fallback depends on the language. With the Chinese copy gone, Chinese
  // gets the neutral file (limit 10), whereas French, which has no folder here, gets the English
  // one (limit 11). The first row keeps the Chinese copy in place to show that English does not
  // pick it up.
  const Case cases[] = {
      {LanguageType::English, "\xE5\xAD\xA6\xE4\xBC\x9A\xE5\x95\xA6", "English", 11},
      {LanguageType::Chinese, "\xE5\xAD\xA6\xE4\xBC\x9A\xE5\x95\xA6",
       "\xE5\xAD\xA6\xE4\xBC\x9A\xE5\x95\xA6", 9},
      {LanguageType::Chinese, nullptr, "Neutral", 10},
      {LanguageType::French, nullptr, "English", 11},
  };
  for (const Case& c : cases) {
    const std::string chinese = dir.file("Fonts/zh.lproj/tutorial.plist");
    // The folder outlives a round, so the copy written by the row before has to go first;
    // otherwise the third row would still find it. The result is ignored because in the first
    // round there is nothing to delete.
    std::remove(chinese.c_str());
    if (c.chineseCopy) {
      writeResource("Fonts/zh.lproj/tutorial.plist",
                    tutorialXml(textEntry("finish", c.chineseCopy, 9)));
    }
    useLanguage(c.language);
    // The path is worked out only after the language and the files of this row are in place, since
    // the choice depends on both.
    const std::string path = util::localizedFile(Tutorial::kTextsFile);
    TutorialItem* item = Tutorial::create(path)->itemForKey("finish");
    ASSERT_NE(item, nullptr) << path;
    EXPECT_EQ(item->getText(), c.text) << path;
    EXPECT_EQ(item->getLineLimit(), c.lineLimit) << path;
  }
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(TutorialTest, WithoutTheTutorialDictionaryTheAssertionShowsAndThereAreNoTexts) {
  struct Case {
    std::string name;
    std::optional<std::string> content;  // nothing: no file at all
  };
  // Each row breaks the structure at another level: no key, a value of the wrong type, a wrong
  // root, unreadable bytes, or no file. The byte string needs its explicit length of 8 because it
  // starts with a zero byte, at which a plain C string would end.
  const Case cases[] = {
      {"no-tutorial-key", xmlPlist("<dict><key>catalog</key><dict/></dict>")},
      {"tutorial-is-an-array", xmlPlist("<dict><key>tutorial</key><array/></dict>")},
      {"tutorial-is-text", xmlPlist("<dict><key>tutorial</key><string>step-1</string></dict>")},
      {"array-root", xmlPlist("<array><dict><key>tutorial</key><dict/></dict></array>")},
      {"text-root", xmlPlist("<string>tutorial</string>")},
      {"not-a-property-list", std::string("\0\xFF<plist", 8)},
      {"cut-short", tutorialXml(textEntry("step-1", "Slide", 14)).substr(0, 200)},
      {"missing-file", std::nullopt},
  };
  for (const Case& c : cases) {
    reports.clear();
    // Every row has a file name of its own, so no row reads what another wrote, and "missing-file"
    // really has nothing on disk.
    const std::string path = "Fonts/" + c.name + ".plist";
    if (c.content) writeResource(path, *c.content);
    Tutorial* tutorial = Tutorial::create(path);
    ASSERT_NE(tutorial, nullptr) << c.name;
    // The object and its dictionary exist even after a failure, so callers can look up keys
    // without checking the load first.
    ASSERT_NE(tutorial->getItemDict(), nullptr) << c.name;
    EXPECT_EQ(tutorial->getItemDict()->count(), 0u) << c.name;
    EXPECT_EQ(tutorial->itemForKey("step-1"), nullptr) << c.name;
    EXPECT_EQ(assertionSites(reports), Lines{"Classes/Tutorial function:Tutorial"}) << c.name;
  }
}

TEST_F(TutorialTest, DamagedEntriesGiveDefaultsWithALogLine) {
  struct Case {
    const char* name;
    std::string entry;                // the entry under the key "step-1"
    std::optional<std::string> text;  // nothing: no item at all
    int lineLimit;
    Lines logLines;
  };
  // Defaults are an empty text and a limit of 0. Values that can be converted pass silently: the
  // integer 5 becomes the text "5", the real 12.5 becomes 12 and an empty limit becomes 0. A
  // negative or non-numeric limit also ends as 0 but leaves a log line. An entry that is no
  // dictionary yields no item.
  const Case cases[] = {
      {"no text",
       entryXml("step-1", nullptr, "<integer>9</integer>"),
       "",
       9,
       {"tutorial item step-1 has no text"}},
      {"no fields",
       entryXml("step-1", nullptr, nullptr),
       "",
       0,
       {"tutorial item step-1 has no text"}},
      {"text is an array",
       entryXml("step-1", "<array/>", nullptr),
       "",
       0,
       {"tutorial item step-1: text is not text"}},
      {"text is a number", entryXml("step-1", "<integer>5</integer>", nullptr), "5", 0, {}},
      {"line limit is a dictionary",
       entryXml("step-1", "<string>A</string>", "<dict/>"),
       "A",
       0,
       {"tutorial item step-1: line-limit is not text"}},
      {"line limit is a word",
       entryXml("step-1", "<string>A</string>", "<string>wide</string>"),
       "A",
       0,
       {"tutorial item step-1: line-limit \"wide\" is not a number"}},
      {"line limit is negative",
       entryXml("step-1", "<string>A</string>", "<integer>-3</integer>"),
       "A",
       0,
       {"tutorial item step-1: negative line-limit -3 taken as 0"}},
      {"line limit is empty",
       entryXml("step-1", "<string>A</string>", "<string></string>"),
       "A",
       0,
       {}},
      {"line limit is a real",
       entryXml("step-1", "<string>A</string>", "<real>12.5</real>"),
       "A",
       12,
       {}},
      {"entry is text",
       "<key>step-1</key><string>Slide</string>",
       std::nullopt,
       0,
       {"tutorial entry step-1 is not a dictionary: skipped"}},
      {"entry is an array",
       "<key>step-1</key><array><string>Slide</string></array>",
       std::nullopt,
       0,
       {"tutorial entry step-1 is not a dictionary: skipped"}},
  };
  for (const Case& c : cases) {
    reports.clear();
    // The sound "finish" entry follows the damaged one, so finding it proves that reading went on
    // past the damage. The same file is overwritten each round, so every create has to read it
    // anew.
    writeResource("Fonts/tutorial.plist", tutorialXml(c.entry + textEntry("finish", "End", 8)));
    Tutorial* tutorial = Tutorial::create("Fonts/tutorial.plist");
    TutorialItem* item = tutorial->itemForKey("step-1");
    if (c.text) {
      ASSERT_NE(item, nullptr) << c.name;
      EXPECT_EQ(item->getText(), *c.text) << c.name;
      EXPECT_EQ(item->getLineLimit(), c.lineLimit) << c.name;
    } else {
      EXPECT_EQ(item, nullptr) << c.name;
    }
    // The other entries are read as they are.
    ASSERT_NE(tutorial->itemForKey("finish"), nullptr) << c.name;
    EXPECT_EQ(tutorial->itemForKey("finish")->getText(), "End") << c.name;
    // The whole list is compared: a row with no expected lines fails on any warning, and a line
    // logged twice fails too.
    EXPECT_EQ(reports.warnings(), c.logLines) << c.name;
    EXPECT_TRUE(reports.messages().empty()) << c.name;
  }
}

TEST_F(TutorialTest, ItemDictionaryIsRetainedAndReplaceable) {
  writeResource("Fonts/tutorial.plist", tutorialXml(textEntry("finish", "End", 8)));
  Tutorial* tutorial = Tutorial::create("Fonts/tutorial.plist");
  // Draining the pool further down would otherwise take the tutorial itself away; the matching
  // release ends the test.
  tutorial->retain();
  roost::Dictionary* replacement = roost::Dictionary::create();
  // Something that is not a TutorialItem under a key is no text.
  replacement->setObject(roost::Dictionary::create(), "finish");
  tutorial->setItemDict(replacement);
  // Setting the same dictionary twice must not change its count. The pool and the tutorial hold
  // one reference each, and the drain drops the pool's, which leaves the 1 expected below.
  tutorial->setItemDict(replacement);
  drainPool();  // the replacement survives through the tutorial alone
  EXPECT_EQ(tutorial->getItemDict(), replacement);
  EXPECT_EQ(replacement->retainCount(), 1u);
  EXPECT_EQ(tutorial->itemForKey("finish"), nullptr);
  // A null dictionary is accepted, and lookups then answer null.
  tutorial->setItemDict(nullptr);
  EXPECT_EQ(tutorial->itemForKey("finish"), nullptr);
  tutorial->release();
}

// The texts the game ships, read as the tutorial reads them.
class ShippedTutorialTest : public roost::testing::EngineTest {
 protected:
  ShippedTutorialTest()
      : files_(roost::FileSystem::current()), savedRoots_(files_->getSearchPaths()) {
    files_->setSearchPaths({std::string(PERCH_RESOURCE_DIR) + "/"});
  }
  // Runs even when an ASSERT ends a test early, so neither the language nor the roots leak into
  // the next test.
  ~ShippedTutorialTest() override {
    roost::setLanguageOverride(std::nullopt);
    files_->setSearchPaths(savedRoots_);
  }

  // The language override stays set after the return, so the last call decides what later lines of
  // the test run under.
  Tutorial* textsIn(LanguageType language) {
    roost::setLanguageOverride(language);
    return Tutorial::create(util::localizedFile(Tutorial::kTextsFile));
  }

 private:
  // Must stay declared before savedRoots_: members are initialised in declaration order, and
  // savedRoots_ is read through this pointer.
  roost::FileSystem* files_;
  Lines savedRoots_;
};

TEST_F(ShippedTutorialTest, EveryStepHasItsTextInEnglishAndChinese) {
  // The loop checks just these keys, so a step added to the files has to be added here to be
  // covered.
  const Lines keys = {"steps-intro",   "step-1",        "step-2", "step-3",      "step-4",
                      "step-5",        "step-6",        "step-7", "items-intro", "item-stop-watch",
                      "item-cut-tail", "item-omni-egg", "finish"};
  Tutorial* english = textsIn(LanguageType::English);
  Tutorial* chinese = textsIn(LanguageType::Chinese);
  // Loaded by its plain name without localizedFile, while the Chinese override of the line before
  // is still set.
  Tutorial* neutral = Tutorial::create(Tutorial::kTextsFile);
  for (const std::string& key : keys) {
    TutorialItem* en = english->itemForKey(key);
    TutorialItem* zh = chinese->itemForKey(key);
    TutorialItem* fallback = neutral->itemForKey(key);
    // One null among the three would crash the checks below, hence the ASSERT.
    ASSERT_TRUE(en && zh && fallback) << key;
    EXPECT_FALSE(en->getText().empty()) << key;
    // An English text left in the Chinese file shows up as equal. The neutral file, on the other
    // hand, has to match the English one word for word.
    EXPECT_NE(zh->getText(), en->getText()) << key;
    EXPECT_EQ(fallback->getText(), en->getText()) << key;
    // A missing or unreadable limit is read as 0, so a positive number shows that the file really
    // sets one.
    EXPECT_GT(en->getLineLimit(), 0) << key;
    EXPECT_GT(zh->getLineLimit(), 0) << key;
  }
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

}  // namespace
