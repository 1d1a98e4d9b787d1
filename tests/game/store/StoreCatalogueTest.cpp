/*
 * Checks how the store reads its catalogue from a property list and joins the entries with prices
 * that are kept elsewhere. A store test writes a list into the resources, builds a Store from that
 * path and compares the items with the expected texts, limits and prices. The captured reports
 * tell whether bad input was passed over silently, logged as a warning or raised as an assertion.
 * Tests that loop over several cases clear the reports first, since these pile up within a test.
 * The last two tests look at the price catalogue by itself.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Globals.h"
#include "PriceCatalog.h"
#include "Store.h"
#include "StoreItem.h"
#include "TextsTestSupport.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/PlistFixtures.h"

namespace {

using roost::LanguageType;
using roost::testing::xmlPlist;

// One catalogue entry; null fields are left out.
std::string entryXml(const std::string& key, const char* name, const char* description,
                     const char* lineLimitElement) {
  // Nothing is escaped here, so keys and texts must not contain characters that mean something in
  // XML, such as an ampersand.
  std::string xml = "<key>" + key + "</key><dict>";
  if (name) xml += std::string("<key>name</key><string>") + name + "</string>";
  if (description) {
    xml += std::string("<key>description</key><string>") + description + "</string>";
  }
  // The limit is passed as a whole element rather than as bare text, so a test can choose its
  // kind: an integer, a string, a real or even a dictionary.
  if (lineLimitElement) xml += std::string("<key>line-limit</key>") + lineLimitElement;
  return xml + "</dict>";
}

std::string catalogXml(const std::string& entries) {
  return xmlPlist("<dict><key>catalog</key><dict>" + entries + "</dict></dict>");
}

std::vector<std::string> assertionSites(const roost::testing::ReportCapture& reports) {
  std::vector<std::string> sites;
  // Cutting at the line mark keeps the expected text valid when the asserting source shifts by a
  // few lines. A text without the mark stays whole, because substr then takes everything.
  for (const std::string& text : reports.assertions())
    sites.push_back(text.substr(0, text.find(" line:")));
  return sites;
}

// The price catalogue lives for the whole process; making it before the first
// test keeps it out of every test's leak count.
class StoreCatalogueTest : public texts_test::ResourceTest {
 protected:
  static void SetUpTestSuite() { globals::priceCatalog(); }
};

TEST_F(StoreCatalogueTest, ReadsEveryEntryWithItsPriceInFileOrder) {
  writeResource(
      "Fonts/store.plist",
      catalogXml(entryXml("cut-tail", "Cut tail", "One bird less", "<integer>12</integer>") +
                 entryXml("stop-watch", "Stop watch", "A minute's rest", "<string>3</string>") +
                 entryXml("omni-egg", "Omni egg", "Any colour", "<real>7.5</real>")));
  Store* store = Store::create("Fonts/store.plist");
  ASSERT_NE(store, nullptr);
  // The order written is neither alphabetical nor by price, so this comparison holds only if the
  // dictionary keeps the order of the file.
  EXPECT_EQ(store->getItemDict()->allKeys(),
            (std::vector<std::string>{"cut-tail", "stop-watch", "omni-egg"}));

  struct Expected {
    const char* key;
    float price;
    const char *name, *description;
    int lineLimit;
  };
  // The file holds no prices; they come from the price catalogue by key. The limits were written
  // as an integer, a string and a real, and the real 7.5 must come out as 7, its fraction cut off.
  const Expected expected[] = {{"stop-watch", 5.0f, "Stop watch", "A minute's rest", 3},
                               {"cut-tail", 7.0f, "Cut tail", "One bird less", 12},
                               {"omni-egg", 6.0f, "Omni egg", "Any colour", 7}};
  for (const Expected& e : expected) {
    StoreItem* item = store->itemForKey(e.key);
    ASSERT_NE(item, nullptr) << e.key;
    EXPECT_EQ(item->getKey(), e.key);
    EXPECT_EQ(item->getPrice(), e.price) << e.key;
    EXPECT_EQ(item->getName(), e.name);
    EXPECT_EQ(item->getDescription(), e.description);
    EXPECT_EQ(item->getLineLimit(), e.lineLimit) << e.key;
  }
  EXPECT_EQ(store->itemForKey("magic-wand"), nullptr);
  EXPECT_TRUE(reports.messages().empty());
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(StoreCatalogueTest, MissingFieldsGiveEmptyTextsAndNoLineLimit) {
  writeResource("Fonts/store.plist",
                catalogXml(entryXml("stop-watch", nullptr, nullptr, nullptr) +
                           entryXml("cut-tail", "Cut tail", "Shorter", "<string></string>")));
  Store* store = Store::create("Fonts/store.plist");
  StoreItem* bare = store->itemForKey("stop-watch");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->getName(), "");
  EXPECT_EQ(bare->getDescription(), "");
  EXPECT_EQ(bare->getLineLimit(), 0);
  EXPECT_EQ(bare->getPrice(), 5.0f);
  // An empty limit counts as 0 just like a missing one, and silently: both warnings expected below
  // concern the other entry.
  EXPECT_EQ(store->itemForKey("cut-tail")->getLineLimit(), 0);
  // Texts are expected in every catalogue; a line limit is optional.
  EXPECT_EQ(reports.warnings(),
            (std::vector<std::string>{"store item stop-watch has no name",
                                      "store item stop-watch has no description"}));
}

TEST_F(StoreCatalogueTest, MalformedValuesFallBackWithALogLine) {
  struct Case {
    const char* lineLimitElement;
    int expected;
    const char* logLine;  // null: nothing is logged
  };
  // Leading digits are enough, so "12abc" gives 12 without a word, while "abc" has none and is
  // logged. A negative limit is raised to 0, one too large for an int stops at 2147483647, and a
  // true element counts as 1.
  const Case cases[] = {
      {"<string>abc</string>", 0, "store item omni-egg: line-limit \"abc\" is not a number"},
      {"<string>12abc</string>", 12, nullptr},
      {"<integer>-4</integer>", 0, "store item omni-egg: negative line-limit -4 taken as 0"},
      {"<integer>99999999999</integer>", 2147483647, nullptr},
      {"<true/>", 1, nullptr},
      {"<dict/>", 0, "store item omni-egg: line-limit is not text"},
  };
  for (const Case& c : cases) {
    reports.clear();
    // Every case overwrites the same path, so the store must read the file anew at each creation;
    // a kept copy would give the previous case's limit.
    writeResource("Fonts/store.plist",
                  catalogXml(entryXml("omni-egg", "Egg", "Any", c.lineLimitElement)));
    Store* store = Store::create("Fonts/store.plist");
    StoreItem* item = store->itemForKey("omni-egg");
    ASSERT_NE(item, nullptr) << c.lineLimitElement;
    EXPECT_EQ(item->getLineLimit(), c.expected) << c.lineLimitElement;
    EXPECT_EQ(reports.warnings(),
              c.logLine ? std::vector<std::string>{c.logLine} : std::vector<std::string>{})
        << c.lineLimitElement;
  }
}

TEST_F(StoreCatalogueTest, TextsOfTheWrongKindAndEntriesThatAreNoDictionariesAreDropped) {
  writeResource("Fonts/store.plist", catalogXml("<key>stop-watch</key><dict><key>name</key><array/>"
                                                "<key>description</key><integer>5</integer></dict>"
                                                "<key>cut-tail</key><string>Cut tail</string>"));
  Store* store = Store::create("Fonts/store.plist");
  StoreItem* item = store->itemForKey("stop-watch");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getName(), "");
  EXPECT_EQ(item->getDescription(), "5");  // property-list numbers arrive as text
  // A plain string under an entry's key makes no item at all, whereas a dictionary with one bad
  // field still makes an item and loses just that field.
  EXPECT_EQ(store->itemForKey("cut-tail"), nullptr);
  EXPECT_TRUE(reports.logged("store item stop-watch: name is not text"));
  EXPECT_TRUE(reports.logged("store catalogue entry cut-tail is not a dictionary: skipped"));
}

TEST_F(StoreCatalogueTest, EntriesUnknownToThePriceCatalogueCostNothing) {
  writeResource("Fonts/store.plist", catalogXml(entryXml("magic-wand", "Wand", "Unused", nullptr)));
  Store* store = Store::create("Fonts/store.plist");
  // The item exists although it has no price: the catalogue file decides which items there are,
  // and the price catalogue merely answers 0 for a key it does not know.
  ASSERT_NE(store->itemForKey("magic-wand"), nullptr);
  EXPECT_EQ(store->itemForKey("magic-wand")->getPrice(), 0.0f);
}

TEST_F(StoreCatalogueTest, WithoutACatalogueTheAssertionShowsAndTheStoreIsEmpty) {
  struct Case {
    std::string name;
    std::optional<std::string> content;  // nothing: no file at all
  };
  // The broken content starts with a null byte, so its length of 8 is given explicitly; without it
  // the string would end before its first character and the case would test an empty file.
  const Case cases[] = {
      {"no-catalog-key", xmlPlist("<dict><key>items</key><dict/></dict>")},
      {"catalog-of-the-wrong-kind", xmlPlist("<dict><key>catalog</key><array/></dict>")},
      {"array-root", xmlPlist("<array/>")},
      {"not-a-property-list", std::string("\0\xFF<plist", 8)},
      {"missing-file", std::nullopt},
  };
  for (const Case& c : cases) {
    reports.clear();
    const std::string& name = c.name;
    // Each case has a file name of its own, so the missing file cannot be mistaken for one that an
    // earlier case wrote.
    if (c.content) writeResource("Fonts/" + name + ".plist", *c.content);
    Store* store = Store::create("Fonts/" + name + ".plist");
    ASSERT_NE(store, nullptr) << name;
    // The dictionary must be there even when nothing was read, so that callers can look up keys
    // without a null check.
    ASSERT_NE(store->getItemDict(), nullptr) << name;
    EXPECT_EQ(store->getItemDict()->count(), 0u) << name;
    EXPECT_EQ(store->itemForKey("stop-watch"), nullptr) << name;
    // Comparing the whole list also proves that a failed load asserts exactly once, whichever way
    // it fails.
    EXPECT_EQ(assertionSites(reports), std::vector<std::string>{"Classes/Store function:Store"})
        << name;
  }
}

TEST_F(StoreCatalogueTest, LocalizedStoreReadsTheCopyOfTheDeviceLanguage) {
  // The English text lies in the plain Fonts folder and no English copy is written, so the English
  // lookup further down also shows the fallback to the unlocalized file.
  writeResource("Fonts/store.plist", catalogXml(entryXml("omni-egg", "Omni egg", "Any", nullptr)));
  writeResource(
      "Fonts/zh.lproj/store.plist",
      catalogXml(entryXml("omni-egg", "\xE4\xB8\x87\xE8\x83\xBD\xE8\x9B\x8B", "", nullptr)));
  useLanguage(LanguageType::Chinese);
  EXPECT_EQ(Store::createLocalized()->itemForKey("omni-egg")->getName(),
            "\xE4\xB8\x87\xE8\x83\xBD\xE8\x9B\x8B");
  useLanguage(LanguageType::English);
  EXPECT_EQ(Store::createLocalized()->itemForKey("omni-egg")->getName(), "Omni egg");
  // The Chinese entry has an empty description, which is not the same as a missing one: no warning
  // may come of it.
  EXPECT_TRUE(reports.messages().empty());
}

TEST_F(StoreCatalogueTest, ItemDictionaryIsRetainedAndReplaceable) {
  writeResource("Fonts/store.plist", catalogXml(entryXml("omni-egg", "Egg", "Any", nullptr)));
  Store* store = Store::create("Fonts/store.plist");
  // The store came from create and belongs to the pool, so without this retain the drain below
  // would destroy it. The release at the end gives the reference back.
  store->retain();
  roost::Dictionary* replacement = roost::Dictionary::create();
  store->setItemDict(replacement);
  // Setting the same dictionary twice must leave the count unchanged. If the second call kept an
  // extra reference, the count after the drain would be 2 instead of 1.
  store->setItemDict(replacement);
  drainPool();  // the replacement survives through the store alone
  EXPECT_EQ(store->getItemDict(), replacement);
  EXPECT_EQ(replacement->retainCount(), 1u);
  EXPECT_EQ(store->itemForKey("omni-egg"), nullptr);
  store->release();
}

class PriceCatalogTest : public roost::testing::EngineTest {
 protected:
  static void SetUpTestSuite() { globals::priceCatalog(); }
};

TEST_F(PriceCatalogTest, FixedPricesAndUnknownKeysAtZero) {
  PriceCatalog* catalog = PriceCatalog::create();
  EXPECT_EQ(catalog->getPrice("stop-watch"), 5.0f);
  EXPECT_EQ(catalog->getPrice("cut-tail"), 7.0f);
  EXPECT_EQ(catalog->getPrice("omni-egg"), 6.0f);
  // Asked twice on purpose: looking up an unknown key must not alter what the next lookup returns.
  EXPECT_EQ(catalog->getPrice("magic-wand"), 0.0f);
  EXPECT_EQ(catalog->getPrice("magic-wand"), 0.0f);
}

TEST_F(PriceCatalogTest, GlobalCatalogueIsOneInstanceThatOutlivesThePool) {
  PriceCatalog* catalog = globals::priceCatalog();
  // Draining drops whatever only the pool was holding, so the catalogue survives this through a
  // reference of its own.
  drainPool();
  EXPECT_EQ(globals::priceCatalog(), catalog);
  EXPECT_GE(catalog->retainCount(), 1u);
  EXPECT_EQ(catalog->getPrice("omni-egg"), 6.0f);
}

}  // namespace
