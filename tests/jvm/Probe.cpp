// Natives of org.morrow.test.Probe: what the JVM tests need besides the
// product library's own natives. A drawing context the engine can draw into
// (the test's thread stands in for the host's rendering thread), the pixels
// drawn, and readings of the running scene. Linked against the product
// library, so it sees the same engine and game state the natives drive.
#include <jni.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Arrayi.h"
#include "Clock.h"
#include "GOBoard.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOClock.h"
#include "GOQuit.h"
#include "GORoundOver.h"
#include "GOScorer.h"
#include "GOSetting.h"
#include "GOString.h"
#include "GameLayer.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Index2i.h"
#include "Inventory.h"
#include "JavaBridge.h"
#include "MenuLayer.h"
#include "PauseLayer.h"
#include "Random.h"
#include "Score.h"
#include "ScoreHistory.h"
#include "StoreLayer.h"
#include "TutorialScene.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/ControlSlider.h"

namespace {

std::unique_ptr<roost::OffscreenContext>& context() {
  static std::unique_ptr<roost::OffscreenContext> current;
  return current;
}

template <typename T>
T* findNode(roost::Node* node) {
  if (!node) return nullptr;
  if (auto* found = dynamic_cast<T*>(node)) return found;
  const roost::Array* children = node->getChildren();
  if (!children) return nullptr;
  for (size_t i = 0; i < children->count(); ++i) {
    if (T* found = findNode<T>(static_cast<roost::Node*>(children->objectAtIndex(i)))) {
      return found;
    }
  }
  return nullptr;
}

template <typename T>
int countNodes(roost::Node* node) {
  if (!node) return 0;
  int count = dynamic_cast<T*>(node) ? 1 : 0;
  const roost::Array* children = node->getChildren();
  for (size_t i = 0; children && i < children->count(); ++i) {
    count += countNodes<T>(static_cast<roost::Node*>(children->objectAtIndex(i)));
  }
  return count;
}

roost::Scene* runningScene() {
  roost::Scene* scene = roost::Director::current()->getRunningScene();
  if (auto* transition = dynamic_cast<roost::TransitionScene*>(scene)) {
    return transition->getInScene();
  }
  return scene;
}

jfloatArray pixelsOf(JNIEnv* env, roost::Vec2 world) {
  const roost::Vec2 frame = roost::Director::current()->getView().designToFrame(world);
  const jfloat values[2] = {frame.x, frame.y};
  jfloatArray array = env->NewFloatArray(2);
  if (array) env->SetFloatArrayRegion(array, 0, 2, values);
  return array;
}

std::string fileOfCurrentMode(const std::string& key) {
  return key + "." + GAME_MODE_NAME(globals::currentGameMode());
}

// The lines logged since the capture began, still going to the log's own sink
// too. Lines may come from any thread.
struct CapturedLog {
  std::mutex mutex;
  std::vector<std::string> lines;
};

CapturedLog& capturedLog() {
  static CapturedLog* log = new CapturedLog();  // lives as long as the process
  return *log;
}

GameLayer* gameLayer() {
  // The round faded to counts: a resumed round is loaded when it is built.
  auto* scene = dynamic_cast<GameScene*>(runningScene());
  return scene ? scene->getGameLayer() : nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_makeContext(JNIEnv*, jclass, jint width,
                                                                  jint height) {
  context() = roost::OffscreenContext::create(width, height);
  return context() && context()->makeCurrent() ? JNI_TRUE : JNI_FALSE;
}

// The context goes with everything made in it, as when a phone takes the
// surface away.
JNIEXPORT void JNICALL Java_org_morrow_test_Probe_loseContext(JNIEnv*, jclass) {
  context().reset();
}

JNIEXPORT jintArray JNICALL Java_org_morrow_test_Probe_readPixels(JNIEnv* env, jclass) {
  if (!context()) return nullptr;
  const roost::RgbaImage image = context()->readPixels();
  const auto count = static_cast<jsize>(image.pixels.size() / 4);
  jintArray array = env->NewIntArray(count);
  if (!array) return nullptr;
  env->SetIntArrayRegion(array, 0, count, reinterpret_cast<const jint*>(image.pixels.data()));
  return array;
}

JNIEXPORT jfloat JNICALL Java_org_morrow_test_Probe_coins(JNIEnv*, jclass) {
  return globals::realInventory()->getMoney();
}

JNIEXPORT void JNICALL Java_org_morrow_test_Probe_setTutored(JNIEnv*, jclass, jboolean tutored) {
  globals::gameSetting()->setTutored(tutored == JNI_TRUE);
}

// The game seeds its random source with the time at launch; the tests give
// it a fixed seed after that, so that every run deals the same boards.
JNIEXPORT void JNICALL Java_org_morrow_test_Probe_seedRandom(JNIEnv*, jclass, jlong seed) {
  util::seedRandom(static_cast<long>(seed));
}

JNIEXPORT jint JNICALL Java_org_morrow_test_Probe_pauseLayers(JNIEnv*, jclass) {
  return countNodes<PauseLayer>(roost::Director::current()->getRunningScene());
}

// The director's frame steps since its last purge, and whether it has ended.
JNIEXPORT jlong JNICALL Java_org_morrow_test_Probe_directorSteps(JNIEnv*, jclass) {
  return static_cast<jlong>(roost::Director::current()->getTotalFrames());
}

JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_drewLastFrame(JNIEnv*, jclass) {
  return roost::Director::current()->drewLastStep() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_directorEnded(JNIEnv*, jclass) {
  return roost::Director::current()->hasEnded() ? JNI_TRUE : JNI_FALSE;
}

// "menu", "tutorial", "game" or "other", by the scene that runs or is faded to.
JNIEXPORT jstring JNICALL Java_org_morrow_test_Probe_sceneName(JNIEnv* env, jclass) {
  roost::Scene* scene = runningScene();
  const char* name = "other";
  if (findNode<MenuLayer>(scene)) {
    name = "menu";
  } else if (dynamic_cast<TutorialScene*>(scene)) {
    name = "tutorial";
  } else if (dynamic_cast<GameScene*>(scene)) {
    name = "game";
  }
  return env->NewStringUTF(name);
}

JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_isInTransition(JNIEnv*, jclass) {
  return roost::Director::current()->isInTransition() ? JNI_TRUE : JNI_FALSE;
}

// The centre of a button on the screen, in surface pixels: "play" and
// "menu.store" and "menu.settings" of the menu, "settings.ok" of the settings
// dialog, "pause.resume" of the pause layer, "roundover.home"
// of the round-over panel, "quit.yes" of the quit dialog, "store.earn"
// and "store.back" of the store. Null when that screen is not up.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_Probe_buttonCentre(JNIEnv* env, jclass,
                                                                      jstring which) {
  const std::string name = roost::java::toStdString(env, which);
  roost::Scene* scene = roost::Director::current()->getRunningScene();
  roost::Node* button = nullptr;
  if (MenuLayer* menu = findNode<MenuLayer>(scene)) {
    if (name == "play") button = menu->getPlayButton();
    if (name == "menu.store") button = menu->getStoreButton();
    if (name == "menu.settings") button = menu->getSettingsButton();
    GOButtonWithLabel* resume = menu->getResumeButton();
    if (name == "menu.resume" && resume && resume->getIsTouchEnabled()) button = resume;
  }
  if (PauseLayer* pause = findNode<PauseLayer>(scene)) {
    if (name == "pause.resume") button = pause->getResumeButton();
  }
  if (GORoundOver* over = findNode<GORoundOver>(scene)) {
    if (name == "roundover.home") button = over->getHomeButton();
  }
  if (GOQuit* quit = findNode<GOQuit>(scene)) {
    if (name == "quit.yes") button = quit->getYesButton();
  }
  if (GOSetting* settings = findNode<GOSetting>(scene)) {
    if (name == "settings.ok") button = settings->getOkButton();
  }
  if (StoreLayer* store = findNode<StoreLayer>(scene)) {
    if (name == "store.earn") button = store->getEarnButton();
    if (name == "store.back") button = store->getBackButton();
  }
  if (!button || !button->getParent()) return nullptr;
  return pixelsOf(env, button->getParent()->convertToWorldSpace(button->getPosition()));
}

// How often "event_come_to_foreground" was posted since the first call.
JNIEXPORT jint JNICALL Java_org_morrow_test_Probe_foregroundEvents(JNIEnv*, jclass) {
  static int posts = 0;
  static roost::Object* observer = nullptr;  // lives as long as the process
  if (!observer) {
    struct Observer : roost::Object {};
    observer = new Observer();
    roost::NotificationCenter::current().addObserver(observer, "event_come_to_foreground",
                                                     [](roost::Object*) { ++posts; });
  }
  return posts;
}

// Which application object runs, to tell a second one from the first.
JNIEXPORT jlong JNICALL Java_org_morrow_test_Probe_application(JNIEnv*, jclass) {
  return static_cast<jlong>(reinterpret_cast<intptr_t>(roost::Application::current()));
}

// The board's colours row by row (-1 for an empty cell); null outside a round.
JNIEXPORT jintArray JNICALL Java_org_morrow_test_Probe_boardColors(JNIEnv* env, jclass) {
  GameLayer* layer = gameLayer();
  GOBoard* board = layer ? layer->getBoard() : nullptr;
  if (!board) return nullptr;
  std::vector<jint> colors;
  for (int y = 0; y < board->getHeight(); ++y) {
    for (int x = 0; x < board->getWidth(); ++x) {
      colors.push_back(board->colorAtIndex(Index2i::create(x, y)));
    }
  }
  jintArray array = env->NewIntArray(static_cast<jsize>(colors.size()));
  if (array) env->SetIntArrayRegion(array, 0, static_cast<jsize>(colors.size()), colors.data());
  return array;
}

// The round's clock (elapsed, duration), its score with the points still
// counting up (as a save keeps it), then the string's colours; null outside a
// round.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_Probe_roundFacts(JNIEnv* env, jclass) {
  GameLayer* layer = gameLayer();
  if (!layer || !layer->getClock() || !layer->getClock()->getClock() || !layer->getScorer() ||
      !layer->getScorer()->getScore() || !layer->getString() ||
      !layer->getString()->getColorArray()) {
    return nullptr;
  }
  const Clock* clock = layer->getClock()->getClock();
  const GOScorer* scorer = layer->getScorer();
  std::vector<jfloat> facts{clock->getElapse(), clock->getDuration(),
                            scorer->getScore()->getValue() + scorer->getPendingPoints()};
  const Arrayi* colors = layer->getString()->getColorArray();
  for (int i = 0; i < colors->getSize(); ++i)
    facts.push_back(static_cast<jfloat>(colors->valueAt(i)));
  jfloatArray array = env->NewFloatArray(static_cast<jsize>(facts.size()));
  if (array) env->SetFloatArrayRegion(array, 0, static_cast<jsize>(facts.size()), facts.data());
  return array;
}

JNIEXPORT jint JNICALL Java_org_morrow_test_Probe_boardWidth(JNIEnv*, jclass) {
  GameLayer* layer = gameLayer();
  return layer && layer->getBoard() ? layer->getBoard()->getWidth() : 0;
}

// The centre of cell (x, y) in surface pixels.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_Probe_cellCentre(JNIEnv* env, jclass, jint x,
                                                                    jint y) {
  GameLayer* layer = gameLayer();
  GOBoard* board = layer ? layer->getBoard() : nullptr;
  if (!board) return nullptr;
  // The board is no node of its own: its birds stand in the play layer's space.
  return pixelsOf(env, layer->convertToWorldSpace(board->birdPositionAtIndex(x, y)));
}

JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_roundOverShown(JNIEnv*, jclass) {
  return findNode<GORoundOver>(roost::Director::current()->getRunningScene()) ? JNI_TRUE
                                                                              : JNI_FALSE;
}

// What the save files of the current mode hold now, read afresh from the
// files by the game's own readers.
JNIEXPORT jboolean JNICALL Java_org_morrow_test_Probe_savedRoundLoadable(JNIEnv*, jclass) {
  GameState* state = GameState::create(fileOfCurrentMode("game-state"));
  return state && state->loadable() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jfloat JNICALL Java_org_morrow_test_Probe_coinsOnDisk(JNIEnv*, jclass) {
  Inventory* inventory = Inventory::create(Inventory::kFileName);
  return inventory ? inventory->getMoney() : -1;
}

JNIEXPORT jint JNICALL Java_org_morrow_test_Probe_scoresRecorded(JNIEnv*, jclass) {
  ScoreHistory* history = ScoreHistory::create(fileOfCurrentMode("score-history"));
  return history ? static_cast<jint>(history->getScoreList().size()) : -1;
}

// The log from here on is kept for takeLog as well as written where it went.
JNIEXPORT void JNICALL Java_org_morrow_test_Probe_captureLog(JNIEnv*, jclass) {
  static bool capturing = false;
  if (capturing) return;
  capturing = true;
  auto previous = std::make_shared<roost::LogSink>();
  *previous = roost::setLogSink([previous](roost::LogLevel level, const std::string& line) {
    {
      std::lock_guard<std::mutex> lock(capturedLog().mutex);
      capturedLog().lines.push_back(line);
    }
    if (*previous) (*previous)(level, line);
  });
}

// The lines captured since the last call.
JNIEXPORT jobjectArray JNICALL Java_org_morrow_test_Probe_takeLog(JNIEnv* env, jclass) {
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(capturedLog().mutex);
    lines.swap(capturedLog().lines);
  }
  jclass stringClass = env->FindClass("java/lang/String");
  if (!stringClass) return nullptr;
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), stringClass, nullptr);
  env->DeleteLocalRef(stringClass);
  for (size_t i = 0; array && i < lines.size(); ++i) {
    jstring line = env->NewStringUTF(lines[i].c_str());
    env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
    env->DeleteLocalRef(line);
  }
  return array;
}

