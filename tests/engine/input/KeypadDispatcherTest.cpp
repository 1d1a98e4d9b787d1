#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using Calls = std::vector<std::string>;

class KeyRecorder : public KeypadDelegate {
 public:
  KeyRecorder(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
  std::function<void()> reaction;

  void keyBackClicked() override { record("back"); }
  void keyMenuClicked() override { record("menu"); }

 private:
  void record(const char* key) {
    calls_.push_back(name_ + " " + key);
    if (reaction) reaction();
  }
  std::string name_;
  Calls& calls_;
};

class KeypadDispatcherTest : public testing::EngineTest {
 protected:
  KeypadDispatcher dispatcher;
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

}  // namespace
}  // namespace roost
