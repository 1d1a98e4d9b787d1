/*
 * Drives a paged scroll layer with simulated fingers on a headless host and checks where it comes
 * to rest, which page it counts as current and what its delegate hears. The fixture puts a
 * three-page layer into a running scene, and its drag helpers move a finger in small steps. Time
 * then has to run past a page move before the resting position can be read. The recorder's list is
 * cleared between cases so that the events of one action can be compared whole. A button on the
 * first page shows which of the two, layer or button, has the touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ScrollLayer.h"
#include "ScrollLayerDelegate.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/host/HeadlessHost.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "support/EngineFixture.h"

namespace {

using roost::Vec2;

// Page pitch 420, as on the store screen: 800 - 380.
constexpr int kStoreOffset = 380;
constexpr float kPitch = 420;
// Past a page move.
constexpr float kSettle = 0.5f;
const Vec2 kButtonAt(400, 240);

// Keeps the calls as strings in the order they came, so that one comparison catches a missing,
// repeated or misplaced event.
struct Recorder : ScrollLayerDelegate {
  void scrollLayerScrollingStarted(ScrollLayer* /*layer*/) override { events.push_back("started"); }
  void scrollLayerScrolledToPageNumber(ScrollLayer* /*layer*/, int page) override {
    events.push_back("page " + std::to_string(page));
  }
  std::vector<std::string> events;
};

// Three pages in a running scene; the first holds a button at kButtonAt.
class ScrollLayerTest : public roost::testing::EngineTest {
 protected:
  void SetUp() override {
    scene = roost::Scene::create();
    roost::Director::current()->runWithScene(scene);
    // The frame lets the scene start running before a layer is added to it.
    host.advanceFrames(1);
  }
  void TearDown() override {
    // The purge drops the running scene and its layers while the recorder, a member of the
    // fixture, still exists; the layers were given its address as their delegate.
    roost::Director::current()->purge();
    EngineTest::TearDown();
    // Checked after the base class has torn down, so a page move or timer that outlives its layer
    // fails the test that left it behind.
    EXPECT_EQ(roost::ActionManager::current().targetCount(), 0u);
    EXPECT_EQ(roost::Scheduler::current().targetCount(), 0u);
  }

  // Each call adds another layer to the same scene and points `button` at the new one's button. A
  // test that makes several has to remove the old layer first, or both would be there for the
  // touches.
  ScrollLayer* makeLayer(int widthOffset = kStoreOffset) {
    roost::Array* pages = roost::Array::create();
    for (int i = 0; i < 3; ++i) pages->addObject(roost::Layer::create());
    button = roost::MenuItem::create([this](roost::MenuItem*) { ++presses; });
    button->setContentSize({100, 60});
    button->setPosition(kButtonAt);
    roost::Menu* menu = roost::Menu::create({button});
    menu->setPosition(0, 0);
    roost::objectAt<roost::Layer>(pages, 0)->addChild(menu);
    ScrollLayer* layer = ScrollLayer::create(pages, widthOffset);
    layer->setDelegate(&recorder);
    scene->addChild(layer);
    return layer;
  }

  // A finger from `from` by `travel`: 10 points a step, lifted at the end
  // unless `lift` is false.
  void drag(Vec2 from, float travel, bool lift = true, int finger = 1) {
    host.touchDown(finger, from);
    // Rounded up, so that no step is longer than 10 points: a travel of -45 takes 5 steps of 9. A
    // travel of 0 gives no steps at all, so the loop with its division is skipped and the finger
    // lifts where it landed.
    const int steps = static_cast<int>(std::ceil(std::fabs(travel) / 10));
    Vec2 at = from;
    for (int i = 1; i <= steps; ++i) {
      at = {from.x + travel * static_cast<float>(i) / static_cast<float>(steps), from.y};
      host.touchMove(finger, at);
    }
    if (lift) host.touchUp(finger, at);
  }
  // The same, measured from the point where the swipe was recognised (30
  // points from the landing), as the page turn measures it.
  void swipe(float travelAfterRecognition) {
    // A swipe(-100) drags the finger 130 points to the left in 13 steps of 10. The third step
    // reaches the 30 points that make it a swipe, and the other ten move the page by 100.
    const float sign = travelAfterRecognition < 0 ? -1.0f : 1.0f;
    drag({400, 300}, sign * 30 + travelAfterRecognition);
  }

