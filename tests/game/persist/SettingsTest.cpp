// The typed settings store and the game's settings on top of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "GameSetting.h"
#include "Globals.h"
#include "PersistTestSupport.h"
#include "UserDefault.h"

namespace {

using persist_test::bytes;
using persist_test::fileBytes;
using persist_test::hex;
using persist_test::plainRecord;
using persist_test::raw;
using persist_test::writePlainRecord;

class UserDefaultTest : public persist_test::PersistTest {};

// Each getter is given a default that differs from zero or false, so an answer that ignored it
// would show. The tables are checked afterwards because a lookup that inserted the missing key
// would put the default into the store, and a later write would then save it as if it had been
// chosen.
TEST_F(UserDefaultTest, GettersAnswerTheDefaultWithoutAddingTheKey) {
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_EQ(store->getIntegerForKey("n", 42), 42);
  EXPECT_TRUE(store->getBoolForKey("b", true));
  EXPECT_EQ(store->getDoubleForKey("d", 1.5), 1.5);
  EXPECT_EQ(store->getFloatForKey("f", 0.25f), 0.25f);
  EXPECT_EQ(store->getStringForKey("s", "none"), "none");
  EXPECT_TRUE(store->getTables().integerTable.empty());
  EXPECT_TRUE(store->getTables().doubleTable.empty());
  EXPECT_TRUE(store->getTables().stringTable.empty());
}

// No save call stands between the setters and the second create, so the setters themselves must
// have written the file. The second object has nothing else to read the values from.
TEST_F(UserDefaultTest, EveryTypeComesBackFromTheFile) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setIntegerForKey("n", -70000);
  store->setBoolForKey("b", true);
  store->setDoubleForKey("d", 0.1);
  store->setFloatForKey("f", 0.7f);
  // 300 bytes are more than the 255 that a one-byte length can count, so the text needs a longer
  // header in the file.
  store->setStringForKey("s", std::string(300, 'z'));

  util::UserDefault* loaded = util::UserDefault::create("store");
  EXPECT_EQ(loaded->getIntegerForKey("n", 0), -70000);
  EXPECT_TRUE(loaded->getBoolForKey("b", false));
  // Booleans have no table of their own: true is kept as the integer 1 and can be read back as
  // one.
  EXPECT_EQ(loaded->getIntegerForKey("b", 0), 1);
  EXPECT_EQ(loaded->getDoubleForKey("d", 0), 0.1);
  EXPECT_EQ(loaded->getFloatForKey("f", 0), 0.7f);
  // A float is widened into the double table. 0.7f widened is not the double 0.7, so the expected
  // value has to be made by the same cast.
  EXPECT_EQ(loaded->getDoubleForKey("f", 0), static_cast<double>(0.7f));
  EXPECT_EQ(loaded->getStringForKey("s", ""), std::string(300, 'z'));
}

// One key holds an integer, a double and a text at the same time. A setter that cleared or
// searched the other tables would lose or mix up one of the three.
TEST_F(UserDefaultTest, TablesAreSeparateNameSpaces) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setIntegerForKey("k", 3);
  store->setDoubleForKey("k", 2.5);
  store->setStringForKey("k", "text");
  EXPECT_EQ(store->getIntegerForKey("k", 0), 3);
  EXPECT_EQ(store->getDoubleForKey("k", 0), 2.5);
  EXPECT_EQ(store->getStringForKey("k", ""), "text");
  EXPECT_EQ(store->getFloatForKey("absent", 1), 1.0f);
}

TEST_F(UserDefaultTest, ClearWritesAStoreWithoutKeys) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setIntegerForKey("k", 3);
  store->setStringForKey("s", "x");
  EXPECT_TRUE(store->clear());
  // The record is a MessagePack array of three (93), the integer, double and string tables in that
  // order, each here an empty map (80). Clearing therefore leaves a complete record in the file
  // and not an empty file.
  EXPECT_EQ(hex(plainRecord(file("store"))), "93 80 80 80");
  EXPECT_EQ(store->getIntegerForKey("k", 9), 9);
  EXPECT_EQ(store->getStringForKey("s", "d"), "d");
}

// The bytes read as follows: 93 opens three tables, 82 a map of two pairs, and A1 6B is the
// one-letter key "k", first with 01 and then with 02. The double table is 80. In the string table
// D9 01 73 is "s" and D9 02 68 69 is "hi", each with a separate length byte after D9.
TEST_F(UserDefaultTest, LaterPairOfOneKeyWinsAndStrFormsAreRead) {
  // {"k": 1, "k": 2} and a string table written with the newer str 8 header.
  writePlainRecord(file("store"), bytes("93 82 A1 6B 01 A1 6B 02 80 81 D9 01 73 D9 02 68 69"));
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_EQ(store->getIntegerForKey("k", 0), 2);
  EXPECT_EQ(store->getStringForKey("s", ""), "hi");
}

