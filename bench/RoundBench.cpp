// A round in the headless host: the CPU time of a frame while groups vanish
// with their particles (without drawing, and drawing offscreen, where it is
// also counted over all threads, the GL driver's included), the draw calls and
// the overdraw of a frame at rest and while scoring, how many rounds a second
// the automatic player gets through without drawing, and the memory of an hour
// of its play.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Arrayi.h"
#include "AutoPlayer.h"
#include "BatchNodeCache.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Matrixi.h"
#include "ParticleSystemCache.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/host/HeadlessHost.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/GL.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/FrameStats.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// A move that completes a group is laid this often (frames of 1/60 s): the
// vanish and the label of one move are over before the next begins.
constexpr int kFramesPerMove = 40;

// The game's resources, a writable directory of its own, and a round that has
// passed its ready-go banner; everything is torn down at the end.
class RoundSession {
 public:
  explicit RoundSession(GameMode mode) {
    roost::FileSystem* files = roost::FileSystem::current();
    files->setSearchPaths({PERCH_RESOURCE_DIR});
    std::string pattern = (std::filesystem::temp_directory_path() / "perch-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) directory_ = pattern + "/";
    files->setWritablePath(directory_);
    globals::gameSetting()->setGameMode(mode);
    roost::Director::current()->runWithScene(GameScene::create());
    host.advanceTime(1.1f);
  }
  ~RoundSession() {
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

  GameLayer* layer() const {
    auto* scene = dynamic_cast<GameScene*>(roost::Director::current()->getRunningScene());
    return scene ? scene->getGameLayer() : nullptr;
  }

  // Two orange birds at the bottom left and four more laid beside them.
  void layGroupOfSix() {
    GameLayer* round = layer();
    GOBoard* board = round->getBoard();
    Matrixi* colors = Matrixi::create(7, 7, kEmptyCell);
    colors->setValue(0, 0, 0);
    colors->setValue(0, 1, 0);
    board->setColorMatrix(colors);
    round->initEliminationMode();
    round->getString()->setColorArray(Arrayi::create(4, 0));
    host.touchDown(1, board->birdPositionAtIndex(2, 0));
    for (int x = 3; x <= 5; ++x) host.touchMove(1, board->birdPositionAtIndex(x, 0));
    host.touchUp(1, board->birdPositionAtIndex(5, 0));
  }

  roost::HeadlessHost host{{kWidth, kHeight}, 1.0f / 60};

 private:
  std::string directory_;
};

// Where Mesa's software renderer draws, with one rasterising thread as the
// desktop program has it (unless LP_NUM_THREADS is set); read when the first
// context is made.
bool oneRasterizerThread() {
  return setenv("LP_NUM_THREADS", "1", 0) == 0;
}

// Drawing into an offscreen framebuffer through the director's draw hook.
class OffscreenDrawing {
 public:
  // `whole`: every frame drawn whole, which is what its draws cost; else only
  // where it differs from the frame before, as the desktop program draws.
  explicit OffscreenDrawing(bool whole)
      : context_(oneRasterizerThread() ? roost::OffscreenContext::create(kWidth, kHeight)
                                       : nullptr) {
    if (context_) renderer_ = std::make_unique<roost::Renderer>();
    if (renderer_) renderer_->setKeepsLastFrame(!whole);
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
  double overdraw() const { return renderer_->getOverdrawLastFrame(); }
  double redrawn() const { return renderer_->getRedrawnLastFrame(); }

 private:
  std::unique_ptr<roost::OffscreenContext> context_;
  std::unique_ptr<roost::Renderer> renderer_;
};

// Steps the round a frame per iteration; with `layGroups` a group of six is laid
// every kFramesPerMove frames, so birds vanish with particles and labels fly.
void measureFrames(benchmark::State& state, RoundSession& session, const OffscreenDrawing* drawing,
                   bool layGroups) {
  int frame = 0;
  double calls = 0;
  unsigned most = 0;
  double overdraw = 0;
  double redrawn = 0;
  const roost::CpuTimes start = roost::CpuTimes::now();
  for (auto _ : state) {
    if (layGroups && frame % kFramesPerMove == 0) session.layGroupOfSix();
    session.host.advanceFrames(1);
    if (drawing) {
      calls += drawing->drawCalls();
      most = std::max(most, drawing->drawCalls());
      overdraw += drawing->overdraw();
      if (roost::Director::current()->drewLastStep()) redrawn += drawing->redrawn();
    }
    ++frame;
  }
  if (drawing && frame > 0) {
    state.counters["draw_calls_mean"] = calls / frame;
    state.counters["draw_calls_most"] = most;
    state.counters["overdraw_mean"] = overdraw / frame;
    state.counters["redrawn_mean"] = redrawn / frame;
    state.counters["cpu_ms_all_threads"] =
        (roost::CpuTimes::now().process - start.process) * 1e3 / frame;
  }
}

void BM_ScoringFrameHeadless(benchmark::State& state) {
  RoundSession session(GAME_MODE_LEISURE);
  measureFrames(state, session, nullptr, true);
}
BENCHMARK(BM_ScoringFrameHeadless)->Unit(benchmark::kMicrosecond);

// Drawing needs the context before the first picture is loaded.
void measureDrawnFrames(benchmark::State& state, bool layGroups, bool whole) {
  OffscreenDrawing drawing(whole);
  if (!drawing.ready()) {
    state.SkipWithError("no offscreen drawing context");
    return;
  }
  RoundSession session(GAME_MODE_LEISURE);
  drawing.install();
  session.host.advanceFrames(1);
  measureFrames(state, session, &drawing, layGroups);
}

void BM_ScoringFrameDrawn(benchmark::State& state) {
  measureDrawnFrames(state, true, false);
}
BENCHMARK(BM_ScoringFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_RestingFrameDrawn(benchmark::State& state) {
  measureDrawnFrames(state, false, false);
}
BENCHMARK(BM_RestingFrameDrawn)->Unit(benchmark::kMicrosecond);

void BM_ScoringFrameDrawnWhole(benchmark::State& state) {
  measureDrawnFrames(state, true, true);
}
BENCHMARK(BM_ScoringFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

void BM_RestingFrameDrawnWhole(benchmark::State& state) {
  measureDrawnFrames(state, false, true);
}
BENCHMARK(BM_RestingFrameDrawnWhole)->Unit(benchmark::kMicrosecond);

// One iteration is one round of the insane mode: the ready-go banner, twelve
// moves at one touch event a frame, then the nine seconds of the last clock.
void BM_AutoPlayerRounds(benchmark::State& state) {
  RoundSession session(GAME_MODE_INSANE);
  AutoPlayer player({1, 0, 12, true});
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
BENCHMARK(BM_AutoPlayerRounds)->Unit(benchmark::kMillisecond);

// Private memory resident now (heap and other anonymous mappings, not the
// shared libraries), in KiB; 0 where /proc does not say.
double anonymousKib() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "RssAnon:") {
      double kib = 0;
      status >> kib;
      return kib;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// One iteration is an hour of frames of the automatic player in the classic
// mode, round after round: what it leaves behind in anonymous memory and in
// live engine objects once the first round has warmed the caches.
void BM_AutoPlayerHourMemory(benchmark::State& state) {
  constexpr int kFramesPerHour = 60 * 60 * 60;
  RoundSession session(GAME_MODE_CLASSIC);
  AutoPlayer player({1, 0, 12, true});
  while (player.getRoundsFinished() < 1) {
    player.step();
    session.host.advanceFrames(1);
  }
  const double anonStart = anonymousKib();
  const int64_t objectsStart = roost::Object::liveCount();
  for (auto _ : state) {
    for (int frame = 0; frame < kFramesPerHour; ++frame) {
      player.step();
      session.host.advanceFrames(1);
    }
  }
  state.counters["anon_kib_start"] = anonStart;
  state.counters["anon_kib_growth"] = anonymousKib() - anonStart;
  state.counters["live_objects_growth"] =
      static_cast<double>(roost::Object::liveCount() - objectsStart);
  state.counters["rounds"] = player.getRoundsFinished();
}
BENCHMARK(BM_AutoPlayerHourMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