  roost::HeadlessHost host;
  roost::Scene* scene = nullptr;
  roost::MenuItem* button = nullptr;
  int presses = 0;
  Recorder recorder;
};

TEST_F(ScrollLayerTest, ASwipeTurnsThePageFromOneHundredPointsAndNeverBeyondTheEnds) {
  // On the store's pitch of 420 points the travel alone decides; on a pitch of
  // 100 the middle between pages is passed before the travel turns a page.
  constexpr int kNarrow = 700;
  // On the pitch of 420, -100 ends far short of the middle at -210 and still turns the page. On
  // the pitch of 100, -60 is past the middle at -50 and yet goes back, -150 lies exactly between
  // pages 1 and 2 and gives 1, and -160 gives 2, so one swipe can cross two pages.
  const struct {
    int widthOffset;
    int from;
    float travel;
    int page;
  } cases[] = {{kStoreOffset, 0, -99, 0}, {kStoreOffset, 0, -100, 1}, {kStoreOffset, 1, -99, 1},
               {kStoreOffset, 1, 99, 1},  {kStoreOffset, 1, 100, 0},  {kStoreOffset, 1, -100, 2},
               {kStoreOffset, 0, 150, 0}, {kStoreOffset, 2, -150, 2}, {kStoreOffset, 0, -300, 1},
               {kStoreOffset, 2, 300, 1}, {kNarrow, 0, -60, 0},       {kNarrow, 0, -100, 1},
               {kNarrow, 0, -150, 1},     {kNarrow, 0, -160, 2},      {kNarrow, 1, 100, 0},
               {kNarrow, 2, 60, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "offset " << c.widthOffset << " from " << c.from << " by " << c.travel);
    ScrollLayer* layer = makeLayer(c.widthOffset);
    layer->selectPage(c.from);
    swipe(c.travel);
    host.advanceTime(kSettle);
    EXPECT_EQ(layer->getCurrentScreen(), c.page);
    EXPECT_EQ(layer->getPosition(), layer->getPositionForPageWithNumber(c.page));
    // The next case makes its own layer with another pitch, so this one must be gone before the
    // next finger lands.
    layer->removeFromParentAndCleanup(true);
  }
}

TEST_F(ScrollLayerTest, APositionGoesToTheNearestPageAndAnExactHalfRoundsDown) {
  // Page n lies at -420 n, so the middles are at -210 and -630. A position right of page 0 or left
  // of the last page is held to that end, as 300 and -5000 show, and -419.9 gives page 1 because
  // the nearest page counts, not the last one fully passed.
  const struct {
    float x;
    int page;
  } cases[] = {{0, 0},    {-209, 0}, {-210, 0}, {-211, 1},  {-630, 1},
               {-631, 2}, {300, 0},  {-840, 2}, {-5000, 2}, {-419.9f, 1}};
  ScrollLayer* layer = makeLayer();
  for (const auto& c : cases) {
    EXPECT_EQ(layer->getPageNumberForPosition({c.x, 0}), c.page) << c.x;
  }
  EXPECT_EQ(layer->getPositionForPageWithNumber(2), Vec2(-2 * kPitch, 0));
}

TEST_F(ScrollLayerTest, DraggingPastAnEndFollowsTheFingerOrLagsByTheMarginOffset) {
  // Past an end the layer follows by travel times margin over the window width: 60 points with a
  // margin of 400 give 60 * 400 / 800 = 30, and a margin of 0 holds it still. The last row drags
  // from the middle page, where no end is passed and the margin plays no part.
  const struct {
    float margin;
    int page;
    float travel;
    float x;
  } cases[] = {{800, 0, 60, 60},         {400, 0, 60, 30},         {0, 0, 60, 0},
               {800, 2, -60, -840 - 60}, {400, 2, -60, -840 - 30}, {400, 1, 60, -420 + 60}};
  ScrollLayer* layer = makeLayer();
  EXPECT_EQ(layer->getMarginOffset(), 800) << "the window width";
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "margin " << c.margin << " page " << c.page);
    layer->setMarginOffset(c.margin);
    layer->selectPage(c.page);
    const float sign = c.travel < 0 ? -1.0f : 1.0f;
    // The finger stays down because the lag shows only during the drag; once lifted, the layer
    // goes to a page. The first 30 points are spent on being recognised as a swipe.
    drag({400, 300}, sign * 30 + c.travel, false);
    EXPECT_NEAR(layer->getPosition().x, c.x, 1e-3f);
    host.touchUp(1, {400 + sign * 30 + c.travel, 300});
    host.advanceTime(kSettle);
  }
}