TEST_F(UserDefaultTest, ShortRecordLeavesTheMissingTablesEmpty) {
  // 91 announces an array of one table where a full record has three. The integer table that is
  // there must still be read.
  writePlainRecord(file("store"), bytes("91 81") + raw("k") + bytes("05"));
  util::UserDefault* store = util::UserDefault::create("store");
  EXPECT_EQ(store->getIntegerForKey("k", 0), 5);
  EXPECT_TRUE(store->getTables().doubleTable.empty());
}

// The pointer form tells an absent key (null) from a stored value, which a default cannot do. The
// size at the end shows that neither kind of lookup inserted "b".
TEST_F(UserDefaultTest, PointerLookupNeverAddsKeys) {
  std::map<std::string, int> table{{"a", 1}};
  ASSERT_NE(util::getPointerForKey(table, "a"), nullptr);
  EXPECT_EQ(*util::getPointerForKey(table, "a"), 1);
  EXPECT_EQ(util::getPointerForKey(table, "b"), nullptr);
  EXPECT_EQ(util::getObjectForKeyWithDefaultValue(table, "b", 7), 7);
  EXPECT_EQ(table.size(), 1u);
}

class GameSettingTest : public persist_test::PersistTest {
 protected:
  // Each call makes a new object that reads the file again, so two calls in one test stand for two
  // starts of the game.
  GameSetting* fresh() { return GameSetting::create(GameSetting::kFileName); }
};

TEST_F(GameSettingTest, FreshSettingsReadTheirDefaults) {
  GameSetting* setting = fresh();
  EXPECT_EQ(setting->getMusicVolumn(), 0.7f);
  EXPECT_EQ(setting->getEffectVolumn(), 0.7f);
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_CLASSIC);
  EXPECT_FALSE(setting->getTutored());
  // With no file yet the load is reported as failed, but the object stays usable and answers its
  // defaults.
  EXPECT_TRUE(loggedFor("load failed", "game-setting"));
  setting->setEffectVolumn(0.3f);
  // The cast is needed where char is signed: there the byte 0x93 would be -109 and never equal
  // 0x93.
  EXPECT_EQ(static_cast<unsigned char>(plainRecord(file("game-setting"))[0]), 0x93);
}

TEST_F(GameSettingTest, TutoredSurvivesANewInstance) {
  fresh()->setTutored(true);
  EXPECT_TRUE(fresh()->getTutored());
  // A7 is the header of a seven-byte text, the length of "Tutored", and 01 is the stored true. The
  // double and string tables follow empty.
  EXPECT_EQ(hex(plainRecord(file("game-setting"))), "93 81 A7 " + hex("Tutored") + " 01 80 80");
}

TEST_F(GameSettingTest, AnyNonZeroTutoredReadsTrue) {
  writePlainRecord(file("game-setting"), bytes("93 81") + raw("Tutored") + bytes("05 80 80"));
  EXPECT_TRUE(fresh()->getTutored());
}

// 0.5 is exact in both precisions, but 0.1f is not the double 0.1. The second value shows that the
// table holds the widened float, which narrows back to exactly 0.1f on reading.
TEST_F(GameSettingTest, VolumesAreStoredAsDoublesOfTheirSinglePrecision) {
  GameSetting* setting = fresh();
  setting->setMusicVolumn(0.5f);
  setting->setEffectVolumn(0.1f);
  EXPECT_EQ(setting->getMusicVolumn(), 0.5f);
  EXPECT_EQ(setting->getTables().doubleTable.at("MusicVolumn"), 0.5);
  EXPECT_EQ(setting->getTables().doubleTable.at("EffectVolumn"), static_cast<double>(0.1f));
  EXPECT_EQ(fresh()->getEffectVolumn(), 0.1f);
}

TEST_F(GameSettingTest, TutorialReadsClassicWhateverIsStored) {
  GameSetting* setting = fresh();
  setting->setGameMode(GAME_MODE_LEISURE);
  // The tutorial flag changes only what the getter answers. The setter still stores the mode, so a
  // choice made meanwhile shows once the flag is off.
  globals::setTutorial(true);
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_CLASSIC);
  setting->setGameMode(GAME_MODE_INSANE);
  EXPECT_EQ(setting->getTables().integerTable.at("GameMode"), 1);
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_CLASSIC);
  globals::setTutorial(false);
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_INSANE);
}

