#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/host/HeadlessHost.h"
#include "engine/particles/ParticleBatchNode.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

class GOBoard;
class GOString;
class Index2i;
class ObjectArray;

namespace roost {
class AudioEngine;
class RecordingAudioEngine;
class Scene;
}  // namespace roost

namespace board_test {

inline const char* const kSheet = "Sheets/game-scene.plist";
inline const char* const kVanishEmitter = "Emitters/vanish.plist";
inline const char* const kWindEmitter = "Emitters/dance-in-the-wind.plist";
// The birds' frames are 68 points wide.
inline constexpr float kCell = 68;

using Rows = std::vector<std::string>;
using Cells = std::vector<std::pair<int, int>>;

// The game's resources as the only root, and everything that outlives a test
// (sheet frames, textures, the two caches) made once before the first test, so
// that each test can still check that it freed every object it made; the frames
// and textures go again after the last test. Each test
// gets its own writable directory and a recording audio engine; at the end the
// caches are emptied and the global instances dropped.
class ResourceTest : public roost::testing::EngineTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  ResourceTest();
  ~ResourceTest() override;
  void TearDown() override;

  // Empties both caches, as a fresh process would have them.
  static void emptyCaches();
  // How often the effect `path` was played so far.
  size_t timesPlayed(const std::string& path) const;

  roost::testing::TempDir dir;
  roost::RecordingAudioEngine* audio = nullptr;

 private:
  std::unique_ptr<roost::AudioEngine> previousAudio_;
};

// A running scene on the headless host holding the batch nodes the play layer
// makes (sheet and vanish emitter), so that sprites animate and bursts fire.
// Boards and strings made through the fixture are kept until the end.
class BoardTest : public ResourceTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An empty board of 7 × 7 at the play layer's place, or the given colours.
  GOBoard* makeBoard(const Rows& rows = Rows(7, "......."));
  // A string of `length` whose colours are `colors` ("ogbp"; empty: as dealt).
  GOString* makeString(int length = 4, const std::string& colors = "ogbp");
  // Retained until the end of the test: each frame drains the release pool.
  template <class T>
  T* keep(T* object) {
    if (object) {
      object->retain();
      kept_.push_back(object);
    }
    return object;
  }
  void advance(float seconds) { host.advanceTime(seconds); }
  void advanceFrames(int frames) { host.advanceFrames(frames); }
  // Long enough for every bird animation to end.
  void settle() { host.advanceTime(0.5f); }
  // Marks the moment that advanceTo() counts from: when the piece under test was made.
  void markStart() { start_ = host.getFramesRun(); }
  // Runs frames until `seconds` have passed since markStart().
  void advanceTo(float seconds);

  roost::HeadlessHost host;
  roost::Scene* scene = nullptr;
  roost::ParticleBatchNode* vanishBatch = nullptr;

 private:
  std::vector<roost::Object*> kept_;
  uint64_t start_ = 0;
};

// The birds as they are shown: '.' for a hidden bird, else the symbol of the
// frame on show (see puzzle_test::boardFromRows), '?' for none of the birds'.
Rows shownBoard(const GOBoard* board);
// Each bird of the string: '_' hidden, '+' the next one (scale 0.85), 'o' in
// the column (0.65), '?' any other scale.
std::string shownString(const GOString* string);
// The string's colours as symbols, the full length.
std::string stringColors(const GOString* string);
// A finger down on the first cell and over the others in turn, left down on the last.
void drawOver(roost::HeadlessHost& host, const GOBoard* board, const Cells& cells);
// drawOver(), then the finger up on the last cell.
void slideOver(roost::HeadlessHost& host, const GOBoard* board, const Cells& cells);
// A path of new cells, in order.
ObjectArray* pathOf(const Cells& cells);

}  // namespace board_test