TEST_F(ScrollLayerTest, APageOutOfBoundsIsLoggedAndChangesNothing) {
  const struct {
    bool move;
    int page;
    const char* line;
  } cases[] = {
      {true, -1, "ScrollLayer#moveToPage: -1 - wrong page number, out of bounds. "},
      {true, 3, "ScrollLayer#moveToPage: 3 - wrong page number, out of bounds. "},
      {false, -1, "ScrollLayer#selectPage: -1 - wrong page number, out of bounds. "},
      {false, 3, "ScrollLayer#selectPage: 3 - wrong page number, out of bounds. "},
  };
  ScrollLayer* layer = makeLayer();
  // Starting from the middle page makes a wrong number visible in both directions: holding -1 to
  // page 0 or 3 to page 2 would change the page and the position.
  layer->selectPage(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Cleared for each case, so that the comparison below also proves that the message is logged
    // once and nothing else with it.
    reports.clear();
    if (c.move) {
      layer->moveToPage(c.page);
    } else {
      layer->selectPage(c.page);
    }
    EXPECT_EQ(reports.logLines(), std::vector<std::string>{c.line});
    EXPECT_EQ(layer->numberOfRunningActions(), 0u);
    EXPECT_EQ(layer->getCurrentScreen(), 1);
    EXPECT_EQ(layer->getPosition(), Vec2(-kPitch, 0));
  }
  EXPECT_EQ(recorder.events, std::vector<std::string>{"page 1"}) << "the placement within bounds";
}

TEST_F(ScrollLayerTest, ATouchStaysWithTheButtonUntilItTravelsThirtyPoints) {
  // The limit is 30 points in either direction: at 29 the button still has the touch and counts a
  // press on lifting, at 30 the layer has taken it and the lift presses nothing.
  const struct {
    float travel;
    int presses;
    bool stillSelected;
  } cases[] = {{0, 1, true}, {29, 1, true}, {-29, 1, true}, {30, 0, false}, {-45, 0, false}};
  makeLayer();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.travel);
    presses = 0;
    // Whether the button is selected has to be read before the finger lifts, since lifting ends
    // the touch in either case.
    drag(kButtonAt, c.travel, false);
    EXPECT_EQ(button->isSelected(), c.stillSelected) << "a swipe cancels the button's touch";
    host.touchUp(1, {kButtonAt.x + c.travel, kButtonAt.y});
    // After a swipe the first page has to slide back, or the button would not be at kButtonAt for
    // the next case.
    host.advanceTime(kSettle);
    EXPECT_EQ(presses, c.presses);
  }
}

TEST_F(ScrollLayerTest, WithoutStealingTheButtonKeepsTheSwipe) {
  ScrollLayer* layer = makeLayer();
  layer->setStealTouches(false);
  drag(kButtonAt, -45, false);
  EXPECT_TRUE(button->isSelected());
  EXPECT_NE(layer->getPosition().x, 0) << "the pages follow all the same";
  host.touchUp(1, {kButtonAt.x - 45, kButtonAt.y});
  // The finger lifts 45 points from where it landed, less than half of the button's width of 100,
  // so the button still counts the press although the pages have moved.
  EXPECT_EQ(presses, 1);
  host.advanceTime(kSettle);
}