// The volumes of the settings store, as the settings dialog stores them.
JNIEXPORT void JNICALL Java_org_morrow_test_Probe_setStoredVolumes(JNIEnv*, jclass, jfloat music,
                                                                   jfloat effect) {
  globals::gameSetting()->setMusicVolumn(music);
  globals::gameSetting()->setEffectVolumn(effect);
}

// The colour of one cell of the round's board, and of every bird of its string.
JNIEXPORT void JNICALL Java_org_morrow_test_Probe_setBoardColor(JNIEnv*, jclass, jint x, jint y,
                                                                jint color) {
  GameLayer* layer = gameLayer();
  if (layer && layer->getBoard()) layer->getBoard()->setColor(color, Index2i::create(x, y), false);
}

JNIEXPORT void JNICALL Java_org_morrow_test_Probe_setStringColors(JNIEnv*, jclass, jint color) {
  GameLayer* layer = gameLayer();
  GOString* string = layer ? layer->getString() : nullptr;
  const Arrayi* colors = string ? string->getColorArray() : nullptr;
  for (int i = 0; colors && i < colors->getSize(); ++i) string->setColor(color, i);
}

// One call of the current sound engine, by name, with an effect path or id as
// it takes; answers the effect id played, whether the track plays, or 0.
JNIEXPORT jlong JNICALL Java_org_morrow_test_Probe_sound(JNIEnv* env, jclass, jstring call,
                                                         jstring path, jlong effect) {
  roost::AudioEngine& engine = roost::AudioEngine::current();
  const std::string name = roost::java::toStdString(env, call);
  const auto id = static_cast<roost::AudioEngine::EffectId>(effect);
  if (name == "play" || name == "playLooped") {
    return engine.playEffect(roost::java::toStdString(env, path), name == "playLooped");
  }
  if (name == "stop") {
    engine.stopEffect(id);
  } else if (name == "pause") {
    engine.pauseEffect(id);
  } else if (name == "resume") {
    engine.resumeEffect(id);
  } else if (name == "stopAll") {
    engine.stopAllEffects();
  } else if (name == "pauseAll") {
    engine.pauseAllEffects();
  } else if (name == "resumeAll") {
    engine.resumeAllEffects();
  } else {
    return -1;
  }
  return 0;
}

// The point of the settings dialog's "music" or "effect" slider that stands
// for `share` of its range (beyond 0 ... 1: past its ends), in surface pixels;
// null while the dialog is not up.
JNIEXPORT jfloatArray JNICALL Java_org_morrow_test_Probe_sliderPoint(JNIEnv* env, jclass,
                                                                     jstring which, jfloat share) {
  GOSetting* settings = findNode<GOSetting>(roost::Director::current()->getRunningScene());
  if (!settings) return nullptr;
  const std::string name = roost::java::toStdString(env, which);
  roost::ControlSlider* slider = name == "music"    ? settings->getMusicSlider()
                                 : name == "effect" ? settings->getEffectSlider()
                                                    : nullptr;
  if (!slider) return nullptr;
  const roost::Size size = slider->getContentSize();
  return pixelsOf(env, slider->convertToWorldSpace({share * size.width, size.height / 2}));
}

}  // extern "C"
