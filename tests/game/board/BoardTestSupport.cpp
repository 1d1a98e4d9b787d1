/*
 * Prepares resources, a running scene and touch input for board tests, and turns boards and
 * strings back into text a test can compare. Suite setup fills the process-wide caches once; each
 * test then swaps in its own audio engine and, at its end, drops what it made before leftovers are
 * counted. The search paths pass from suite setup to suite teardown through a function-local
 * static. The free functions keep no state of their own: they read birds and colours, send touches
 * through the host or build a path.
 */
#include "BoardTestSupport.h"

#include <algorithm>
#include <cmath>

#include "Arrayi.h"
#include "BatchNodeCache.h"
#include "Color.h"
#include "GOBird.h"
#include "GOBoard.h"
#include "GOString.h"
#include "Globals.h"
#include "Index2i.h"
#include "Matrixi.h"
#include "ObjectArray.h"
#include "ParticleSystemCache.h"
#include "PuzzleTestSupport.h"
#include "engine/actions/ActionManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Scheduler.h"

namespace board_test {

namespace {

// The suite hooks are static and run without a fixture object, so the paths to restore cannot sit
// in an ordinary member.
std::vector<std::string>& savedRoots() {
  static std::vector<std::string> roots;
  return roots;
}

}  // namespace

void ResourceTest::SetUpTestSuite() {
  roost::FileSystem* files = roost::FileSystem::current();
  savedRoots() = files->getSearchPaths();
  files->setSearchPaths({PERCH_RESOURCE_DIR});
  // Drained here, so that what the caches keep is all that stays.
  roost::AutoreleasePool pool;
  // The search paths have to be set by now, because the sheet and the emitters are named relative
  // to the resource root.
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(kSheet);
  for (const char* emitter : {kVanishEmitter, kWindEmitter}) {
    roost::TextureCache::current().addImage(roost::EmitterConfig::fromFile(emitter).texturePath);
  }
  BatchNodeCache::sharedInstance();
  ParticleSystemCache::sharedInstance();
}

void ResourceTest::TearDownTestSuite() {
  // The frames and pictures go again: a later suite of another fixture that
  // empties the texture cache itself would otherwise free objects it did not
  // make, and a later suite of this one would find the frames still there
  // without their picture and load it again in its first test.
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().removeSpriteFrames();
  roost::TextureCache::current().removeAllTextures();
  roost::FileSystem::current()->setSearchPaths(savedRoots());
}

ResourceTest::ResourceTest() {
  auto recording = std::make_unique<roost::RecordingAudioEngine>();
  // Taken before the move empties the unique_ptr; the tests read the recorded calls through it
  // until the destructor puts the earlier engine back.
  audio = recording.get();
  previousAudio_ = roost::AudioEngine::setCurrent(std::move(recording));
}

ResourceTest::~ResourceTest() {
  roost::AudioEngine::setCurrent(std::move(previousAudio_));
}

void ResourceTest::emptyCaches() {
  BatchNodeCache::sharedInstance()->setCache(roost::Dictionary::create());
  ParticleSystemCache::sharedInstance()->clear();
}

size_t ResourceTest::timesPlayed(const std::string& path) const {
  const std::vector<std::string> played = audio->pathsOf(roost::AudioOperation::PlayEffect);
  return static_cast<size_t>(std::count(played.begin(), played.end(), path));
}

// The order matters: the director, the caches and the globals let go of their objects before the
// base fixture's teardown, so that these do not count as left behind.
void ResourceTest::TearDown() {
  roost::Director::current()->purge();
  emptyCaches();
  globals::resetForTests();
  EngineTest::TearDown();
  // These expectations do not end the function, so the removal below still runs and one test's
  // leftovers cannot fail the next.
  EXPECT_EQ(roost::ActionManager::current().targetCount(), 0u) << "actions left behind";
  EXPECT_EQ(roost::Scheduler::current().targetCount(), 0u) << "timers left behind";
  roost::ActionManager::current().removeAllActions();
  roost::Scheduler::current().unscheduleAll();
}

void BoardTest::SetUp() {
  scene = roost::Scene::create();
  BatchNodeCache* batches = BatchNodeCache::sharedInstance();
  ParticleSystemCache::sharedInstance()->clear();
  vanishBatch = batches->particleBatchNode(kVanishEmitter, true);
  scene->addChild(batches->spriteBatchNode(kSheet, true));
  scene->addChild(vanishBatch);
  roost::Director::current()->runWithScene(scene);
  host.advanceFrames(1);
  ASSERT_EQ(roost::Director::current()->getRunningScene(), scene);
}

void BoardTest::TearDown() {
  // The fixture's own references go first, or the base teardown would still find the kept boards
  // and strings alive.
  for (roost::Object* object : kept_) object->release();
  kept_.clear();
  ResourceTest::TearDown();
}

// Rounds to the nearest whole frame, counted from the mark and not from the last call, so rounding
// does not add up over several calls. At 60 frames a second, 0.5 seconds is frame 30; with 12
// already run, 18 follow. A moment already passed runs nothing, which also keeps the unsigned
// difference from wrapping.
void BoardTest::advanceTo(float seconds) {
  const auto target = static_cast<uint64_t>(seconds / host.getFrameInterval() + 0.5f);
  const uint64_t done = host.getFramesRun() - start_;
  if (target > done) host.advanceFrames(static_cast<int>(target - done));
}

GOBoard* BoardTest::makeBoard(const Rows& rows) {
  GOBoard* board = keep(GOBoard::create(7, 7));
  board->setPosition(245, 0.5f);
  Matrixi* colors = puzzle_test::boardFromRows(rows);
  // A matrix of another size is not set, and the board keeps the colours it was created with.
  if (colors->getWidth() == 7 && colors->getHeight() == 7) board->setColorMatrix(colors);
  return board;
}

GOString* BoardTest::makeString(int length, const std::string& colors) {
  GOString* string = keep(GOString::create(length));
  string->setPosition(171, 218);
  if (!colors.empty()) string->setColorArray(puzzle_test::colorsFromSymbols(colors, length));
  return string;
}

namespace {

// Visibility is tested first, so a hidden bird gives '.' whatever frame it holds.
char shownSymbol(const GOBird* bird) {
  const roost::Sprite* sprite = bird->getSprite();
  if (!sprite->isVisible()) return '.';
  for (int color = 0; color < kColorCount; ++color) {
    const roost::SpriteFrame* frame =
        roost::SpriteFrameCache::current().spriteFrameByName(GOBird::frameNameOfColor(color));
    if (sprite->isFrameDisplayed(frame)) return puzzle_test::symbolOfColor(color);
  }
  return '?';
}

}  // namespace

Rows shownBoard(const GOBoard* board) {
  Rows rows;
  // Goes from the highest y down, so the first text row is the top of the board. The birds are
  // stored row by row from y = 0: on a 7 by 7 board, x = 2 and y = 1 is bird 9, shown at
  // rows[5][2].
  for (int y = board->getHeight() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < board->getWidth(); ++x) {
      row += shownSymbol(roost::objectAt<GOBird>(board->getBirdMatrix(),
                                                 static_cast<size_t>(x + y * board->getWidth())));
    }
    rows.push_back(row);
  }
  return rows;
}

