#include "RoundTestSupport.h"

#include "Arrayi.h"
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
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace round_test {

void RoundTest::SetUpTestSuite() {
  ResourceTest::SetUpTestSuite();
  roost::AutoreleasePool pool;
  roost::SpriteFrameCache::current().addSpriteFramesWithFile(GameLayer::kStoreSheet);
  // A round that is played again before the tutorial has been seen leads to
  // the tutorial, with its mask's circle.
  for (const char* picture :
       {GameLayer::kBackgroundPicture, RoundedRectangle::kPicture, "Images/streak.png",
        GOItemBar::kPanelPicture, TutorialPresentationLayer::kMaskCirclePicture}) {
    roost::TextureCache::current().addImage(picture);
  }
  util::localizedStringForKey(GameLayer::kNoPlaceKey);
}

void RoundTest::TearDown() {
  if (scene) scene->release();
  scene = nullptr;
  layer = nullptr;
  ResourceTest::TearDown();
}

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
  layer->initEliminationMode();
}

void RoundTest::setString(const std::string& colors) {
  static const std::string kSymbols = "ogbp*";
  Arrayi* array = Arrayi::create(static_cast<int>(colors.size()), 0);
  for (size_t i = 0; i < colors.size(); ++i) {
    array->setValue(static_cast<int>(kSymbols.find(colors[i])), static_cast<int>(i));
  }
  layer->getString()->setColorArray(array);
}

void RoundTest::draw(const Cells& cells) {
  const GOBoard* board = layer->getBoard();
  for (size_t k = 0; k < cells.size(); ++k) {
    const roost::Vec2 point = board->birdPositionAtIndex(cells[k].first, cells[k].second);
    if (k == 0) {
      host.touchDown(1, point);
    } else {
      host.touchMove(1, point);
    }
  }
}

void RoundTest::slide(const Cells& cells) {
  draw(cells);
  host.touchUp(1, layer->getBoard()->birdPositionAtIndex(cells.back().first, cells.back().second));
}

Rows RoundTest::boardColors() const {
  return puzzle_test::rowsFromBoard(layer->getBoard()->getColorMatrix());
}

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

}  // namespace round_test