// The settings are never written outside their ranges: a file that held such
// a value would be damage at the next start.
TEST_F(GameSettingTest, SettersRefuseValuesOutsideTheirRanges) {
  // Pairs a setter call with the exact line it must log, which also names the failing case in the
  // trace.
  struct Refusal {
    const char* line;
    std::function<bool(GameSetting*)> set;
  };
  // NaN needs its own case because every ordered comparison with it is false: a check that only
  // asks whether a value is below or above the range would let it pass.
  const std::vector<Refusal> refusals = {
      {"GameSetting: MusicVolumn of 1.5 refused",
       [](GameSetting* s) { return s->setMusicVolumn(1.5f); }},
      {"GameSetting: MusicVolumn of nan refused",
       [](GameSetting* s) { return s->setMusicVolumn(std::numeric_limits<float>::quiet_NaN()); }},
      {"GameSetting: EffectVolumn of -0.25 refused",
       [](GameSetting* s) { return s->setEffectVolumn(-0.25f); }},
      {"GameSetting: GameMode of 3 refused",
       [](GameSetting* s) { return s->setGameMode(static_cast<GameMode>(3)); }},
      {"GameSetting: GameMode of -1 refused",
       [](GameSetting* s) { return s->setGameMode(static_cast<GameMode>(-1)); }}};
  GameSetting* setting = fresh();
  // An accepted value comes first, so that there is a file whose bytes can be compared after each
  // refusal.
  setting->setMusicVolumn(0.5f);
  const std::string before = fileBytes(file("game-setting"));
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.line);
    EXPECT_FALSE(refusal.set(setting));
    EXPECT_TRUE(reports.logged(refusal.line));
    EXPECT_EQ(fileBytes(file("game-setting")), before);
  }
  EXPECT_EQ(setting->getMusicVolumn(), 0.5f);
  EXPECT_EQ(setting->getEffectVolumn(), 0.7f);
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_CLASSIC);
  // The ends of the ranges are settings.
  EXPECT_TRUE(setting->setMusicVolumn(0) && setting->setEffectVolumn(1) &&
              setting->setGameMode(GAME_MODE_LEISURE));
  EXPECT_FALSE(reports.logged("damaged save file"));
  // Reading the file again shows that the loader accepts the end values too, so setters and loader
  // agree on the ranges.
  fresh();
  EXPECT_FALSE(reports.logged("damaged save file"));
}

TEST_F(UserDefaultTest, KeysAndTextsThatAreNotUtf8AreRefused) {
  util::UserDefault* store = util::UserDefault::create("store");
  store->setIntegerForKey("kept", 1);
  const std::string before = fileBytes(file("store"));
  // C3 opens a two-byte sequence, but 28 is not a continuation byte (80 to BF).
  EXPECT_FALSE(store->setIntegerForKey("\xC3\x28", 1));
  EXPECT_FALSE(store->setBoolForKey("\xFF", true));
  // E4 opens a three-byte sequence that ends after two bytes.
  EXPECT_FALSE(store->setDoubleForKey("\xE4\xBD", 0.5));
  // C0 AF is an overlong form of "/", which UTF-8 forbids.
  EXPECT_FALSE(store->setFloatForKey("\xC0\xAF", 0.5f));
  EXPECT_FALSE(store->setStringForKey("\xFF", "text"));
  // Here the key is valid and the text is not: ED A0 80 encodes the surrogate U+D800.
  EXPECT_FALSE(store->setStringForKey("name", "\xED\xA0\x80"));
  EXPECT_TRUE(reports.logged("UserDefault: a key or text that is not UTF-8 refused"));
  EXPECT_EQ(fileBytes(file("store")), before);
  EXPECT_EQ(store->getTables().integerTable.size(), 1u);
  EXPECT_TRUE(store->getTables().doubleTable.empty());
  EXPECT_TRUE(store->getTables().stringTable.empty());
  // Valid sequences of two and three bytes pass, so the check is not one for plain ASCII. The
  // escape \xAF ends before "v" because v is no hex digit.
  EXPECT_TRUE(store->setStringForKey("na\xC3\xAFve", "\xE4\xBD\xA0"));
}

TEST_F(GameSettingTest, KeyInTheWrongTableIsNotSeen) {
  // CB heads a 64-bit float and the eight bytes after it are 2.0. The mode sits in the double
  // table, while the getter looks in the integer table and so answers its default.
  writePlainRecord(file("game-setting"),
                   bytes("93 80 81") + raw("GameMode") + bytes("CB 40 00 00 00 00 00 00 00 80"));
  EXPECT_EQ(fresh()->getGameMode(), GAME_MODE_CLASSIC);
}

TEST_F(GameSettingTest, ClearGoesBackToTheDefaults) {
  GameSetting* setting = fresh();
  setting->setTutored(true);
  setting->setMusicVolumn(0.1f);
  setting->clear();
  EXPECT_FALSE(setting->getTutored());
  EXPECT_EQ(setting->getMusicVolumn(), 0.7f);
  EXPECT_EQ(hex(plainRecord(file("game-setting"))), "93 80 80 80");
}

TEST_F(GameSettingTest, FailedWriteKeepsTheValueForThisRun) {
  // A directory in the file's place makes the write fail. The setter then answers false but keeps
  // the new value in memory.
  std::filesystem::create_directory(file("game-setting"));
  GameSetting* setting = fresh();
  EXPECT_FALSE(setting->setGameMode(GAME_MODE_INSANE));
  EXPECT_TRUE(loggedFor("write failed", "game-setting"));
  EXPECT_EQ(setting->getGameMode(), GAME_MODE_INSANE);
}

}  // namespace
