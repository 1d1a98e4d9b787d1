/*
 * Checks how key presses are passed to registered delegates and how key names are read and
 * written. Recorders append to one shared list, so a single comparison shows both who heard a key
 * and in what order. Several tests let a recorder change the registrations while a key is being
 * dispatched, which is where the order rules matter most. The table at the end reads key texts
 * into events and names them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using Calls = std::vector<std::string>;

class KeyRecorder : public KeypadDelegate {
 public:
  KeyRecorder(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
  // Optional; runs inside the delegate call, so it can change the dispatcher in the middle of a
  // dispatch.
  std::function<void()> reaction;

  void keyBackClicked() override { record("back"); }
  void keyMenuClicked() override { record("menu"); }
  // The temporary string lives until the whole statement ends, so the pointer stays valid
  // throughout record().
  void keyPressed(const KeyEvent& key) override { record(nameOfKeyEvent(key).c_str()); }

 private:
  void record(const char* key) {
    // Noted before the reaction runs, so the key is on the list even when the reaction removes
    // this delegate.
    calls_.push_back(name_ + " " + key);
    if (reaction) reaction();
  }
  std::string name_;
  Calls& calls_;
};

class KeypadDispatcherTest : public testing::EngineTest {
 protected:
  KeypadDispatcher dispatcher;
  // Declared before the recorders, which keep a reference to it.
  Calls calls;
  KeyRecorder a{"A", calls};
  KeyRecorder b{"B", calls};
  KeyRecorder c{"C", calls};
};

TEST_F(KeypadDispatcherTest, KeysReachEveryDelegateInRegistrationOrder) {
  dispatcher.addDelegate(&b);
  dispatcher.addDelegate(&a);
  dispatcher.addDelegate(&c);
  dispatcher.dispatchBackKey();
  dispatcher.dispatchMenuKey();
  EXPECT_EQ(calls, (Calls{"B back", "A back", "C back", "B menu", "A menu", "C menu"}));
}

TEST_F(KeypadDispatcherTest, KeyboardKeysTakeTheBackKeysWay) {
  dispatcher.addDelegate(&b);
  dispatcher.addDelegate(&a);
  // A hears the first key and removes itself during it, so the second key reaches B alone.
  a.reaction = [&] { dispatcher.removeDelegate(&a); };
  dispatcher.dispatchKey(KeyEvent::of(KeyCode::Left));
  dispatcher.dispatchKey(KeyEvent::typed('p'));
  EXPECT_EQ(calls, (Calls{"B left", "A left", "B p"}));
}

TEST_F(KeypadDispatcherTest, RefusesNullAndDuplicateDelegates) {
  EXPECT_TRUE(dispatcher.addDelegate(&a));
  EXPECT_FALSE(dispatcher.addDelegate(&a));
  EXPECT_FALSE(dispatcher.addDelegate(nullptr));
  EXPECT_EQ(dispatcher.delegateCount(), 1u);
  dispatcher.dispatchBackKey();
  EXPECT_EQ(calls, (Calls{"A back"}));
}

TEST_F(KeypadDispatcherTest, DelegateRemovingItselfAndAnotherStopsBoth) {
  dispatcher.addDelegate(&a);
  dispatcher.addDelegate(&b);
  dispatcher.addDelegate(&c);
  // A runs first and removes B before its turn. B must not hear even the current key, while C,
  // after the gap, hears both.
  a.reaction = [&] {
    dispatcher.removeDelegate(&a);
    dispatcher.removeDelegate(&b);
  };
  dispatcher.dispatchBackKey();
  dispatcher.dispatchBackKey();
  EXPECT_EQ(calls, (Calls{"A back", "C back", "C back"}));
  EXPECT_FALSE(dispatcher.containsDelegate(&b));
}

TEST_F(KeypadDispatcherTest, DelegateAddedDuringDispatchHearsTheNextKey) {
  dispatcher.addDelegate(&a);
  // The first key reaches A alone, although B is registered by the time it ends. On the second key
  // the repeated request to add B is refused as a duplicate, so B hears it once.
  a.reaction = [&] { dispatcher.addDelegate(&b); };
  dispatcher.dispatchBackKey();
  dispatcher.dispatchBackKey();
  EXPECT_EQ(calls, (Calls{"A back", "A back", "B back"}));
}

TEST_F(KeypadDispatcherTest, RemovingEveryDelegateDuringDispatchEndsIt) {
  dispatcher.addDelegate(&a);
  dispatcher.addDelegate(&b);
  a.reaction = [&] { dispatcher.removeAllDelegates(); };
  dispatcher.dispatchMenuKey();
  EXPECT_EQ(calls, (Calls{"A menu"}));
  EXPECT_EQ(dispatcher.delegateCount(), 0u);
}

TEST_F(KeypadDispatcherTest, CurrentDispatcherIsOneInstance) {
  EXPECT_EQ(&KeypadDispatcher::current(), &KeypadDispatcher::current());
}

struct KeyNameCase {
  const char* name;
  const char* text;
  // Empty when the text names no key.
  std::optional<KeyEvent> key;
};

void PrintTo(const KeyNameCase& c, std::ostream* out) {
  *out << c.name;
}

class KeyNameTest : public ::testing::TestWithParam<KeyNameCase> {};

TEST_P(KeyNameTest, ReadsTheKeyAndNamesItBack) {
  const KeyNameCase& c = GetParam();
  const std::optional<KeyEvent> key = keyEventNamed(c.text);
  EXPECT_EQ(key, c.key);
  if (!key || c.key->code != key->code) return;
  // The round trip compares keys and not texts, since several texts can mean one key: "P" and "p"
  // both read as the typed letter p.
  EXPECT_EQ(keyEventNamed(nameOfKeyEvent(*key)), key);
}

// The space key is read from its name, "space", and not from a blank, and "shift+" needs a key
// after it.
INSTANTIATE_TEST_SUITE_P(
    Table, KeyNameTest,
    ::testing::Values(KeyNameCase{"arrow", "left", KeyEvent::of(KeyCode::Left)},
                      KeyNameCase{"down", "down", KeyEvent::of(KeyCode::Down)},
                      KeyNameCase{"tab", "tab", KeyEvent::of(KeyCode::Tab)},
                      KeyNameCase{"shiftTab", "shift+tab", KeyEvent::of(KeyCode::Tab, true)},
                      KeyNameCase{"enter", "enter", KeyEvent::of(KeyCode::Enter)},
                      KeyNameCase{"space", "space", KeyEvent::of(KeyCode::Space)},
                      KeyNameCase{"backspace", "backspace", KeyEvent::of(KeyCode::Backspace)},
                      KeyNameCase{"help", "f1", KeyEvent::of(KeyCode::Help)},
                      KeyNameCase{"letter", "p", KeyEvent::typed('p')},
                      KeyNameCase{"capitalLetter", "P", KeyEvent::typed('p')},
                      KeyNameCase{"digit", "1", KeyEvent::typed('1')},
                      KeyNameCase{"unknownName", "escape", std::nullopt},
                      KeyNameCase{"empty", "", std::nullopt},
                      KeyNameCase{"blank", " ", std::nullopt},
                      KeyNameCase{"shiftAlone", "shift+", std::nullopt}),
    testing::CaseName());

}  // namespace
}  // namespace roost
