/*
 * Checks who hears a posted notification, in which order, and what happens when observers come or
 * go while one is being delivered. The fixture's observe() registers a callback that adds a line
 * to `calls` and may then run a reaction; tests post by name and compare the whole list. The
 * center tells observers apart by target and name, while the labels exist only inside the
 * callbacks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/events/NotificationCenter.h"
#include "support/EngineFixture.h"

namespace roost {
namespace {

using Calls = std::vector<std::string>;

class NotificationCenterTest : public testing::EngineTest {
 protected:
  // An observer that records "<label> <object's text or null>".
  bool observe(Object* target, const std::string& label, const std::string& name,
               Object* sender = nullptr, std::function<void()> reaction = nullptr) {
    // Passes on the center's answer, so that a test can see a refusal. The label and the reaction
    // are captured by value because the callback lives on after this call, while `this` ties it to
    // the life of the fixture.
    return center.addObserver(
        target, name,
        [this, label, reaction](Object* object) {
          auto* text = dynamic_cast<String*>(object);
          calls.push_back(label + " " + (text ? text->getString() : "null"));
          // Runs after the line is recorded, so an observer that removes itself in its reaction
          // still shows up in `calls`.
          if (reaction) reaction();
        },
        sender);
  }

  NotificationCenter center;
  Calls calls;
  // These strings serve as targets, as senders and as posted objects. They come from create(), so
  // the tests do not release them.
  String* first = String::create("first");
  String* second = String::create("second");
  String* third = String::create("third");
};

struct SenderCase {
  const char* title;
  bool filtered;  // the observer listens to `first` only
  int posted;     // 0: null, 1: first, 2: second
  bool expectHeard;
};

void PrintTo(const SenderCase& c, std::ostream* out) {
  *out << c.title;
}

class SenderFilterTest : public NotificationCenterTest,
                         public ::testing::WithParamInterface<SenderCase> {};

TEST_P(SenderFilterTest, FilterMustMatchThePostedObject) {
  const SenderCase& c = GetParam();
  // The target is `third`, which is not posted in this test, so only the sender filter can decide
  // the outcome.
  observe(third, "T", "ping", c.filtered ? first : nullptr);
  Object* posted[] = {nullptr, first, second};
  center.postNotification("ping", posted[c.posted]);
  // Posts the same object under a name that nobody observes. It must add nothing, so a case that
  // is heard gives exactly 1 call and not 2.
  center.postNotification("pong", posted[c.posted]);
  EXPECT_EQ(calls.size(), c.expectHeard ? 1u : 0u);
}

// Without a filter an observer hears null and other senders alike. With one it hears that object
// only: a null post does not count as a match for everyone.
INSTANTIATE_TEST_SUITE_P(Cases, SenderFilterTest,
                         ::testing::Values(SenderCase{"UnfilteredHearsNull", false, 0, true},
                                           SenderCase{"UnfilteredHearsAnySender", false, 2, true},
                                           SenderCase{"FilteredHearsItsSender", true, 1, true},
                                           SenderCase{"FilteredIgnoresOtherSenders", true, 2,
                                                      false},
                                           SenderCase{"FilteredIgnoresNull", true, 0, false}),
                         [](const auto& tested) { return std::string(tested.param.title); });

TEST_F(NotificationCenterTest, ObserversHearInTheOrderTheyWereAdded) {
  observe(second, "B", "ping");
  observe(first, "A", "ping");
  observe(first, "A2", "other");
  center.postNotification("ping", third);
  // The order is that of adding, not that in which the targets were made. A2 is missing because it
  // listens to another name.
  EXPECT_EQ(calls, (Calls{"B third", "A third"}));
}

TEST_F(NotificationCenterTest, RefusesBadAndDuplicateObservers) {
  EXPECT_TRUE(observe(first, "A", "ping"));
  // The pair of target and name is taken already, and a new label does not make it a different
  // observer.
  EXPECT_FALSE(observe(first, "again", "ping"));
  EXPECT_TRUE(observe(first, "A", "pong"));
  EXPECT_FALSE(observe(nullptr, "none", "ping"));
  EXPECT_FALSE(observe(first, "unnamed", ""));
  EXPECT_FALSE(center.addObserver(second, "ping", nullptr));
  // Left are `first` under ping and `first` under pong; the four refused calls added nothing.
  EXPECT_EQ(center.observerCount(), 2u);
  EXPECT_TRUE(reports.logged("NotificationCenter::addObserver ping: already observing"));
  center.postNotification("ping");
  EXPECT_EQ(calls, (Calls{"A null"}));
}

TEST_F(NotificationCenterTest, RemovalByNameAndByTarget) {
  observe(first, "A", "ping");
  observe(first, "A", "pong");
  observe(second, "B", "ping");
  center.removeObserver(first, "ping");
  // Removing a pair that was not registered is allowed and changes nothing.
  center.removeObserver(first, "unknown");
  EXPECT_FALSE(center.isObserving(first, "ping"));
  EXPECT_TRUE(center.isObserving(first, "pong"));
  EXPECT_EQ(center.removeAllObservers(second), 1u);
  EXPECT_EQ(center.removeAllObservers(second), 0u);
  EXPECT_EQ(center.observerCount(), 1u);
  center.postNotification("ping");
  center.postNotification("pong");
  // Only the post of pong is heard, since both observers of ping are gone by now.
  EXPECT_EQ(calls, (Calls{"A null"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfAndAnotherDuringPost) {
  observe(first, "A", "ping", nullptr, [&] {
    center.removeObserver(first, "ping");
    center.removeObserver(second, "ping");
  });
  observe(second, "B", "ping");
  observe(third, "C", "ping");
  center.postNotification("ping");
  center.postNotification("ping");
  // In the first post A removes itself and B. B has not had its turn yet and must be skipped,
  // while C must still be reached although the list changed. The second post finds only C.
  EXPECT_EQ(calls, (Calls{"A null", "C null", "C null"}));
}

TEST_F(NotificationCenterTest, RemovingAllOfATargetDuringPost) {
  // Takes `second` out under both of its names in the middle of a post, so it misses the rest of
  // ping and also the later ping2.
  observe(first, "A", "ping", nullptr, [&] { center.removeAllObservers(second); });
  observe(second, "B", "ping");
  observe(second, "B2", "ping2");
  center.postNotification("ping");
  center.postNotification("ping2");
  EXPECT_EQ(calls, (Calls{"A null"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringPostHearsTheNextOne) {
  observe(first, "A", "ping", nullptr, [&] { observe(second, "B", "ping"); });
  center.postNotification("ping");
  center.postNotification("ping");
  // B is added while the first post is under way and has to wait for the second. There A tries to
  // add B once more and is refused as a duplicate, so B appears only once.
  EXPECT_EQ(calls, (Calls{"A null", "A null", "B null"}));
}

TEST_F(NotificationCenterTest, PostedObjectOutlivesAnObserverThatReleasesIt) {
  String* posted = nullptr;
  {
    AutoreleasePool pool;  // drained here, so the observer's release is the last one
    posted = String::create("posted");
    // The count is 2 here, and the end of the block takes away the pool's share, leaving the test
    // with the only reference.
    posted->retain();
  }
  // Gives up that last reference in the middle of the post. B still reads the text afterwards, so
  // the center has to hold a reference of its own until the delivery is over.
  observe(first, "A", "ping", nullptr, [&] { posted->release(); });
  observe(second, "B", "ping");
  center.postNotification("ping", posted);
  EXPECT_EQ(calls, (Calls{"A posted", "B posted"}));
}

TEST_F(NotificationCenterTest, CurrentCenterIsOneInstance) {
  EXPECT_EQ(&NotificationCenter::current(), &NotificationCenter::current());
}

}  // namespace
}  // namespace roost