TEST_F(ScrollLayerTest, ACancelledTouchSnapsBackAtOnceAndFreesTheLayerForTheNext) {
  ScrollLayer* layer = makeLayer();
  layer->selectPage(1);
  // Of the 150 points 120 come after the swipe is recognised, enough to turn to page 2 had the
  // finger been lifted. The cancel must not be taken for a lift.
  drag({400, 300}, -150, false);
  ASSERT_NE(layer->getPosition(), Vec2(-kPitch, 0));
  host.touchCancel(1, {250, 300});
  EXPECT_EQ(layer->getPosition(), Vec2(-kPitch, 0)) << "without a move";
  EXPECT_EQ(layer->numberOfRunningActions(), 0u);
  EXPECT_EQ(layer->getCurrentScreen(), 1);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"page 1", "started"}))
      << "back on the page it was placed on, nothing new to report";
  // A layer that still held the cancelled finger as its tracked one would ignore this swipe.
  swipe(-150);
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getCurrentScreen(), 2) << "the next touch is taken";
}

TEST_F(ScrollLayerTest, ASecondFingerIsIgnoredWhileOneIsTracked) {
  ScrollLayer* layer = makeLayer();
  host.touchDown(1, {400, 300});
  // Finger 1 has landed but not moved, and that alone reserves the layer: the 200 points of finger
  // 2, its lift included, leave the position at 0.
  drag({600, 300}, -200, true, 2);
  EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
  // These 40 points make it a swipe but do not move the layer yet. The travel is measured from
  // here, so the next move to 340 gives -20 and not -60.
  host.touchMove(1, {360, 300});
  host.touchMove(1, {340, 300});
  EXPECT_EQ(layer->getPosition(), Vec2(-20, 0));
  host.touchUp(1, {340, 300});
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getCurrentScreen(), 0);
}

TEST_F(ScrollLayerTest, ATouchHeldWhileTheLayerLeavesIsForgotten) {
  ScrollLayer* layer = makeLayer();
  // The scene's reference goes when the layer is removed, so the test holds one of its own until
  // the scene has taken the layer back.
  layer->retain();
  host.touchDown(1, {400, 300});
  layer->removeFromParentAndCleanup(false);
  // The layer is out of the scene and does not hear this lift, so it has to forget the finger on
  // leaving rather than wait for the touch to end.
  host.touchUp(1, {400, 300});
  scene->addChild(layer);
  layer->release();
  swipe(-150);
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getCurrentScreen(), 1) << "the next touch is taken";
}

TEST_F(ScrollLayerTest, TheDelegateHearsOfTheSwipeAndOfANewPageOnly) {
  ScrollLayer* layer = makeLayer();
  // The cases build on each other. Of -80, 50 points count and page 0 stays; of -180, 150 count
  // and page 1 is reported; the last starts on page 1 and, with 20 points, never becomes a swipe.
  const struct {
    float travel;
    std::vector<std::string> events;
  } cases[] = {{-80, {"started"}}, {-180, {"started", "page 1"}}, {20, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.travel);
    recorder.events.clear();
    drag({400, 300}, c.travel);
    host.advanceTime(kSettle);
    EXPECT_EQ(recorder.events, c.events);
  }
  recorder.events.clear();
  layer->moveToPage(1);
  host.advanceTime(kSettle);
  EXPECT_TRUE(recorder.events.empty()) << "a move to the current page reports nothing";
  // Placed on a page at once, then moved back to the page it came from.
  layer->selectPage(2);
  layer->moveToPage(1);
  host.advanceTime(kSettle);
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"page 2", "page 1"}));
}

TEST_F(ScrollLayerTest, ANewMoveStopsTheOneUnderWay) {
  ScrollLayer* layer = makeLayer();
  layer->moveToPage(1);
  host.advanceFrames(9);  // half way
  // The current page is the target from the first frame of a move, not the page the layer is
  // passing, hence the check in each frame. Page 1 was never reached, so it is not reported.
  layer->moveToPage(2);
  for (int frame = 0; frame < 30; ++frame) {
    host.advanceFrames(1);
    ASSERT_EQ(layer->getCurrentScreen(), 2) << "frame " << frame;
  }
  EXPECT_EQ(layer->getPosition(), Vec2(-2 * kPitch, 0));
  EXPECT_EQ(recorder.events, std::vector<std::string>{"page 2"});

  layer->moveToPage(0);
  host.advanceFrames(5);
  // The wait that follows is longer than a page move; a move to page 0 left running would carry
  // the layer away from page 1 by then.
  layer->selectPage(1);
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getPosition(), Vec2(-kPitch, 0)) << "placing at once stops the move too";
  EXPECT_EQ(layer->getCurrentScreen(), 1);
}

