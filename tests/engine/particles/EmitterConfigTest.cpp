/*
 * Checks how a particle emitter's settings are read from a property list file or from a dictionary
 * already in memory. The tests write small property lists into a temporary directory, load them,
 * and compare the resulting config with expected values and the log with expected reports. Reading
 * does not fail as a whole: a value that cannot be used falls back to its default and is logged,
 * while the remaining keys still count. A file that cannot be read at all yields a complete
 * default config.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/particles/EmitterConfig.h"
#include "support/EngineFixture.h"
#include "support/HostilePlists.h"
#include "support/TempDir.h"

namespace roost {
namespace {

// Wraps the given entries in the XML header and the single top-level dictionary. The body is
// inserted as it is, so it must already be well-formed.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
         "<plist version=\"1.0\"><dict>" +
         body + "</dict></plist>\n";
}

// Numbers, points and colours are written as string elements, so the config has to parse them from
// text. Nothing is escaped here, so keys and values must not contain XML markup characters.
std::string entry(const std::string& key, const std::string& value) {
  return "<key>" + key + "</key><string>" + value + "</string>";
}

// Shared by the tests for empty, absent, malformed and refused input, which must all end in the
// same config.
void expectDefaults(const EmitterConfig& config) {
  EXPECT_EQ(config.texture, "");
  EXPECT_EQ(config.texturePath, "");
  EXPECT_EQ(config.maxParticles, 100);
  EXPECT_FLOAT_EQ(config.duration, -1);
  // Not an independent constant: with no rate given it follows from 100 particles living 1 second.
  EXPECT_FLOAT_EQ(config.emissionRate, 100);
  EXPECT_FLOAT_EQ(config.life, 1);
  EXPECT_FLOAT_EQ(config.speed, 100);
  EXPECT_FLOAT_EQ(config.angle, 90);
  EXPECT_EQ(config.gravity, Vec2());
  EXPECT_EQ(config.positionVariance, Vec2());
  EXPECT_EQ(config.startColor, Color4B({255, 255, 255, 255}));
  EXPECT_EQ(config.startColorVariance, Color4B({0, 0, 0, 0}));
  EXPECT_EQ(config.endColor, Color4B({255, 255, 255, 0}));
  EXPECT_EQ(config.endColorVariance, Color4B({0, 0, 0, 0}));
  EXPECT_FLOAT_EQ(config.startSize, 16);
  // A marker value and not a real size; it makes particles keep the size they start with.
  EXPECT_FLOAT_EQ(config.endSize, EmitterConfig::kSameAsStart);
  EXPECT_FLOAT_EQ(config.spin, 0);
  EXPECT_FALSE(config.additive);
}

using EmitterConfigTest = testing::EngineTest;

TEST_F(EmitterConfigTest, AnEmptyDictionaryGivesTheDefaults) {
  expectDefaults(EmitterConfig::fromDictionary(Dictionary::create(), "empty", ""));
  // A null dictionary counts as an empty one. Missing keys are normal, so neither call may log.
  expectDefaults(EmitterConfig::fromDictionary(nullptr, "none", ""));
  EXPECT_TRUE(reports.logLines().empty());
}

// The values differ from the defaults, so a key that was skipped would show up in the comparison.
// The two points are written with and without a space after the comma, and both forms must parse.
TEST_F(EmitterConfigTest, ReadsEveryKeyOfAFile) {
  testing::TempDir dir;
  const std::string path = dir.write(
      "Emitters/vanish.plist",
      plist(entry("texture", "spark.png") + entry("maxParticles", "40") + entry("duration", "0.3") +
            entry("emissionRate", "120") + entry("life", "0.8") + entry("lifeVariance", "0.2") +
            entry("speed", "150") + entry("speedVariance", "30") + entry("angle", "45") +
            entry("angleVariance", "180") + entry("gravity", "{0, -200}") +
            entry("positionVariance", "{12,8}") + entry("startColor", "255,200,0,255") +
            entry("startColorVariance", "0,20,0,0") + entry("endColor", "255,0,0,0") +
            entry("endColorVariance", "1,2,3,4") + entry("startSize", "24") +
            entry("startSizeVariance", "4") + entry("endSize", "6") +
            entry("endSizeVariance", "2") + entry("spin", "90") + entry("spinVariance", "45") +
            "<key>additive</key><true/>"));
  const EmitterConfig config = EmitterConfig::fromFile(path);
  EXPECT_TRUE(reports.logLines().empty());
  EXPECT_EQ(config.texture, "spark.png");
  // The texture name is resolved against the directory of the emitter file, so an emitter and its
  // image can be moved together.
  EXPECT_EQ(config.texturePath, dir.file("Emitters/spark.png")) << "beside the emitter file";
  EXPECT_EQ(config.maxParticles, 40);
  EXPECT_FLOAT_EQ(config.duration, 0.3f);
  // An explicit rate wins over the derived one, which would be 40 / 0.8 = 50 here.
  EXPECT_FLOAT_EQ(config.emissionRate, 120);
  EXPECT_FLOAT_EQ(config.life, 0.8f);
  EXPECT_FLOAT_EQ(config.lifeVariance, 0.2f);
  EXPECT_FLOAT_EQ(config.speed, 150);
  EXPECT_FLOAT_EQ(config.speedVariance, 30);
  EXPECT_FLOAT_EQ(config.angle, 45);
  EXPECT_FLOAT_EQ(config.angleVariance, 180);
  EXPECT_EQ(config.gravity, Vec2(0, -200));
  EXPECT_EQ(config.positionVariance, Vec2(12, 8));
  EXPECT_EQ(config.startColor, Color4B({255, 200, 0, 255}));
  EXPECT_EQ(config.startColorVariance, Color4B({0, 20, 0, 0}));
  EXPECT_EQ(config.endColor, Color4B({255, 0, 0, 0}));
  // Four different numbers, so swapped channels would be noticed.
  EXPECT_EQ(config.endColorVariance, Color4B({1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(config.startSize, 24);
  EXPECT_FLOAT_EQ(config.startSizeVariance, 4);
  EXPECT_FLOAT_EQ(config.endSize, 6);
  EXPECT_FLOAT_EQ(config.endSizeVariance, 2);
  EXPECT_FLOAT_EQ(config.spin, 90);
  EXPECT_FLOAT_EQ(config.spinVariance, 45);
  EXPECT_TRUE(config.additive);
}

// Without a given rate, the rate is maxParticles / life, which replaces particles as fast as they
// die: 50 / 0.5 = 100 a second. A life of 0 must give a rate of 0, because the division has no
// usable result. A given rate of 7 is taken unchanged.
TEST_F(EmitterConfigTest, WithoutARateAFullSystemStaysFull) {
  struct Case {
    const char* name;
    std::string body;
    float rate;
  };
  const std::vector<Case> cases = {
      {"the defaults", "", 100},
      {"fifty over half a second", entry("maxParticles", "50") + entry("life", "0.5"), 100},
      {"no life", entry("life", "0"), 0},
      {"a rate given", entry("maxParticles", "50") + entry("emissionRate", "7"), 7},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const EmitterConfig config = EmitterConfig::fromFile(dir.write("e.plist", plist(c.body)));
    EXPECT_FLOAT_EQ(config.emissionRate, c.rate) << c.name;
  }
}

// Each case pairs one bad value with a good spin, to show that the fault stays confined to its own
// key. Numbers must be finite and used up to their last character, so "12abc" is refused and not
// read as 12. Points need braces and two numbers. Colours need exactly four channels, and 256 is
// above the byte range.
TEST_F(EmitterConfigTest, AValueThatCannotBeReadKeepsItsDefaultWithOneLogLine) {
  struct Case {
    std::string key;
    std::string value;
    // Looks at the one field that the bad key would have set. Exact comparison works because the
    // default is assigned, not computed through rounding steps.
    std::function<bool(const EmitterConfig&)> isDefault;
  };
  const std::vector<Case> cases = {
      {"speed", "fast", [](const EmitterConfig& c) { return c.speed == 100; }},
      {"speed", "12abc", [](const EmitterConfig& c) { return c.speed == 100; }},
      {"speed", "", [](const EmitterConfig& c) { return c.speed == 100; }},
      {"life", "-1", [](const EmitterConfig& c) { return c.life == 1; }},
      {"life", "inf", [](const EmitterConfig& c) { return c.life == 1; }},
      {"maxParticles", "-3", [](const EmitterConfig& c) { return c.maxParticles == 100; }},
      {"maxParticles", "2.5", [](const EmitterConfig& c) { return c.maxParticles == 100; }},
      {"maxParticles", "1e9", [](const EmitterConfig& c) { return c.maxParticles == 100; }},
      {"emissionRate", "-5", [](const EmitterConfig& c) { return c.emissionRate == 100; }},
      {"gravity", "0,-10", [](const EmitterConfig& c) { return c.gravity == Vec2(); }},
      {"gravity", "{0}", [](const EmitterConfig& c) { return c.gravity == Vec2(); }},
      {"gravity", "{a,b}", [](const EmitterConfig& c) { return c.gravity == Vec2(); }},
      {"startColor", "255,255,255",
       [](const EmitterConfig& c) {
         return c.startColor == Color4B{255, 255, 255, 255};
       }},
      {"startColor", "256,0,0,0",
       [](const EmitterConfig& c) {
         return c.startColor == Color4B{255, 255, 255, 255};
       }},
      {"endColor", "1,2,3,4,5",
       [](const EmitterConfig& c) {
         return c.endColor == Color4B{255, 255, 255, 0};
       }},
      {"additive", "maybe", [](const EmitterConfig& c) { return !c.additive; }},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " = \"" + c.value + "\"");
    // Reports pile up across cases, so they are cleared for the count of one to hold each time
    // round.
    reports.clear();
    const std::string path =
        dir.write("bad.plist", plist(entry(c.key, c.value) + entry("spin", "3")));
    const EmitterConfig config = EmitterConfig::fromFile(path);
    EXPECT_TRUE(c.isDefault(config));
    EXPECT_FLOAT_EQ(config.spin, 3) << "the other keys are still read";
    // An assertion that stops the test, because the next lines index the first log line and need
    // it to exist.
    ASSERT_EQ(reports.logLines().size(), 1u);
    EXPECT_NE(reports.logLines()[0].find(c.key), std::string::npos);
    // The line must name both the key and the file, so that whoever edits the emitter can find the
    // entry.
    EXPECT_NE(reports.logLines()[0].find(path), std::string::npos);
  }
}

// In a dictionary built in code a value may be another container instead of text. The nested
// dictionary under "speed" is refused with one log line, and the string under "angle" is read as
// usual.
TEST_F(EmitterConfigTest, AValueOfTheWrongKindIsRefusedToo) {
  Dictionary* dictionary = Dictionary::create();
  dictionary->setObject(Dictionary::create(), "speed");
  dictionary->setObject(String::create("30"), "angle");
  const EmitterConfig config = EmitterConfig::fromDictionary(dictionary, "odd", "");
  EXPECT_FLOAT_EQ(config.speed, 100);
  EXPECT_FLOAT_EQ(config.angle, 30);
  EXPECT_EQ(reports.logLines().size(), 1u);
}

TEST_F(EmitterConfigTest, AMalformedOrMissingFileGivesTheDefaults) {
  testing::TempDir dir;
  // The text ends after a key, with no value and no closing tags.
  const std::string broken = dir.write("broken.plist", "<plist><dict><key>speed</key>");
  expectDefaults(EmitterConfig::fromFile(broken));
  EXPECT_FALSE(reports.logLines().empty()) << "the reader says what it could not read";

  // Cleared so that the reports from the broken file cannot satisfy the check on the missing one.
  reports.clear();
  expectDefaults(EmitterConfig::fromFile(dir.file("absent.plist")));
  // Passes when either channel has something: a missing file may be reported as a log line or as a
  // message.
  EXPECT_FALSE(reports.logLines().empty() && reports.messages().empty());
}

// Here the property list reader itself rejects the file because of a NUL character inside a key.
// The config must be a full set of defaults, and the log must give the path and the reason.
TEST_F(EmitterConfigTest, AFileTheReaderRefusesGivesTheDefaults) {
  testing::TempDir dir;
  const std::string path =
      dir.write("hostile.plist", testing::hostile_plist::text(testing::hostile_plist::kKeyWithNul));
  expectDefaults(EmitterConfig::fromFile(path));
  EXPECT_TRUE(reports.logged("property list " + path + ": refused, a dictionary key holds U+0000"));
}

}  // namespace
}  // namespace roost
