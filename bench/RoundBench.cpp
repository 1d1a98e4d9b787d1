// The game in the headless host. A round: the CPU time of a frame while groups
// vanish with their particles (without drawing, and drawing offscreen), the
// draw calls of a frame at rest and while scoring, and how many rounds a second
// the automatic player gets through without drawing. The store over the round:
// a drawn frame with it open, and the time from opening it to its first drawn
// frame. The whole game from the application's launch: the CPU time and draw
// calls of a frame of each of its other screens (menu, pause layer, round-over
// panel, settings), the time from the launch to the first frame of the menu,
// and the automatic player's rounds a second through the menu and the
// round-over panels.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "BatchNodeCache.h"
#include "BoardTestSupport.h"
#include "Clock.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOString.h"
#include "GameApp.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "ParticleSystemCache.h"
#include "PuzzleTestSupport.h"
#include "StoreLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/GL.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// A move that completes a group is laid this often (frames of 1/60 s): the
// vanish and the label of one move are over before the next begins.
constexpr int kFramesPerMove = 40;

// The game's resources and a writable directory of its own; everything is
// torn down at the end.
class BenchSession {
 public:
  BenchSession() {
    roost::FileSystem* files = roost::FileSystem::current();
    files->setSearchPaths({PERCH_RESOURCE_DIR});
    std::string pattern = (std::filesystem::temp_directory_path() / "perch-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) directory_ = pattern + "/";
    files->setWritablePath(directory_);
  }
  ~BenchSession() {
    roost::Director* director = roost::Director::current();
    director->setDrawHook(nullptr);
    director->purge();
    BatchNodeCache::sharedInstance()->setCache(roost::Dictionary::create());
    ParticleSystemCache::sharedInstance()->clear();
    roost::SpriteFrameCache::current().removeSpriteFrames();
    roost::TextureCache::current().removeAllTextures();
    globals::resetForTests();
    std::error_code error;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, error);
  }
  BenchSession(const BenchSession&) = delete;
  BenchSession& operator=(const BenchSession&) = delete;

  roost::HeadlessHost host{{kWidth, kHeight}, 1.0f / 60};

 private:
  std::string directory_;
};

// A round that has passed its ready-go banner.
class RoundSession : public BenchSession {
 public:
  explicit RoundSession(GameMode mode) {
    globals::gameSetting()->setTutored(true);
    globals::gameSetting()->setGameMode(mode);
    roost::Director::current()->runWithScene(GameScene::create());
    host.advanceTime(1.1f);
  }

  GameLayer* layer() const {
    auto* scene = dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene());
    return scene ? scene->getGameLayer() : nullptr;
  }

  // Two orange birds at the bottom left and four more laid beside them.
  void layGroupOfSix() {
    GameLayer* round = layer();
    round->getBoard()->setColorMatrix(puzzle_test::boardFromRows(
        {".......", ".......", ".......", ".......", ".......", ".......", "oo....."}));
    round->initEliminationMode();
    round->getString()->setColorArray(puzzle_test::colorsFromSymbols("oooo"));
    board_test::slideOver(host, round->getBoard(), {{2, 0}, {3, 0}, {4, 0}, {5, 0}});
  }
};

// Drawing into an offscreen framebuffer through the director's draw hook.
class OffscreenDrawing {
 public:
  OffscreenDrawing() : context_(roost::OffscreenContext::create(kWidth, kHeight)) {
    if (context_) renderer_ = std::make_unique<roost::Renderer>();
  }
  ~OffscreenDrawing() {
    roost::Director::current()->setDrawHook(nullptr);
    // The session's tear-down empties the picture caches while the context lives.
  }
  bool ready() const { return renderer_ && renderer_->isReady(); }
  void install() {
    roost::Renderer* renderer = renderer_.get();
    roost::Director::current()->setDrawHook([renderer](roost::Node* scene) {
      renderer->drawScene(scene, roost::Director::current()->getView());
      glFinish();
    });
  }
  unsigned drawCalls() const { return renderer_->getDrawCallsLastFrame(); }

 private:
  std::unique_ptr<roost::OffscreenContext> context_;
  std::unique_ptr<roost::Renderer> renderer_;
};

