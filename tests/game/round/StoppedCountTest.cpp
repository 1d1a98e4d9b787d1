#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "CountedRound.h"
#include "Date.h"
#include "FlowTestSupport.h"
#include "GOButtonWithLabel.h"
#include "GameLayer.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Inventory.h"
#include "MenuLayer.h"
#include "PuzzleTestSupport.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "StoreLayer.h"
#include "engine/platform/FileIO.h"
#include "engine/scene/Director.h"
#include "support/CaseName.h"

// A round's count and a purchase stopped after each of their file calls in
// turn, as a kill there would stop them, and the game started again on the
// files that the stop left.
namespace flow_test {
namespace {

constexpr int64_t kNow = 1700000000;
constexpr float kCoinsBefore = 10;
constexpr int kBestBefore = 700;
constexpr float kScore = 1000.5f;
// Three cells free in the last row: a string of four has no room, so the
// clock runs in the leisure mode too.
const Rows kNoRoom = {"ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "ogogogo", "bpbpbpb", "...pogo"};

// Lets the first `allowed` file calls through and refuses every later one, so
// that the folder holds what a kill right after the last allowed call leaves.
class StopAfter {
 public:
  explicit StopAfter(int allowed) {
    previous_ = roost::setFileCallGate(
        [this, allowed](roost::FileCall, const std::string&) { return ++asked_ <= allowed; });
  }
  ~StopAfter() { roost::setFileCallGate(previous_); }
  StopAfter(const StopAfter&) = delete;
  StopAfter& operator=(const StopAfter&) = delete;

  int asked() const { return asked_; }

 private:
  roost::FileCallGate previous_;
  int asked_ = 0;
};

struct Steps {
  std::function<void()> prepare;  // the files, before the game starts
  std::function<void()> ready;    // in the game, before the stop counts calls
  std::function<void()> act;      // what is stopped
  std::function<void()> check;    // after the game started again on the files
};

class StoppedCountTest : public FlowTest {
 protected:
  void SetUp() override {
    previousTime_ = util::Date::setTimeSource([] { return kNow; });
  }
  void TearDown() override {
    util::Date::setTimeSource(previousTime_);
    FlowTest::TearDown();
  }

  // Runs the steps from the same files once stopped after none of its file
  // calls, then after one, after two, and so on, until a run is not stopped.
  // Answers the number of calls.
  int stopAfterEachCall(const Steps& steps) {
    for (int allowed = 0;; ++allowed) {
      SCOPED_TRACE("stopped after " + std::to_string(allowed) + " file calls");
      startAfresh();
      steps.prepare();
      launch();
      steps.ready();
      if (HasFatalFailure()) return allowed;
      int asked = 0;
      {
        StopAfter stop(allowed);
        steps.act();
        asked = stop.asked();
        endProgram();
      }
      reports.clear();
      launch();
      if (HasFatalFailure()) return allowed;
      EXPECT_FALSE(roost::FileSystem::current()->isFileExist(dir.file(CountedRound::kFileName)))
          << "the count is complete";
      EXPECT_EQ(reports.warnings(), std::vector<std::string>{}) << "every file reads";
      steps.check();
      if (HasFailure() || asked <= allowed) return allowed;
    }
  }

  // The game ends where it stands, in the middle of whatever it did.
  void endProgram() {
    roost::Director::current()->end();
    host.advanceFrames(1);
    layer = nullptr;
    app.reset();
    globals::resetForTests();
  }
  void startAfresh() {
    if (app) endProgram();
    for (const std::string& name : dir.entries()) std::remove(dir.file(name).c_str());
  }

  // A saved round of the mode with half a second left on its clock.
  static void saveRoundAboutToEnd(float duration) {
    Clock* clock = Clock::create(duration);
    clock->setElapse(duration - 0.5f);
    globals::gameState()->save(puzzle_test::boardFromRows(kNoRoom),
                               puzzle_test::colorsFromSymbols("ogbp"), clock,
                               Score::create(kScore));
  }
  // The coins and history that the round is counted against, and the round.
  static void prepareRound(GameMode mode, float duration) {
    markTutored();
    globals::gameSetting()->setGameMode(mode);
    globals::inventory()->setMoney(kCoinsBefore);
    globals::scoreHistory()->addScore(kBestBefore);
    saveRoundAboutToEnd(duration);
  }

  static std::vector<int> historyValues() {
    std::vector<int> values;
    for (const ScoreHistoryItem& item : globals::scoreHistory()->getScoreList()) {
      values.push_back(item.getValue());
    }
    return values;
  }
  static bool roundWaits() {
    GameState* state = globals::gameState();
    return state->loadable() && state->getScore()->getValue() == kScore;
  }
  // Counted once, or not at all with the round still waiting; then the next
  // play counts a waiting round, and the books are those of one count.
  void expectCountedOnceOrWaiting() {
    const float coins = globals::inventory()->getMoney();
    const float counted = kCoinsBefore + MONEY_FOR_SCORE(kScore);
    const std::vector<int> history = historyValues();
    const std::vector<int> historyCounted = {Score::wholePoints(kScore), kBestBefore};
    const bool once = coins == counted && history == historyCounted && !roundWaits();
    const bool waiting =
        coins == kCoinsBefore && history == std::vector<int>{kBestBefore} && roundWaits();
    EXPECT_TRUE(once || waiting) << "coins " << coins << ", " << history.size()
                                 << " history entries, the round "
                                 << (roundWaits() ? "waits" : "is gone");
    playFromMenu();
    EXPECT_FLOAT_EQ(globals::inventory()->getMoney(), counted);
    EXPECT_EQ(historyValues(), historyCounted);
  }

  util::Date::TimeSource previousTime_;
};

struct EndingCase {
  const char* name;
  GameMode mode;
  float duration;
};

void PrintTo(const EndingCase& c, std::ostream* out) {
  *out << c.name;
}

class StoppedTimeUpTest : public StoppedCountTest,
                          public ::testing::WithParamInterface<EndingCase> {};

// The saved round is resumed and its clock runs out: the round-over panel
// pauses the round and the round is counted.
TEST_P(StoppedTimeUpTest, EveryStopLeavesTheRoundCountedOnceOrWaiting) {
  const EndingCase& c = GetParam();
  bool ended = false;
  const int calls =
      stopAfterEachCall({[&] { prepareRound(c.mode, c.duration); }, [] {},
                         [&] {
                           tap(menu()->getResumeButton());
                           advance(kPulse);
                           settle();
                           advance(1.05f + 0.6f + 1.1f);  // the banner, the clock's end, the panel
                           ended = round() && round()->isTimeUp();
                         },
                         [&] { expectCountedOnceOrWaiting(); }});
  EXPECT_TRUE(ended) << "the clock ran out";
  EXPECT_GT(calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, StoppedTimeUpTest,
                         ::testing::Values(EndingCase{"Classic", GAME_MODE_CLASSIC, 15},
                                           EndingCase{"Insane", GAME_MODE_INSANE, 9},
                                           EndingCase{"Leisure", GAME_MODE_LEISURE, 15}),
                         roost::testing::CaseName());

// Play while a round is saved counts it before the new round starts.
TEST_F(StoppedCountTest, PlayCountingTheSavedRoundLeavesItCountedOnceOrWaitingAtEveryStop) {
  const int calls = stopAfterEachCall({[] { prepareRound(GAME_MODE_CLASSIC, 15); }, [] {},
                                       [&] {
                                         tap(menu()->getPlayButton());
                                         advance(kPulse);
                                         settle();
                                         advance(1.05f);  // the new round's banner
                                       },
                                       [&] { expectCountedOnceOrWaiting(); }});
  EXPECT_GT(calls, 0);
}

struct Holding {
  float coins = 0;
  int units = 0;  // of the item on the store's first page
  bool operator==(const Holding& other) const {
    return coins == other.coins && units == other.units;
  }
};

// The coins and the units of every item are one file: a purchase is one write.
TEST_F(StoppedCountTest, APurchaseIsWholeOrUndoneAtEveryStop) {
  constexpr const char* kItem = "cut-tail";
  const auto holding = [] {
    const auto& items = globals::inventory()->getItems();
    const auto found = items.find(kItem);
    return Holding{globals::inventory()->getMoney(),
                   found == items.end() ? -1 : found->second.getAmount()};
  };
  Holding before;
  Holding bought;
  std::vector<Holding> found;
  const int calls = stopAfterEachCall({[] {
                                         markTutored();
                                         globals::inventory()->setMoney(100);
                                       },
                                       [&] {
                                         playFromMenu();
                                         tap(round()->getStoreButton());
                                         advance(kPulse + 0.6f);
                                         ASSERT_NE(overlay<StoreLayer>(), nullptr);
                                         before = holding();
                                       },
                                       [&] {
                                         tap(overlay<StoreLayer>()->getBuyButton());
                                         advance(kPulse);
                                         bought = holding();
                                       },
                                       [&] { found.push_back(holding()); }});
  ASSERT_LT(bought.coins, before.coins) << "the store sold";
  ASSERT_GT(bought.units, before.units);
  ASSERT_EQ(found.size(), static_cast<size_t>(calls) + 1);
  for (size_t stop = 0; stop < found.size(); ++stop) {
    EXPECT_TRUE(found[stop] == before || found[stop] == bought)
        << "after " << stop << " calls: " << found[stop].coins << " coins, " << found[stop].units
        << " units";
  }
  EXPECT_TRUE(found.back() == bought);
}

}  // namespace
}  // namespace flow_test
