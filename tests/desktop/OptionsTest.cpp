#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Options.h"

namespace {

bool parse(std::vector<const char*> arguments, DesktopOptions* options, std::string* error) {
  arguments.insert(arguments.begin(), "perch");
  return parseOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(DesktopOptionsTest, ReadsEveryOptionIntoItsField) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--lang", "zh", "--data", "saves", "--seed", "-12", "--frames", "120",
                     "--screenshot", "out.png", "--stats", "--channel", "store", "--version-code",
                     "31", "--online", "ad=on", "--online", "url=a=b"},
                    &options, &error))
      << error;
  EXPECT_EQ(options.language, roost::LanguageType::Chinese);
  EXPECT_EQ(options.dataDirectory, "saves");
  EXPECT_EQ(options.seed, -12);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_TRUE(options.stats);
  EXPECT_EQ(options.channel, "store");
  EXPECT_EQ(options.versionCode, 31);
  EXPECT_EQ(options.onlineValues.at("ad"), "on");
  EXPECT_EQ(options.onlineValues.at("url"), "a=b");
  EXPECT_FALSE(options.puzzleDemo);
}

TEST(DesktopOptionsTest, ChoosesWhatRunsAndTheModeOfTheRound) {
  struct Case {
    std::vector<const char*> arguments;
    bool demo;
    bool autoplay;
    std::optional<GameMode> mode;
  };
  const Case cases[] = {
      {{}, false, false, std::nullopt},
      {{"--demo"}, true, false, std::nullopt},
      {{"--autoplay", "--mode", "leisure"}, false, true, GAME_MODE_LEISURE},
      {{"--mode", "insane"}, false, false, GAME_MODE_INSANE},
      {{"--mode", "classic"}, false, false, GAME_MODE_CLASSIC},
  };
  for (const Case& c : cases) {
    DesktopOptions options;
    std::string error;
    ASSERT_TRUE(parse(c.arguments, &options, &error)) << error;
    EXPECT_EQ(options.demo, c.demo);
    EXPECT_EQ(options.autoplay, c.autoplay);
    EXPECT_EQ(options.mode, c.mode);
  }
}

TEST(DesktopOptionsTest, NothingGivenMeansAWindowWithDefaults) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({}, &options, &error));
  EXPECT_EQ(options.frames, 0);
  EXPECT_FALSE(options.language.has_value());
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_EQ(options.moves, 40);
}

struct Refusal {
  std::string name;
  std::vector<const char*> arguments;
  std::string error;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class RefusedOptionsTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedOptionsTest, SayWhatIsWrong) {
  DesktopOptions options;
  std::string error;
  EXPECT_FALSE(parse(GetParam().arguments, &options, &error));
  EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, RefusedOptionsTest,
    ::testing::Values(
        Refusal{"Unknown", {"--window"}, "unknown option --window"},
        Refusal{"MissingValue", {"--seed"}, "--seed needs a value"},
        Refusal{"MalformedSeed", {"--seed", "12x"}, "bad value for --seed: 12x"},
        Refusal{"UnknownLanguage", {"--lang", "fr"}, "bad value for --lang: fr"},
        Refusal{"NoFrames", {"--frames", "0"}, "bad value for --frames: 0"},
        Refusal{"OnlineWithoutKey", {"--online", "=value"}, "bad value for --online: =value"},
        Refusal{"OnlineWithoutValue", {"--online", "novalue"}, "bad value for --online: novalue"},
        Refusal{"NegativeVersion", {"--version-code", "-1"}, "bad value for --version-code: -1"},
        Refusal{"ScreenshotWithoutFrames",
                {"--screenshot", "out.png"},
                "--screenshot needs --frames N"},
        Refusal{"UnknownMode", {"--mode", "fast"}, "bad value for --mode: fast"},
        Refusal{"ModeWithoutValue", {"--mode"}, "--mode needs a value"},
        Refusal{
            "AutoplayInTheDemo", {"--demo", "--autoplay"}, "--autoplay plays rounds, not the demo"},
        // Each time an option is given, its value is checked.
        Refusal{"RepeatedModeBadTheSecondTime",
                {"--mode", "classic", "--mode", "bogus"},
                "bad value for --mode: bogus"},
        Refusal{"RepeatedLanguageBadTheSecondTime",
                {"--lang", "en", "--lang", "de"},
                "bad value for --lang: de"},
        Refusal{"RepeatedFramesBadTheSecondTime",
                {"--frames", "2", "--frames", "x"},
                "bad value for --frames: x"},
        // An option where a value belongs is no value.
        Refusal{"OptionForAFolder", {"--data", "--autoplay"}, "--data needs a value"},
        Refusal{"OptionForAPicture",
                {"--frames", "3", "--screenshot", "--stats"},
                "--screenshot needs a value"},
        Refusal{"OptionForASeed", {"--seed", "--help"}, "--seed needs a value"},
        // Options that mean something only with, or only without, another.
        Refusal{"MovesWithoutThePuzzleDemo",
                {"--moves", "5"},
                "--moves means nothing without --puzzle-demo"},
        Refusal{"AutoplayInThePuzzleDemo",
                {"--puzzle-demo", "--autoplay"},
                "--autoplay means nothing with --puzzle-demo"},
        Refusal{"AutoplayBeforeThePuzzleDemo",
                {"--autoplay", "--puzzle-demo"},
                "--autoplay means nothing with --puzzle-demo"},
        Refusal{"FramesInThePuzzleDemo",
                {"--puzzle-demo", "--frames", "3"},
                "--frames means nothing with --puzzle-demo"},
        Refusal{"ModeInThePuzzleDemo",
                {"--mode", "insane", "--puzzle-demo"},
                "--mode means nothing with --puzzle-demo"}),
    [](const ::testing::TestParamInfo<Refusal>& test) { return test.param.name; });

TEST(DesktopOptionsTest, ThePuzzleDemoTakesItsMovesAndASeed) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--puzzle-demo", "--seed", "-3", "--moves", "7"}, &options, &error)) << error;
  EXPECT_TRUE(options.puzzleDemo);
  EXPECT_EQ(options.seed, -3);
  EXPECT_EQ(options.moves, 7);
}

TEST(DesktopOptionsTest, ARepeatedOptionTakesItsLastGoodValue) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--mode", "classic", "--mode", "leisure"}, &options, &error)) << error;
  EXPECT_EQ(options.mode, GAME_MODE_LEISURE);
}

}  // namespace