// Steps the session a frame per iteration, `beforeFrame` (if any) first with
// the frame's number; with a drawing, its draw calls are counted.
void measureFrames(benchmark::State& state, BenchSession& session, const OffscreenDrawing* drawing,
                   const std::function<void(int frame)>& beforeFrame = {}) {
  int frame = 0;
  double calls = 0;
  unsigned most = 0;
  for (auto _ : state) {
    if (beforeFrame) beforeFrame(frame);
    session.host.advanceFrames(1);
    if (drawing) {
      calls += drawing->drawCalls();
      most = std::max(most, drawing->drawCalls());
    }
    ++frame;
  }
  if (drawing && frame > 0) {
    state.counters["draw_calls_mean"] = calls / frame;
    state.counters["draw_calls_most"] = most;
  }
}

// A group of six laid every kFramesPerMove frames, so that birds vanish with
// particles and labels fly.
std::function<void(int)> layingGroups(RoundSession& session) {
  return [&session](int frame) {
    if (frame % kFramesPerMove == 0) session.layGroupOfSix();
  };
}

// One iteration is one round, as the automatic player goes through it to its
// round-over panel and taps play again.
void measureRounds(benchmark::State& state, BenchSession& session, AutoPlayer& player) {
  int frames = 0;
  for (auto _ : state) {
    const int target = player.getRoundsFinished() + 1;
    while (player.getRoundsFinished() < target) {
      player.step();
      session.host.advanceFrames(1);
      ++frames;
    }
  }
  state.counters["rounds_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames_per_round"] = static_cast<double>(frames) / state.iterations();
  state.counters["moves"] = player.getMovesPlayed();
}

void BM_ScoringFrameHeadless(benchmark::State& state) {
  RoundSession session(GAME_MODE_LEISURE);
  measureFrames(state, session, nullptr, layingGroups(session));
}
BENCHMARK(BM_ScoringFrameHeadless)->Unit(benchmark::kMicrosecond);

// `body(session, drawing)` on a round drawn offscreen, one frame drawn.
// Drawing needs the context before the first picture is loaded.
template <class Body>
void withDrawnRound(benchmark::State& state, GameMode mode, Body body) {
  OffscreenDrawing drawing;
  if (!drawing.ready()) {
    state.SkipWithError("no offscreen drawing context");
    return;
  }
  RoundSession session(mode);
  drawing.install();
  session.host.advanceFrames(1);
  body(session, drawing);
}

void measureDrawnFrames(benchmark::State& state, bool layGroups) {
  withDrawnRound(state, GAME_MODE_LEISURE, [&](RoundSession& session, OffscreenDrawing& drawing) {
    measureFrames(state, session, &drawing,
                  layGroups ? layingGroups(session) : std::function<void(int)>());
  });
}

void BM_ScoringFrameDrawn(benchmark::State& state) {
  measureDrawnFrames(state, true);
}
BENCHMARK(BM_ScoringFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_RestingFrameDrawn(benchmark::State& state) {
  measureDrawnFrames(state, false);
}
BENCHMARK(BM_RestingFrameDrawn)->Unit(benchmark::kMicrosecond);

// The store over the round, a frame drawn per iteration.
void BM_StoreOpenFrameDrawn(benchmark::State& state) {
  withDrawnRound(state, GAME_MODE_CLASSIC, [&](RoundSession& session, OffscreenDrawing& drawing) {
    StoreLayer::create()->setDelegate(session.layer());
    session.host.advanceFrames(1);
    measureFrames(state, session, &drawing);
  });
}
BENCHMARK(BM_StoreOpenFrameDrawn)->Unit(benchmark::kMicrosecond);

// One iteration: the store made and put over the round, and its first frame
// drawn, its sheet's frames read afresh each time (the round holds the
// sheet's picture for its item bar).
void BM_StoreOpeningToFirstFrame(benchmark::State& state) {
  withDrawnRound(state, GAME_MODE_CLASSIC, [&](RoundSession& session, OffscreenDrawing&) {
    for (auto _ : state) {
      state.PauseTiming();
      roost::SpriteFrameCache::current().removeSpriteFramesFromFile(StoreLayer::kSheet);
      state.ResumeTiming();
      StoreLayer* store = StoreLayer::create();
      store->setDelegate(session.layer());
      session.host.advanceFrames(1);
      state.PauseTiming();
      store->resumeDelegate();
      session.host.advanceFrames(1);
      state.ResumeTiming();
    }
  });
}
BENCHMARK(BM_StoreOpeningToFirstFrame)->Unit(benchmark::kMillisecond);

// One iteration is one round of the insane mode: the ready-go banner, twelve
// moves at one touch event a frame, the nine seconds of the last clock and a
// look at the round-over panel, from a round run directly.
void BM_AutoPlayerRounds(benchmark::State& state) {
  RoundSession session(GAME_MODE_INSANE);
  AutoPlayer player({1, 0, 12, true});
  measureRounds(state, session, player);
}
BENCHMARK(BM_AutoPlayerRounds)->Unit(benchmark::kMillisecond);

// The application launched as the phone's first surface creation would; the
// menu is on show.
class AppSession : public BenchSession {
 public:
  explicit AppSession(GameMode mode = GAME_MODE_CLASSIC) {
    globals::gameSetting()->setTutored(true);
    globals::gameSetting()->setGameMode(mode);
    host.launch(app_);
    settle(1.5f);
  }

  void settle(float seconds) { host.advanceTime(seconds); }
  void tap(const roost::Node* node) {
    if (!node || !node->getParent()) return;
    const roost::Vec2 point = node->getParent()->convertToWorldSpace(node->getPosition());
    host.touchDown(1, point);
    host.touchUp(1, point);
  }
  MenuLayer* menu() const {
    auto* scene = dynamic_cast<MenuScene*>(roost::Director::current()->getRunningScene());
    return scene ? scene->getMenuLayer() : nullptr;
  }
  GameLayer* round() const {
    auto* scene = dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene());
    return scene ? scene->getGameLayer() : nullptr;
  }
  // Play, the fade and the ready-go banner.
  bool play() {
    if (!menu()) return false;
    tap(menu()->getPlayButton());
    settle(2);
    return round() != nullptr;
  }

 private:
  GameApp app_{7};
};