std::string shownString(const GOString* string) {
  std::string shown;
  for (roost::Object* item : *string->getBirdArray()) {
    const roost::Sprite* sprite = static_cast<GOBird*>(item)->getSprite();
    if (!sprite->isVisible()) {
      // Hidden wins over scale; the scales are compared with a small tolerance, and a bird caught
      // between the two sizes gives '?'.
      shown += '_';
    } else if (std::fabs(sprite->getScale() - GOString::kNextBirdScale) < 1e-4f) {
      shown += '+';
    } else if (std::fabs(sprite->getScale() - GOString::kBirdScale) < 1e-4f) {
      shown += 'o';
    } else {
      shown += '?';
    }
  }
  return shown;
}

// Reads the colour array and not the sprites, so it can differ from what is on show during an
// animation.
std::string stringColors(const GOString* string) {
  std::string colors;
  const Arrayi* array = string->getColorArray();
  for (int i = 0; i < array->getSize(); ++i)
    colors += puzzle_test::symbolOfColor(array->valueAt(i));
  return colors;
}

// Sends one move per cell with no points between, and runs no frames itself. A single cell gives
// only the touch down.
void drawOver(roost::HeadlessHost& host, const GOBoard* board, const Cells& cells) {
  if (cells.empty()) return;
  host.touchDown(1, board->birdPositionAtIndex(cells.front().first, cells.front().second));
  for (size_t k = 1; k < cells.size(); ++k) {
    host.touchMove(1, board->birdPositionAtIndex(cells[k].first, cells[k].second));
  }
}

void slideOver(roost::HeadlessHost& host, const GOBoard* board, const Cells& cells) {
  // Needed although drawOver() has the same check, since back() must not be called on an empty
  // list.
  if (cells.empty()) return;
  drawOver(host, board, cells);
  host.touchUp(1, board->birdPositionAtIndex(cells.back().first, cells.back().second));
}

// Cells are added unchecked, so a repeated cell appears twice, as two separate objects.
ObjectArray* pathOf(const Cells& cells) {
  ObjectArray* path = ObjectArray::create();
  for (const auto& [x, y] : cells) path->addObject(Index2i::create(x, y));
  return path;
}

}  // namespace board_test