TEST_F(ScrollLayerTest, AFingerThatSwipesDuringAPageMoveTakesTheLayerOver) {
  ScrollLayer* layer = makeLayer();
  layer->moveToPage(1);
  host.advanceFrames(4);  // the move is under way
  host.touchDown(1, {400, 300});
  host.touchMove(1, {370, 300});  // a swipe from here on
  host.touchMove(1, {350, 300});
  for (int frame = 0; frame < 30; ++frame) {
    host.advanceFrames(1);
    // The swipe ends the move by putting the layer on the move's target, page 1 at -420, and adds
    // the 20 points travelled since: -440. It must stay there in each frame while the finger
    // rests.
    const bool held = layer->getPosition() == Vec2(-kPitch - 20, 0);
    EXPECT_TRUE(held) << "frame " << frame << ": the layer at " << layer->getPosition().x;
    EXPECT_EQ(layer->getCurrentScreen(), 1);
    if (!held) break;  // the finger is still to be lifted
  }
  EXPECT_EQ(recorder.events, std::vector<std::string>{"started"});
  host.touchUp(1, {350, 300});
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getPosition(), Vec2(-kPitch, 0));
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"started", "page 1"}))
      << "the page the arrow turned to is reported once the finger lets go";
}

TEST_F(ScrollLayerTest, EveryWayOfComingToRestReportsANewPageOnceAndTheSamePageNever) {
  // From page 1, with or without an arrow's move to page 2 under way (four
  // frames in) when the layer is acted on.
  const Vec2 at(400, 300);
  // Leaves the finger down and answers where it is, so that lift and cancel end the touch at the
  // very point the drag reached.
  const auto fingerBy = [&](float travel) {
    drag(at, travel, false);
    return Vec2(at.x + travel, at.y);
  };
  const auto lift = [&](float travel) { host.touchUp(1, fingerBy(travel)); };
  const auto cancel = [&](float travel) { host.touchCancel(1, fingerBy(travel)); };
  // An action that interrupts the move to page 2 decides what is reported. A finger finishes that
  // move, so page 2 is reported at rest; another move or a placement replaces it, so page 2 is
  // never heard of. In the last row 100 of the 130 points count, which turns page 2 back to page
  // 1, the page last reported, and leaves just "started".
  const struct {
    const char* how;
    bool underWay;
    std::function<void(ScrollLayer*)> act;
    int page;
    std::vector<std::string> events;
  } cases[] = {
      {"a move", false, [](ScrollLayer* l) { l->moveToPage(2); }, 2, {"page 2"}},
      {"a move to its own page", false, [](ScrollLayer* l) { l->moveToPage(1); }, 1, {}},
      {"a swipe", false, [&](ScrollLayer*) { lift(-150); }, 2, {"started", "page 2"}},
      {"a swipe that snaps back", false, [&](ScrollLayer*) { lift(-90); }, 1, {"started"}},
      {"a swipe cancelled", false, [&](ScrollLayer*) { cancel(-150); }, 1, {"started"}},
      {"placed at once", false, [](ScrollLayer* l) { l->selectPage(2); }, 2, {"page 2"}},
      {"placed on its own page", false, [](ScrollLayer* l) { l->selectPage(1); }, 1, {}},
      {"stopped by another move", true, [](ScrollLayer* l) { l->moveToPage(0); }, 0, {"page 0"}},
      {"stopped by placing", true, [](ScrollLayer* l) { l->selectPage(0); }, 0, {"page 0"}},
      {"placed back where it started", true, [](ScrollLayer* l) { l->selectPage(1); }, 1, {}},
      {"tapped on", true, [&](ScrollLayer*) { lift(0); }, 2, {"page 2"}},
      {"touched, the touch cancelled", true, [&](ScrollLayer*) { cancel(0); }, 2, {"page 2"}},
      {"swiped, lifted", true, [&](ScrollLayer*) { lift(-40); }, 2, {"started", "page 2"}},
      {"swiped, cancelled", true, [&](ScrollLayer*) { cancel(-40); }, 2, {"started", "page 2"}},
      {"swiped back to where it started", true, [&](ScrollLayer*) { lift(130); }, 1, {"started"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    ScrollLayer* layer = makeLayer();
    layer->selectPage(1);
    // Placing the layer on page 1 was itself reported and is no part of the case.
    recorder.events.clear();
    if (c.underWay) {
      layer->moveToPage(2);
      host.advanceFrames(4);
    }
    c.act(layer);
    host.advanceTime(kSettle);
    EXPECT_EQ(layer->getCurrentScreen(), c.page);
    EXPECT_EQ(layer->getPosition(), layer->getPositionForPageWithNumber(c.page));
    EXPECT_EQ(recorder.events, c.events);
    // Once at rest, standing still or being put on the same page again adds nothing.
    recorder.events.clear();
    host.advanceTime(kSettle);
    layer->selectPage(c.page);
    layer->moveToPage(c.page);
    host.advanceTime(kSettle);
    EXPECT_TRUE(recorder.events.empty());
    layer->removeFromParentAndCleanup(true);
  }
}

TEST_F(ScrollLayerTest, AddingAndRemovingPagesLaysThemOutAgain) {
  ScrollLayer* layer = makeLayer();
  roost::Layer* first = roost::objectAt<roost::Layer>(layer->getPages(), 0);
  roost::RefPtr<roost::Layer> kept(roost::Layer::create());  // looked at once removed
  roost::Layer* added = kept.get();
  // An index below 0 is taken as the front: the new page lands at 0 and the former first page
  // moves one pitch to 420.
  layer->addPage(added, -5);
  ASSERT_EQ(layer->getTotalScreens(), 4);
  EXPECT_EQ(added->getParent(), layer);
  EXPECT_EQ(added->getPosition(), Vec2(0, 0));
  EXPECT_EQ(first->getPosition(), Vec2(kPitch, 0));
  layer->selectPage(3);
  // The current page is the one removed, so the layer falls back to the new last page, 2. Number 7
  // does not exist, and removing it changes nothing.
  layer->removePageWithNumber(3);
  layer->removePageWithNumber(7);
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getTotalScreens(), 3);
  EXPECT_EQ(layer->getCurrentScreen(), 2);
  EXPECT_EQ(layer->getPosition(), Vec2(-2 * kPitch, 0));
  layer->removePage(added);
  EXPECT_EQ(added->getParent(), nullptr);
  EXPECT_EQ(first->getPosition(), Vec2(0, 0));
  host.advanceTime(kSettle);
}

TEST_F(ScrollLayerTest, WithoutAnArrayOfPagesItHasNoneAndTakesTheNextOneAdded) {
  ScrollLayer* layer = makeLayer();
  layer->setPages(nullptr);
  EXPECT_EQ(layer->getTotalScreens(), 0);
  // With no pages, laying out and removing do nothing, and even page 0 is out of bounds for a
  // move. Removing a page the layer does not hold is ignored too.
  layer->updatePages();
  layer->removePageWithNumber(0);
  layer->moveToPage(0);
  EXPECT_TRUE(reports.logged("ScrollLayer#moveToPage: 0 - wrong page number, out of bounds. "));
  roost::Layer* page = roost::Layer::create();
  layer->removePage(page);
  layer->addPage(page);
  EXPECT_EQ(layer->getTotalScreens(), 1);
  EXPECT_EQ(page->getParent(), layer);
  host.advanceTime(kSettle);
  EXPECT_EQ(layer->getPosition(), Vec2(0, 0));
}

TEST_F(ScrollLayerTest, CreatingWithoutPagesIsReported) {
  EXPECT_EQ(ScrollLayer::create(nullptr, 0), nullptr);
  EXPECT_EQ(ScrollLayer::create(roost::Array::create(), 0), nullptr);
  ASSERT_EQ(reports.assertions().size(), 2u);
  // rfind with a start of 0 compares the beginning of the string alone, so the text after the
  // function name is left open.
  EXPECT_EQ(reports.assertions()[0].rfind("Classes/ScrollLayer function:init", 0), 0u);
}

}  // namespace
