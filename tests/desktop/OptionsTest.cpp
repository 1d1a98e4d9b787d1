/*
 * Checks how the desktop program's command line becomes a DesktopOptions, and with what message a
 * bad one is turned down. The tests hand their arguments to one helper, which adds the program
 * name and calls parseOptions; accepted lines are then checked field by field. Refused lines are a
 * table of cases run through a single parameterized test that compares the whole error text. The
 * help text is searched for the names it has to mention. No window or game is started: parsing
 * works on plain values, and each parse fills a DesktopOptions of its own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Options.h"
#include "support/CaseName.h"

namespace {

// Puts the program name in front, since parseOptions takes its arguments as main does, with the
// first real one at index 1: {"--seed"} goes in as a count of 2. The vector is taken by value, so
// the insertion leaves a case's own list as it was. No null pointer follows the last argument,
// unlike in main's array, so the parser has to stop by the count.
bool parse(std::vector<const char*> arguments, DesktopOptions* options, std::string* error) {
  arguments.insert(arguments.begin(), "perch");
  return parseOptions(static_cast<int>(arguments.size()), arguments.data(), options, error);
}

TEST(DesktopOptionsTest, ReadsEveryOptionIntoItsField) {
  DesktopOptions options;
  std::string error;
  // The values are picked for their shape too: "-12" starts with a single dash and is still a
  // value, while an argument such as "--help" in that place is refused. --online comes twice with
  // different keys, and both entries have to be kept.
  ASSERT_TRUE(parse({"--lang",   "zh",        "--data",   "saves",          "--seed",
                     "-12",      "--frames",  "120",      "--screenshot",   "out.png",
                     "--stats",  "--channel", "store",    "--version-code", "31",
                     "--online", "ad=on",     "--online", "url=a=b",        "--offer-coins",
                     "2.5"},
                    &options, &error))
      << error;
  // The language is an optional, so comparing it with a plain value fails also when the option was
  // read but nothing was stored.
  EXPECT_EQ(options.language, roost::LanguageType::Chinese);
  EXPECT_EQ(options.dataDirectory, "saves");
  EXPECT_EQ(options.seed, -12);
  EXPECT_EQ(options.frames, 120);
  EXPECT_EQ(options.screenshot, "out.png");
  EXPECT_TRUE(options.stats);
  EXPECT_EQ(options.channel, "store");
  EXPECT_EQ(options.versionCode, 31);
  EXPECT_EQ(options.onlineValues.at("ad"), "on");
  // Only the first equals sign parts key from value: "url=a=b" gives the key "url" and the value
  // "a=b", so a value may hold equals signs of its own.
  EXPECT_EQ(options.onlineValues.at("url"), "a=b");
  // An exact comparison is fine here because 2.5 has an exact binary form; a value such as 2.3
  // would depend on how the parser rounds.
  EXPECT_EQ(options.offerCoins, 2.5f);
  EXPECT_FALSE(options.puzzleDemo);
}

TEST(DesktopOptionsTest, ChoosesWhatRunsAndTheModeOfTheRound) {
  // The mode is an optional so that a line without --mode can be told from one that names a mode:
  // the first two cases expect it empty, not set to some default.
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
    // Made anew for each case, or a flag set by one case, such as demo in the second, would still
    // be set in the next.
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
  DesktopOptions puzzle;
  // The puzzle demo refuses many options of the game, such as --frames and --mode; these two have
  // to stay outside that rule.
  ASSERT_TRUE(parse({"--puzzle-demo", "--verbose", "--version"}, &puzzle, &error))
      << "they mean something whatever runs: " << error;
  DesktopOptions plain;
  ASSERT_TRUE(parse({}, &plain, &error));
  EXPECT_FALSE(plain.verbose) << "the diagnostic log is asked for, never shown by default";
  EXPECT_FALSE(plain.version);
}

TEST(DesktopOptionsTest, ScriptedKeysKeepTheirOrderAmongTheOtherInputs) {
  DesktopOptions options;
  std::string error;
  // One --key may name several keys for the same frame, parted by commas, and each becomes an
  // input of its own: three from the first, then the tap, then one from each of the last two, six
  // in all.
  ASSERT_TRUE(parse({"--frames", "90", "--key", "60:right,space,up", "--tap", "61:400,240", "--key",
                     "62:shift+tab", "--key", "63:P"},
                    &options, &error))
      << error;
  using roost::KeyCode;
  using roost::KeyEvent;
  // Fatal on a mismatch, because the checks below index up to 5 and would read past the end of a
  // shorter list.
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
  // The "shift+" prefix doesn't make an input of its own; it arrives as the second argument of the
  // Tab event.
  EXPECT_EQ(options.inputs[4].key, KeyEvent::of(KeyCode::Tab, true));
  // A letter key is stored in lower case, so "P" on the command line equals a typed 'p'.
  EXPECT_EQ(options.inputs[5].key, KeyEvent::typed('p'));
}

TEST(DesktopOptionsTest, HelpNamesTheKeysAndEveryOption) {
  const std::string help = usageText();
  // The search is for bare substrings, case included. The space after "P " and "F1 " narrows the
  // match: "P" alone would be found in any word with a capital P.
  for (const char* text : {"--verbose", "--version", "--key", "--mode", "--autoplay", "--demo",
                           "arrows", "Space, Enter", "Backspace", "Tab", "1, 2, 3", "P ", "Escape",
                           "main menu", "F1 ", "tutorial"}) {
    EXPECT_NE(help.find(text), std::string::npos) << text;
  }
}

TEST(DesktopOptionsTest, ReadsTheScriptedInputsInTheirOrder) {
  DesktopOptions options;
  std::string error;
  // The last tap is due at frame 1, long before the others, and is still expected last: inputs
  // keep the order of the command line and aren't sorted by frame. Its point 0,480 also shows that
  // zero is accepted as a coordinate, where -1 is refused.
  ASSERT_TRUE(parse({"--frames", "300", "--tap", "70:394,240", "--back", "90", "--close", "200",
                     "--tap", "1:0,480", "--autoplay", "--autoplay-moves", "5"},
                    &options, &error))
      << error;
  ASSERT_EQ(options.inputs.size(), 4u);
  // The trace adds the index to a failure, as the four calls share the same lines. Back and Close
  // carry no point, so their x and y are expected to stay 0.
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
  // Zero stands for no run of frames. It can't be asked for by hand, since "--frames 0" is
  // refused.
  EXPECT_EQ(options.frames, 0);
  EXPECT_FALSE(options.language.has_value());
  EXPECT_FALSE(options.seed.has_value());
  EXPECT_EQ(options.moves, 40);
  EXPECT_EQ(options.autoplayMoves, 30);
  EXPECT_TRUE(options.inputs.empty());
}

// One refused command line, without the program name, and the exact message it must give; the name
// labels the case in the test output.
struct Refusal {
  std::string name;
  std::vector<const char*> arguments;
  std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refusal; otherwise a failing case is printed as raw bytes.
void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class RefusedOptionsTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedOptionsTest, SayWhatIsWrong) {
  DesktopOptions options;
  std::string error;
  // Not fatal, so a wrong answer and a wrong message are both reported for the case.
  EXPECT_FALSE(parse(GetParam().arguments, &options, &error));
  EXPECT_EQ(error, GetParam().error);
}

// Some cases break two rules at once and so fix which message wins. "--demo --autoplay-moves 5"
// lacks --autoplay too, yet the demo is named; "--puzzle-demo --tap 1:5,5" lacks --frames too, yet
// the puzzle demo is named. So the clash with a demo has to be checked before the missing
// companion. "--offer-coins -5" is a bad value while "--offer-coins --autoplay" is a missing one:
// two dashes mark an option. Swapping --autoplay and --puzzle-demo gives the same message, so such
// clashes can't depend on the order given.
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
        Refusal{"NegativeCoins", {"--offer-coins", "-5"}, "bad value for --offer-coins: -5"},
        Refusal{"CoinsNoNumber", {"--offer-coins", "nan"}, "bad value for --offer-coins: nan"},
        Refusal{
            "CoinsWithAUnit", {"--offer-coins", "5coins"}, "bad value for --offer-coins: 5coins"},
        Refusal{"TapWithoutAPoint", {"--frames", "9", "--tap", "5:1"}, "bad value for --tap: 5:1"},
        Refusal{"TapBeforeTheFirstFrame",
                {"--frames", "9", "--tap", "0:1,1"},
                "bad value for --tap: 0:1,1"},
        Refusal{"TapLeftOfTheScreen",
                {"--frames", "9", "--tap", "5:-1,1"},
                "bad value for --tap: 5:-1,1"},
        Refusal{
            "TapWithoutAFrame", {"--frames", "9", "--tap", "x:1,1"}, "bad value for --tap: x:1,1"},
        Refusal{
            "BackBeforeTheFirstFrame", {"--frames", "9", "--back", "0"}, "bad value for --back: 0"},
        Refusal{"CloseWithoutAFrame",
                {"--frames", "9", "--close", "soon"},
                "bad value for --close: soon"},
        Refusal{
            "KeyWithoutAFrame", {"--frames", "9", "--key", "left"}, "bad value for --key: left"},
        Refusal{"KeyBeforeTheFirstFrame",
                {"--frames", "9", "--key", "0:left"},
                "bad value for --key: 0:left"},
        Refusal{"KeyWithAnEmptyName",
                {"--frames", "9", "--key", "5:left,,up"},
                "bad value for --key: 5:left,,up"},
        Refusal{"KeyThatIsTheBackKey",
                {"--frames", "9", "--key", "5:escape"},
                "bad value for --key: 5:escape"},
        Refusal{"KeyWithoutKeys", {"--frames", "9", "--key", "5:"}, "bad value for --key: 5:"},
        Refusal{"NoAutoplayMoves",
                {"--autoplay", "--autoplay-moves", "0"},
                "bad value for --autoplay-moves: 0"},
        Refusal{
            "AutoplayInTheDemo", {"--demo", "--autoplay"}, "--autoplay means nothing with --demo"},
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
        Refusal{"RepeatedTapBadTheSecondTime",
                {"--frames", "9", "--tap", "1:5,5", "--tap", "2:5"},
                "bad value for --tap: 2:5"},
        Refusal{"RepeatedKeyBadTheSecondTime",
                {"--frames", "9", "--key", "1:left", "--key", "2:jump"},
                "bad value for --key: 2:jump"},
        Refusal{"RepeatedCoinsBadTheSecondTime",
                {"--offer-coins", "1", "--offer-coins", "-1"},
                "bad value for --offer-coins: -1"},
        // An option where a value belongs is no value.
        Refusal{"OptionForAFolder", {"--data", "--autoplay"}, "--data needs a value"},
        Refusal{"OptionForAPicture",
                {"--frames", "3", "--screenshot", "--stats"},
                "--screenshot needs a value"},
        Refusal{"OptionForASeed", {"--seed", "--help"}, "--seed needs a value"},
        Refusal{"OptionForATap", {"--frames", "9", "--tap", "--back"}, "--tap needs a value"},
        Refusal{"OptionForAKey", {"--frames", "9", "--key", "--verbose"}, "--key needs a value"},
        Refusal{"OptionForCoins", {"--offer-coins", "--autoplay"}, "--offer-coins needs a value"},
        Refusal{"OptionForAutoplayMoves",
                {"--autoplay", "--autoplay-moves", "--frames", "3"},
                "--autoplay-moves needs a value"},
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
                "--mode means nothing with --puzzle-demo"},
        Refusal{"TapInThePuzzleDemo",
                {"--puzzle-demo", "--tap", "1:5,5"},
                "--tap means nothing with --puzzle-demo"},
        Refusal{"KeyInThePuzzleDemo",
                {"--puzzle-demo", "--key", "1:left"},
                "--key means nothing with --puzzle-demo"},
        Refusal{"CoinsInThePuzzleDemo",
                {"--puzzle-demo", "--offer-coins", "3"},
                "--offer-coins means nothing with --puzzle-demo"},
        // The scripted inputs and the screenshot belong to a run of frames.
        Refusal{"TapWithoutFrames", {"--tap", "5:1,1"}, "--tap needs --frames N"},
        Refusal{"BackWithoutFrames", {"--back", "5"}, "--back needs --frames N"},
        Refusal{"CloseWithoutFrames", {"--autoplay", "--close", "5"}, "--close needs --frames N"},
        Refusal{"KeyWithoutFrames", {"--key", "5:left"}, "--key needs --frames N"},
        // The automatic player's moves mean nothing without the player.
        Refusal{"AutoplayMovesWithoutAutoplay",
                {"--autoplay-moves", "5"},
                "--autoplay-moves needs --autoplay"},
        Refusal{"AutoplayMovesInTheDemo",
                {"--demo", "--autoplay-moves", "5"},
                "--autoplay-moves means nothing with --demo"},
        // The drawing demo has no store, so the offers wall never reports.
        Refusal{"CoinsInTheDemo",
                {"--offer-coins", "2", "--demo"},
                "--offer-coins means nothing with --demo"}),
    roost::testing::CaseName());

// The counterpart of the refusals above: --moves is accepted once --puzzle-demo is there, and a
// seed, negative ones included, suits this demo as well as the game.
TEST(DesktopOptionsTest, ThePuzzleDemoTakesItsMovesAndASeed) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--puzzle-demo", "--seed", "-3", "--moves", "7"}, &options, &error)) << error;
  EXPECT_TRUE(options.puzzleDemo);
  EXPECT_EQ(options.seed, -3);
  EXPECT_EQ(options.moves, 7);
}

// Repeating is no error as long as each value is good; a bad second value is refused even after a
// good first one, as the Repeated cases show.
TEST(DesktopOptionsTest, ARepeatedOptionTakesItsLastGoodValue) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--mode", "classic", "--mode", "leisure"}, &options, &error)) << error;
  EXPECT_EQ(options.mode, GAME_MODE_LEISURE);
}

// The drawing demo is less strict than the puzzle demo: frames, scripted inputs, a screenshot and
// even --mode go with it, and only options such as --autoplay and --offer-coins are turned down.
TEST(DesktopOptionsTest, TheDrawingDemoTakesARunOfFramesWithItsInputs) {
  DesktopOptions options;
  std::string error;
  ASSERT_TRUE(parse({"--demo", "--frames", "4", "--tap", "2:10,10", "--back", "3", "--screenshot",
                     "demo.png", "--mode", "insane"},
                    &options, &error))
      << error;
  EXPECT_TRUE(options.demo);
  // The tap and the back key; the screenshot is a setting of the run and adds no input.
  EXPECT_EQ(options.inputs.size(), 2u);
}

}  // namespace
