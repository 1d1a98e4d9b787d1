/*
 * Runs a real GameScene on the headless host and gives round tests short ways to set its board and
 * string, move a finger and read back colours and sounds. The helpers that touch the board or
 * string go through the layer, which is null until startRound has run.
 */
#include "RoundTestSupport.h"

#include "AudioManager.h"
#include "GOBoard.h"
#include "GOItemBar.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "Globals.h"
#include "Localization.h"
#include "PuzzleTestSupport.h"
#include "RoundedRectangle.h"
#include "TutorialPresentationLayer.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/node/Node.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace round_test {

void RoundTest::SetUpTestSuite() {
  ResourceTest::SetUpTestSuite();
  // Local to this function, so it is gone before the first test begins.
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kStoreSheet);
  // A round that is played again before the tutorial has been seen leads to
  // the tutorial, with its mask's circle.
  for (const char* picture :
       {GameLayer::kBackgroundPicture, RoundedRectangle::kPicture, "Images/streak.png",
        GOItemBar::kPanelPicture, TutorialPresentationLayer::kMaskCirclePicture}) {
    roost::TextureCache::current().addImage(picture);
  }
  // The result is dropped: the call is made so that the texts are loaded now and not inside a
  // test.
  util::localizedStringForKey(GameLayer::kNoPlaceKey);
}

void RoundTest::TearDown() {
  // Scene is null when a test never started a round. The layer was not retained here, so its
  // pointer is just cleared.
  if (scene) scene->release();
  scene = nullptr;
  layer = nullptr;
  ResourceTest::TearDown();
}

// Sets the mode before the scene is created. The extra reference keeps the scene pointer valid
// even after the director moves on to another scene; TearDown gives back one reference, so start
// one round per test.
void RoundTest::startRound(GameMode mode) {
  globals::gameSetting()->setGameMode(mode);
  scene = GameScene::create();
  ASSERT_NE(scene, nullptr);
  scene->retain();
  layer = scene->getGameLayer();
  roost::Director::current()->runWithScene(scene);
  host.advanceFrames(1);
  ASSERT_EQ(roost::Director::current()->getRunningScene(), scene);
}

void RoundTest::setBoard(const Rows& rows) {
  layer->getBoard()->setColorMatrix(puzzle_test::boardFromRows(rows));
  // Must follow the new colours, since the elimination rule is chosen from them.
  layer->initEliminationMode();
}

void RoundTest::setString(const std::string& colors) {
  layer->getString()->setColorArray(puzzle_test::colorsFromSymbols(colors));
}

void RoundTest::draw(const Cells& cells) {
  board_test::drawOver(host, layer->getBoard(), cells);
}

void RoundTest::slide(const Cells& cells) {
  board_test::slideOver(host, layer->getBoard(), cells);
}

Rows RoundTest::boardColors() const {
  return puzzle_test::rowsFromBoard(layer->getBoard()->getColorMatrix());
}

// Looks up each played path among the named effects; a path without a name keeps its "?" prefix,
// so an unexpected sound still shows up in a comparison.
std::vector<std::string> RoundTest::effectsPlayed() const {
  std::vector<std::string> names;
  const auto& files = globals::audioManager()->getEffectFiles();
  for (const std::string& path : audio->pathsOf(roost::AudioOperation::PlayEffect)) {
    std::string name = "?" + path;
    for (const auto& [effect, file] : files) {
      if (file == path) name = effect;
    }
    names.push_back(name);
  }
  return names;
}

// The bounding box is in the parent's space, so the parent converts its two opposite corners.
// Under an unscaled parent at (100, 50), a box from (10, 20) to (30, 60) becomes origin (110, 70),
// size 20 by 40. A rotated parent would need all four corners.
roost::Rect worldBox(const roost::Node* node) {
  const roost::Rect box = node->boundingBox();
  const roost::Vec2 low = node->getParent()->convertToWorldSpace(box.origin);
  const roost::Vec2 high = node->getParent()->convertToWorldSpace({box.maxX(), box.maxY()});
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace round_test
