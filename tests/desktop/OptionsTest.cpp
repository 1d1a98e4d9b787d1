#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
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
  ASSERT_TRUE(parse({"--lang",   "zh",        "--data",   "saves",          "--seed",
                     "-12",      "--frames",  "120",      "--screenshot",   "out.png",
                     "--stats",  "--channel", "store",    "--version-code", "31",
                     "--online", "ad=on",     "--online", "url=a=b",        "--offer-coins",
                     "2.5"},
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
  EXPECT_EQ(options.offerCoins, 2.5f);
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

TEST(DesktopOptionsTest, ReadsTheQuietAndTheInformingSwitches) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--verbose", "--version"}, &options, &error)) << error;
  EXPECT_TRUE(options.verbose);
  EXPECT_TRUE(options.version);
  DesktopOptions plain;
  ASSERT_TRUE(parse({}, &plain, &error));
  EXPECT_FALSE(plain.verbose) << "the diagnostic log is asked for, never shown by default";
  EXPECT_FALSE(plain.version);
}

TEST(DesktopOptionsTest, ScriptedKeysKeepTheirOrderAmongTheOtherInputs) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "90", "--key", "60:right,space,up", "--tap", "61:400,240", "--key",
                     "62:shift+tab", "--key", "63:P"},
                    &options, &error))
      << error;
  using roost::KeyCode;
  using roost::KeyEvent;
  ASSERT_EQ(options.inputs.size(), 6u);
  const std::vector<std::pair<int, KeyEvent>> keys = {{60, KeyEvent::of(KeyCode::Right)},
                                                      {60, KeyEvent::of(KeyCode::Space)},
                                                      {60, KeyEvent::of(KeyCode::Up)}};
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(options.inputs[i].kind, ScriptedInput::Kind::Key);
    EXPECT_EQ(options.inputs[i].frame, keys[i].first);
    EXPECT_EQ(options.inputs[i].key, keys[i].second);
  }
  EXPECT_EQ(options.inputs[3].kind, ScriptedInput::Kind::Tap);
  EXPECT_EQ(options.inputs[4].key, KeyEvent::of(KeyCode::Tab, true));
  EXPECT_EQ(options.inputs[5].key, KeyEvent::typed('p'));
}

TEST(DesktopOptionsTest, HelpNamesTheKeysAndEveryOption) {
  const std::string help = usageText();
  for (const char* text :
       {"--verbose", "--version", "--key", "--mode", "--autoplay", "--demo", "arrows",
        "Space, Enter", "Backspace", "Tab", "1, 2, 3", "P ", "Escape", "main menu"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(DesktopOptionsTest, ReadsTheScriptedInputsInTheirOrder) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--frames", "300", "--tap", "70:394,240", "--back", "90", "--close", "200",
                     "--tap", "1:0,480", "--autoplay", "--autoplay-moves", "5"},
                    &options, &error))
      << error;
  ASSERT_EQ(options.inputs.size(), 4u);
  const auto expect = [&](size_t i, ScriptedInput::Kind kind, int frame, float x, float y) {
    SCOPED_TRACE(i);
    EXPECT_EQ(options.inputs[i].kind, kind);
    EXPECT_EQ(options.inputs[i].frame, frame);
    EXPECT_EQ(options.inputs[i].x, x);
    EXPECT_EQ(options.inputs[i].y, y);
  };
  expect(0, ScriptedInput::Kind::Tap, 70, 394, 240);
  expect(1, ScriptedInput::Kind::Back, 90, 0, 0);
  expect(2, ScriptedInput::Kind::Close, 200, 0, 0);
  expect(3, ScriptedInput::Kind::Tap, 1, 0, 480);
  EXPECT_EQ(options.autoplayMoves, 5);
}

TEST(DesktopOptionsTest, NothingGivenMeansAWindowWithDefaults) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({}, &options, &error));
  EXPECT_EQ(options.frames, 0);
  EXPECT_FALSE(options.language.has_value());
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_EQ(options.moves, 40);
  EXPECT_EQ(options.autoplayMoves, 30);
  EXPECT_TRUE(options.inputs.empty());
}

struct Refusal {
  std::vector<const char*> arguments;
  std::string error;
};

TEST(DesktopOptionsTest, RefusesWhatItCannotUse) {
  const Refusal cases[] = {
      {{"--window"}, "unknown option --window"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "12x"}, "bad value for --seed: 12x"},
      {{"--lang", "fr"}, "bad value for --lang: fr"},
      {{"--frames", "0"}, "bad value for --frames: 0"},
      {{"--online", "=value"}, "bad value for --online: =value"},
      {{"--online", "novalue"}, "bad value for --online: novalue"},
      {{"--version-code", "-1"}, "bad value for --version-code: -1"},
      {{"--offer-coins", "-5"}, "bad value for --offer-coins: -5"},
      {{"--offer-coins", "nan"}, "bad value for --offer-coins: nan"},
      {{"--offer-coins", "5coins"}, "bad value for --offer-coins: 5coins"},
      {{"--screenshot", "out.png"}, "--screenshot needs --frames N"},
      {{"--mode", "fast"}, "bad value for --mode: fast"},
      {{"--mode"}, "--mode needs a value"},
      {{"--demo", "--autoplay"}, "--autoplay plays rounds, not the demo"},
      {{"--key", "5:left"}, "--tap, --back, --key and --close need --frames N"},
      {{"--frames", "9", "--key", "left"}, "bad value for --key: left"},
      {{"--frames", "9", "--key", "0:left"}, "bad value for --key: 0:left"},
      {{"--frames", "9", "--key", "5:left,,up"}, "bad value for --key: 5:left,,up"},
      {{"--frames", "9", "--key", "5:escape"}, "bad value for --key: 5:escape"},
      {{"--frames", "9", "--key", "5:"}, "bad value for --key: 5:"},
      {{"--tap", "5:1,1"}, "--tap, --back, --key and --close need --frames N"},
      {{"--frames", "9", "--tap", "5:1"}, "bad value for --tap: 5:1"},
      {{"--frames", "9", "--tap", "0:1,1"}, "bad value for --tap: 0:1,1"},
      {{"--frames", "9", "--tap", "5:-1,1"}, "bad value for --tap: 5:-1,1"},
      {{"--frames", "9", "--tap", "x:1,1"}, "bad value for --tap: x:1,1"},
      {{"--frames", "9", "--back", "0"}, "bad value for --back: 0"},
      {{"--frames", "9", "--close", "soon"}, "bad value for --close: soon"},
      {{"--autoplay-moves", "0"}, "bad value for --autoplay-moves: 0"},
  };
  for (const Refusal& c : cases) {
    DesktopOptions options;
    std::string error;
    EXPECT_FALSE(parse(c.arguments, &options, &error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