enum Screen { kMenu, kPause, kRoundOver, kSettings, kTutorial };

// Brings the session to `screen` and lets its animations end.
bool openScreen(AppSession& session, Screen screen) {
  switch (screen) {
    case kMenu:
      return session.menu() != nullptr;
    case kSettings:
      session.tap(session.menu()->getSettingsButton());
      break;
    case kPause:
      if (!session.play()) return false;
      session.host.pressBack();
      break;
    case kRoundOver: {
      if (!session.play()) return false;
      Clock* clock = session.round()->getClock()->getClock();
      clock->setElapse(clock->getDuration() - 0.01f);
      break;
    }
    case kTutorial:
      // Its first slide on show: the panel, the cover with its holes and the
      // sliding finger, waiting for the player.
      session.tap(session.menu()->getTutorialButton());
      session.settle(4.5f);
      break;
  }
  session.settle(1.5f);
  return true;
}

void BM_ScreenFrameDrawn(benchmark::State& state) {
  OffscreenDrawing drawing;
  if (!drawing.ready()) {
    state.SkipWithError("no offscreen drawing context");
    return;
  }
  AppSession session;
  drawing.install();
  if (!openScreen(session, static_cast<Screen>(state.range(0)))) {
    state.SkipWithError("the screen did not open");
    return;
  }
  measureFrames(state, session, &drawing);
}
BENCHMARK(BM_ScreenFrameDrawn)
    ->ArgName("screen")
    ->Arg(kMenu)
    ->Arg(kPause)
    ->Arg(kRoundOver)
    ->Arg(kSettings)
    ->Arg(kTutorial)
    ->Unit(benchmark::kMicrosecond);

// From the launch (the settings read, the effects preloaded, the music started,
// the menu built) to the end of the first frame that draws it, the pictures
// loaded from their files each time.
void BM_LaunchToFirstMenuFrame(benchmark::State& state) {
  OffscreenDrawing drawing;
  if (!drawing.ready()) {
    state.SkipWithError("no offscreen drawing context");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto session = std::make_unique<BenchSession>();
      drawing.install();
      GameApp app(7);
      state.ResumeTiming();
      session->host.launch(app);
      session->host.advanceFrames(1);
      state.PauseTiming();
      session.reset();
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToFirstMenuFrame)->Unit(benchmark::kMillisecond);

// One iteration is one round of the insane mode as the automatic player goes
// through it from play again to the next round-over panel: the fade, the
// banner, twelve moves at one touch event a frame, the last clock's nine
// seconds and a look at the panel; nothing is drawn.
void BM_AutoPlayerFullFlow(benchmark::State& state) {
  AppSession session(GAME_MODE_INSANE);
  AutoPlayer player({1, 0, 12, true, 2});
  measureRounds(state, session, player);
}
BENCHMARK(BM_AutoPlayerFullFlow)->Unit(benchmark::kMillisecond);

}  // namespace
