/*
 * Checks two pieces of the desktop window host without opening a window: the arithmetic that sizes
 * the window for a display, and the translation of SDL key codes into the engine's key events. The
 * size tests feed in a display's usable area and compare both the first window and the least
 * permitted one with tables of expected sizes. The key tests pass a key code with its modifier
 * state and expect either an engine event or none.
 */
#include "WindowHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "support/CaseName.h"

namespace {

using roost::KeyCode;
using roost::KeyEvent;

struct DisplayCase {
  const char* name;
  int usableWidth;
  int usableHeight;
  int width;
  int height;
};

// GoogleTest finds this overload through the argument's namespace, so a failing case is reported
// by its name instead of its raw bytes.
void PrintTo(const DisplayCase& c, std::ostream* out) {
  *out << c.name;
}

class WindowSizeTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(WindowSizeTest, TheFirstWindowFitsTheDisplay) {
  const DisplayCase& c = GetParam();
  const WindowSize size = windowSizeForDisplay(c.usableWidth, c.usableHeight);
  EXPECT_EQ(size.width, c.width);
  EXPECT_EQ(size.height, c.height);
  // The floor of 1 is for the 0 x 0 display, where a 1 x 1 window is still expected.
  EXPECT_LE(size.width, std::max(c.usableWidth, 1));
  EXPECT_LE(size.height, std::max(c.usableHeight, 1));
}

// The design's 800:480 shape is kept and never enlarged. At 640 x 1000 the width binds: 640 * 480
// / 800 = 384. At 1024 x 400 the height binds: 400 * 800 / 480 = 666.67, cut down to 666 so that
// the window still fits.
INSTANTIATE_TEST_SUITE_P(Table, WindowSizeTest,
                         ::testing::Values(DisplayCase{"large", 1920, 1040, 800, 480},
                                           DisplayCase{"exactlyTheDesign", 800, 480, 800, 480},
                                           DisplayCase{"narrow", 640, 1000, 640, 384},
                                           DisplayCase{"short", 1024, 400, 666, 400},
                                           DisplayCase{"small", 320, 240, 320, 192},
                                           DisplayCase{"none", 0, 0, 1, 1}),
                         roost::testing::CaseName());

// The smallest text, 18 design pixels, is 12 pixels high at the least size.
TEST(WindowMinimumSizeTest, KeepsTheSmallestTextLegibleUnlessTheDisplayIsSmaller) {
  // Two thirds of the design is 533.33 x 320, and the width is rounded up to 534. One row less
  // than 534 x 321 leaves a first window only 533 wide, so the minimum must drop to 533 with it.
  const struct {
    const char* name;
    int usableWidth;
    int usableHeight;
    int width;
    int height;
  } cases[] = {
      {"large", 1920, 1040, 534, 320},
      {"justRoomForTheLeast", 534, 321, 534, 320},
      {"slightlySmaller", 534, 320, 533, 320},
      {"small", 320, 240, 320, 192},
      {"none", 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    const WindowSize least = minimumWindowSize(c.usableWidth, c.usableHeight);
    EXPECT_EQ(least.width, c.width) << c.name;
    EXPECT_EQ(least.height, c.height) << c.name;
    const WindowSize first = windowSizeForDisplay(c.usableWidth, c.usableHeight);
    EXPECT_LE(least.width, first.width) << c.name << ": the first window is not too small";
    EXPECT_LE(least.height, first.height) << c.name;
  }
  const WindowSize least = minimumWindowSize(1920, 1040);
  const float scale = std::min(least.width / 800.0f, least.height / 480.0f);
  EXPECT_GE(18 * scale, 12.0f);
}

struct SdlKeyCase {
  const char* name;
  SDL_Keycode code;
  Uint16 modifiers;
  // Empty when the key press must give no engine event.
  std::optional<KeyEvent> key;
};

void PrintTo(const SdlKeyCase& c, std::ostream* out) {
  *out << c.name;
}

class SdlKeyTest : public ::testing::TestWithParam<SdlKeyCase> {};

TEST_P(SdlKeyTest, BecomesTheEnginesKey) {
  const SdlKeyCase& c = GetParam();
  EXPECT_EQ(keyEventForSdlKey(c.code, c.modifiers), c.key);
}

// Shift is kept for Tab but makes no difference to a letter, nor does Caps Lock; Control or Alt
// with a character key yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, SdlKeyTest,
    ::testing::Values(
        SdlKeyCase{"left", SDLK_LEFT, KMOD_NONE, KeyEvent::of(KeyCode::Left)},
        SdlKeyCase{"up", SDLK_UP, KMOD_NONE, KeyEvent::of(KeyCode::Up)},
        SdlKeyCase{"tab", SDLK_TAB, KMOD_NONE, KeyEvent::of(KeyCode::Tab)},
        SdlKeyCase{"shiftTab", SDLK_TAB, KMOD_LSHIFT, KeyEvent::of(KeyCode::Tab, true)},
        SdlKeyCase{"enter", SDLK_RETURN, KMOD_NONE, KeyEvent::of(KeyCode::Enter)},
        SdlKeyCase{"keypadEnter", SDLK_KP_ENTER, KMOD_NUM, KeyEvent::of(KeyCode::Enter)},
        SdlKeyCase{"space", SDLK_SPACE, KMOD_NONE, KeyEvent::of(KeyCode::Space)},
        SdlKeyCase{"backspace", SDLK_BACKSPACE, KMOD_NONE, KeyEvent::of(KeyCode::Backspace)},
        SdlKeyCase{"help", SDLK_F1, KMOD_NONE, KeyEvent::of(KeyCode::Help)},
        SdlKeyCase{"letter", SDLK_p, KMOD_NONE, KeyEvent::typed('p')},
        SdlKeyCase{"shiftedLetter", SDLK_p, KMOD_RSHIFT, KeyEvent::typed('p')},
        SdlKeyCase{"capsLockLetter", SDLK_p, KMOD_CAPS, KeyEvent::typed('p')},
        SdlKeyCase{"digit", SDLK_2, KMOD_NONE, KeyEvent::typed('2')},
        SdlKeyCase{"keypadDigit", SDLK_KP_3, KMOD_NUM, KeyEvent::typed('3')},
        SdlKeyCase{"controlLetter", SDLK_p, KMOD_LCTRL, std::nullopt},
        SdlKeyCase{"altDigit", SDLK_1, KMOD_LALT, std::nullopt},
        SdlKeyCase{"functionKey", SDLK_F5, KMOD_NONE, std::nullopt},
        SdlKeyCase{"shiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt}),
    roost::testing::CaseName());

}  // namespace
