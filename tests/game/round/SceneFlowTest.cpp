/*
 * Runs the whole game on a simulated host and checks how it moves between menu, tutorial, round
 * and overlays, and what the background, the back key and repeated input do to that. The tests act
 * as a player would, through taps, keys and host events, and then look at the running scene, the
 * open overlays, the audio calls and the logged reports. Time moves only when a test advances it:
 * kPulse lets a tapped button finish its pulse and act, and settle() lets a scene change finish.
 * Settings, saved round and scene manager are shared through globals, so whatever a test stores
 * there has to be in place before launch() if the menu is to show it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "AudioManager.h"
#include "FlowTestSupport.h"
#include "GOButton.h"
#include "GOButtonWithLabel.h"
#include "GOCredits.h"
#include "GOQuit.h"
#include "GOReadyGo.h"
#include "GOSetting.h"
#include "GameLayer.h"
#include "GameManager.h"
#include "GameScene.h"
#include "GameSetting.h"
#include "GameState.h"
#include "Globals.h"
#include "Localization.h"
#include "MenuLayer.h"
#include "MenuScene.h"
#include "PauseLayer.h"
#include "ScoreHistory.h"
#include "StoreLayer.h"
#include "TutorialScene.h"
#include "engine/app/Application.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"
#include "engine/input/KeyEvent.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlSlider.h"
#include "engine/ui/Menu.h"
#include "engine/widgets/FocusFrame.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/MenuFocus.h"
#include "support/CaseName.h"

namespace flow_test {
namespace {

using SceneFlowTest = FlowTest;

TEST_F(SceneFlowTest, TheLaunchFadesToTheMenuWithMusicAndTheEffectsLoaded) {
  // The application is made here by hand instead of through launch(), so that the test can look at
  // the very first frame, while the menu is still fading in.
  app = std::make_unique<GameApp>(7);
  ASSERT_TRUE(host.launch(*app));
  EXPECT_EQ(roost::Director::current()->getView().getDesignResolutionSize(),
            (roost::Size{800, 480}));
  EXPECT_EQ(audio->pathsOf(roost::AudioOperation::PlayMusic).size(), 1u);
  EXPECT_FALSE(audio->pathsOf(roost::AudioOperation::PreloadEffect).empty());
  host.advanceFrames(1);
  EXPECT_TRUE(roost::Director::current()->isInTransition()) << "the menu fades in";
  settle();
  ASSERT_NE(menu(), nullptr);
  EXPECT_FALSE(globals::tutorial());
}

TEST_F(SceneFlowTest, ASecondSurfaceCreationPostsTheForegroundWithoutASecondApplication) {
  std::unique_ptr<GameApp> made;
  // The same unique_ptr goes into both calls. While it is empty, the call fills it and launches
  // the game; once it holds an application, the call leaves it alone and only posts the foreground
  // notification.
  ASSERT_TRUE(GameApp::surfaceCreated(1280, 720, made));
  ASSERT_NE(made, nullptr);
  // Kept only to compare addresses, which shows that the second call did not replace the
  // application.
  const GameApp* first = made.get();
  EXPECT_EQ(roost::Application::current(), first);
  EXPECT_EQ(roost::Director::current()->getView().getFrameSize(), (roost::Size{1280, 720}));
  settle();
  ASSERT_NE(menu(), nullptr);

  // The RefPtr keeps the observer's target alive until it is unregistered at the end.
  roost::RefPtr<roost::Node> listener(roost::Node::create());
  int posts = 0;
  roost::NotificationCenter::current().addObserver(
      listener.get(), AudioManager::kForegroundNotification, [&posts](roost::Object*) { ++posts; });
  ASSERT_TRUE(GameApp::surfaceCreated(1280, 720, made));
  EXPECT_EQ(made.get(), first);
  EXPECT_EQ(posts, 1);
  EXPECT_NE(menu(), nullptr) << "the game goes on where it was";
  // The callback holds a reference to the local `posts`, so it has to be unregistered before the
  // test returns.
  roost::NotificationCenter::current().removeObserver(listener.get(),
                                                      AudioManager::kForegroundNotification);
}

// There is no markTutored() here, so the first Play leads to the tutorial. The tutored flag is
// already set while the tutorial runs, not when it is finished, so leaving early still makes the
// second Play start a round.
TEST_F(SceneFlowTest, TheFirstPlayRunsTheTutorialAndThenPlayRunsARound) {
  launch();
  tap(menu()->getPlayButton());
  advance(kPulse);
  settle();
  ASSERT_NE(running<TutorialScene>(), nullptr);
  EXPECT_TRUE(globals::tutorial());
  EXPECT_TRUE(globals::gameSetting()->getTutored());
  globals::gameManager()->runScene(SCENE_MENU);
  // The fade has to end before the next tap, because scene requests made during a fade are
  // ignored.
  settle();
  tap(menu()->getPlayButton());
  advance(kPulse);
  settle();
  ASSERT_NE(round(), nullptr);
  EXPECT_FALSE(globals::tutorial());
}

TEST_F(SceneFlowTest, TheTutorialButtonRunsTheTutorialEvenWhenSeen) {
  // With the flag set, Play would start a round, so reaching the tutorial shows that this button
  // does not look at the flag.
  markTutored();
  launch();
  tap(menu()->getTutorialButton());
  advance(kPulse);
  settle();
  EXPECT_NE(running<TutorialScene>(), nullptr);
}

// A second tap, or a second request of any kind, while a scene change fades
// builds no second scene: nothing is counted twice.
TEST_F(SceneFlowTest, RequestsWhileASceneChangeFadesAreIgnored) {
  markTutored();
  launch();
  tap(menu()->getPlayButton());
  // Only the pulse is waited out. A settle() here would finish the fade, and the requests below
  // would be accepted.
  advance(kPulse);
  ASSERT_TRUE(roost::Director::current()->isInTransition());
  roost::Scene* next = roost::Director::current()->getRunningScene();
  // Emptied so that the messages found below can only come from the three requests that follow.
  reports.clear();
  globals::gameManager()->runScene(SCENE_GAME);
  globals::gameManager()->runScene(SCENE_MENU, false);
  globals::gameManager()->restartScene();
  EXPECT_EQ(roost::Director::current()->getRunningScene(), next);
  EXPECT_TRUE(reports.logged("GameManager: runScene while a scene change is fading is ignored"));
  EXPECT_TRUE(
      reports.logged("GameManager: restartScene while a scene change is fading is ignored"));
  settle();
  EXPECT_NE(round(), nullptr);
}

TEST_F(SceneFlowTest, TwoQuickTapsOnPlayRunOneRound) {
  markTutored();
  globals::scoreHistory();
  launch();
  // No time passes between these taps, so the second one and the one on resume both fall within
  // the first button's pulse.
  tap(menu()->getPlayButton());
  tap(menu()->getPlayButton());
  tap(menu()->getResumeButton());
  advance(kPulse);
  settle();
  ASSERT_NE(round(), nullptr);
  EXPECT_EQ(overlayCount<GameLayer>(), 1);
}

// Covers three requests that cannot be met: an unknown scene to run, an unknown scene to build,
// and a restart while the menu is showing. They add one assertion apiece, in the order of the
// calls, and the menu stays.
TEST_F(SceneFlowTest, TheSceneManagerReportsWhatItCannotRun) {
  markTutored();
  launch();
  reports.clear();
  globals::gameManager()->runScene(7, false);
  EXPECT_EQ(globals::gameManager()->getSceneToRun(-1), nullptr);
  globals::gameManager()->restartScene();
  const std::vector<std::string> shown = reports.assertions();
  ASSERT_EQ(shown.size(), 3u);
  // rfind with position 0 matches only at the start of the text, so this is a prefix test. The
  // line number that follows is left out of it, and edits to GameManager do not break the test.
  EXPECT_EQ(shown[0].rfind("Classes/GameManager function:runScene line:", 0), 0u);
  EXPECT_EQ(shown[1].rfind("Classes/GameManager function:getSceneToRun line:", 0), 0u);
  EXPECT_EQ(shown[2].rfind("Classes/GameManager function:restartScene line:", 0), 0u);
  settle();
  EXPECT_NE(menu(), nullptr) << "nothing ran";
}

TEST_F(SceneFlowTest, GoingToTheBackgroundPausesAndSavesARunningRound) {
  markTutored();
  launch();
  playFromMenu();
  host.enterBackground();
  // The last audio call is read straight after the host event, before later frames can add calls
  // of their own.
  EXPECT_EQ(audio->calls().back().operation, roost::AudioOperation::PauseMusic);
  EXPECT_FALSE(roost::Director::current()->isAnimating());
  ASSERT_EQ(overlayCount<PauseLayer>(), 1);
  EXPECT_TRUE(round()->getPaused());
  EXPECT_TRUE(globals::gameState()->loadable());
  // Frames asked for in the background must not wake the round or remove its pause layer.
  host.advanceFrames(120);
  host.enterForeground();
  EXPECT_TRUE(roost::Director::current()->isAnimating());
  EXPECT_EQ(audio->calls().back().operation, roost::AudioOperation::ResumeMusic);
  // Coming to the foreground is not enough to resume. Two seconds on, the round still waits for
  // the player.
  advance(2);
  EXPECT_TRUE(round()->getPaused()) << "it waits under the pause layer";
  // A second trip adds no second pause layer.
  host.enterBackground();
  host.enterForeground();
  EXPECT_EQ(overlayCount<PauseLayer>(), 1);
}

TEST_F(SceneFlowTest, TheBackgroundDuringTheReadyGoBannerChangesNothing) {
  markTutored();
  launch();
  // Play is tapped by hand and only the fade is waited out, so the ready-go banner is still up
  // when the background comes.
  tap(menu()->getPlayButton());
  advance(kPulse);
  settle();
  ASSERT_NE(overlay<GOReadyGo>(), nullptr);
  host.enterBackground();
  host.enterForeground();
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
  advance(1.05f);
  EXPECT_FALSE(round()->getPaused()) << "the banner resumes the round as ever";
}

TEST_F(SceneFlowTest, TheBackgroundDuringTheStoreChangesNothingAndTheForegroundFetchesPoints) {
  useAdsHost();
  markTutored();
  launch();
  playFromMenu();
  tap(round()->getStoreButton());
  advance(kPulse + 0.1f);
  ASSERT_EQ(overlayCount<StoreLayer>(), 1);
  // Counted after the store has opened, so that fetches made until then do not matter. The trip
  // through the background must add exactly one.
  const int points = hostApp.callsOf("updatePoints");
  host.enterBackground();
  host.enterForeground();
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
  EXPECT_EQ(overlayCount<StoreLayer>(), 1);
  EXPECT_EQ(hostApp.callsOf("updatePoints"), points + 1);
}

TEST_F(SceneFlowTest, TheBackgroundInTheMenuOnlyPausesTheMusic) {
  launch();
  host.enterBackground();
  host.enterForeground();
  EXPECT_NE(menu(), nullptr);
  EXPECT_EQ(hostApp.callsOf("updatePoints"), 0) << "the store is not open";
  // With no round running there is nothing to save, so the trip leaves no round to resume.
  EXPECT_FALSE(globals::gameState()->loadable());
}

// The back key on each screen: what it does at once, without a button's pulse.
TEST_F(SceneFlowTest, TheBackKeyOnEachScreen) {
  markTutored();
  launch();
  // Menu: the quit dialog; there: no.
  pressBack();
  // No time is advanced between the key and the check, here and at the dialogs below. That is what
  // tells the back key from a tapped button, which acts only after its pulse.
  ASSERT_EQ(overlayCount<GOQuit>(), 1);
  EXPECT_FALSE(menu()->getMainMenu()->isTouchEnabled());
  pressBack();
  EXPECT_EQ(overlayCount<GOQuit>(), 0);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  // Settings: OK.
  tap(menu()->getSettingsButton());
  advance(kPulse);
  ASSERT_EQ(overlayCount<GOSetting>(), 1);
  pressBack();
  EXPECT_EQ(overlayCount<GOSetting>(), 0);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  // A round: the pause layer at once; there: resume at once.
  playFromMenu();
  pressBack();
  ASSERT_EQ(overlayCount<PauseLayer>(), 1);
  EXPECT_TRUE(round()->getPaused());
  pressBack();
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
  EXPECT_FALSE(round()->getPaused());
  // The store over the round: back to the round.
  tap(round()->getStoreButton());
  advance(kPulse + 0.1f);
  ASSERT_EQ(overlayCount<StoreLayer>(), 1);
  pressBack();
  // The store, unlike the dialogs above, is given half a second to go away before the checks.
  advance(0.5f);
  EXPECT_EQ(overlayCount<StoreLayer>(), 0);
  EXPECT_FALSE(round()->getPaused());
}

TEST_F(SceneFlowTest, TheBackKeyDuringTheBannerAndTheCreditsDoesNothing) {
  markTutored();
  launch();
  tap(menu()->getEggsButton());
  advance(kPulse + 0.1f);
  ASSERT_EQ(overlayCount<GOCredits>(), 1);
  pressBack();
  EXPECT_EQ(overlayCount<GOQuit>(), 0);
  // This tap on Play must be lost, since the credits have switched the menu off. The wait after it
  // is long enough for the credits to close, and the same tap then starts a round.
  tap(menu()->getPlayButton());
  advance(1.5f);
  EXPECT_EQ(overlayCount<GOCredits>(), 0) << "it closed itself";
  tap(menu()->getPlayButton());
  advance(kPulse);
  settle();
  ASSERT_NE(overlay<GOReadyGo>(), nullptr);
  pressBack();
  EXPECT_EQ(overlayCount<PauseLayer>(), 0);
}

// Nothing else says that the nest opens the credits: it swells visibly, and
// the keys' focus ring goes to it as to any button.
TEST_F(SceneFlowTest, TheNestLooksLikeSomethingToTap) {
  markTutored();
  launch();
  GOButton* nest = menu()->getEggsButton();
  float largest = 0;
  // The scale is sampled after every single frame, because one look after a long advance could
  // miss the top of the swell.
  for (int frame = 0; frame < 150; ++frame) {
    host.advanceFrames(1);
    largest = std::max(largest, nest->getScale());
  }
  EXPECT_GE(largest, 1.08f) << "its pulse";
  const roost::MenuFocus& focus = menu()->getMenuFocus();
  // At most ten presses, so that a nest left out of the focus order fails the assertion below
  // instead of looping forever.
  for (int press = 0; press < 10 && focus.getFocused() != nest; ++press) {
    host.pressKey(roost::KeyEvent::of(roost::KeyCode::Tab));
  }
  ASSERT_EQ(focus.getFocused(), nest);
  ASSERT_NE(focus.getFrame(), nullptr);
  EXPECT_TRUE(focus.getFrame()->isVisible());
  host.pressKey(roost::KeyEvent::of(roost::KeyCode::Enter));
  advance(kPulse + 0.1f);
  EXPECT_EQ(overlayCount<GOCredits>(), 1);
}

TEST_F(SceneFlowTest, TheQuitDialogsYesEndsTheProgram) {
  launch();
  pressBack();
  GOQuit* quit = overlay<GOQuit>();
  ASSERT_NE(quit, nullptr);
  advance(0.6f);
  tap(quit->getYesButton());
  // One frame is too short for a button's pulse, so an end seen here came directly from the tap.
  host.advanceFrames(1);
  EXPECT_TRUE(roost::Director::current()->hasEnded()) << "at once, without a pulse";
}

TEST_F(SceneFlowTest, TheQuitDialogsNoResumesTheMenuAfterItsPulse) {
  launch();
  pressBack();
  GOQuit* quit = overlay<GOQuit>();
  ASSERT_NE(quit, nullptr);
  advance(0.6f);
  tap(quit->getNoButton());
  tap(quit->getNoButton());
  // The back key alone would close this dialog at once, so the dialog still being open shows that
  // keys as well as taps are off during the pulse.
  pressBack();
  EXPECT_EQ(overlayCount<GOQuit>(), 1) << "input is off while no pulses";
  advance(kPulse);
  EXPECT_EQ(overlayCount<GOQuit>(), 0);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  EXPECT_FALSE(roost::Director::current()->hasEnded());
}

TEST_F(SceneFlowTest, TheCreditsCloseThemselvesAndTheMenuWorksAgain) {
  launch();
  tap(menu()->getEggsButton());
  advance(kPulse);
  GOCredits* credits = overlay<GOCredits>();
  ASSERT_NE(credits, nullptr);
  EXPECT_FALSE(menu()->getMainMenu()->isTouchEnabled());
  // 0.9 s after the eggs' pulse.
  advance(0.8f);
  EXPECT_EQ(overlayCount<GOCredits>(), 1);
  // The two checks bracket the closing time: credits that close before 0.8 s or stay beyond 0.9 s
  // fail the test.
  advance(0.1f);
  EXPECT_EQ(overlayCount<GOCredits>(), 0);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  EXPECT_TRUE(menu()->getEggsButton()->getIsTouchEnabled());
}

TEST_F(SceneFlowTest, TheModeButtonCyclesThroughTheModes) {
  launch();
  // The modes are listed in the order the taps reach them. The round starts from classic, the mode
  // in force at launch, and the third tap wraps back to it.
  for (GameMode mode : {GAME_MODE_INSANE, GAME_MODE_LEISURE, GAME_MODE_CLASSIC}) {
    tap(menu()->getModeButton());
    advance(kPulse);
    EXPECT_EQ(globals::gameSetting()->getGameMode(), mode);
    EXPECT_EQ(dynamic_cast<roost::Label*>(menu()->getModeButton()->getLabel())->getString(),
              util::localizedStringForKey(mode == GAME_MODE_INSANE    ? "InsaneMode"
                                          : mode == GAME_MODE_LEISURE ? "LeisureMode"
                                                                      : "ClassicMode"));
    EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  }
}

// One state of the channel and the menu column expected for it.
struct ColumnCase {
  const char* name;
  // Decides both whether the ads host is installed and whether the earn button must exist.
  bool reviewed;
  size_t buttons;
  roost::Vec2 at;
  // The free space between the edges of two neighbouring buttons, not the distance between their
  // centres.
  float padding;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the bytes of the struct.
void PrintTo(const ColumnCase& c, std::ostream* out) {
  *out << c.name;
}

class MenuColumnTest : public FlowTest, public ::testing::WithParamInterface<ColumnCase> {};

// The earn-coins button joins the column only on a reviewed channel, and the
// column moves down and closes up to make room for it.
TEST_P(MenuColumnTest, TheColumnFollowsTheReviewOfTheChannel) {
  const ColumnCase& c = GetParam();
  // Done before launch(), so that the host is in place when the menu is built.
  if (c.reviewed) useAdsHost();
  launch();
  roost::Menu* column = menu()->getMainMenu();
  // An assertion rather than an expectation, because the code below reads the first two children.
  ASSERT_EQ(column->getChildrenCount(), c.buttons);
  EXPECT_EQ(column->getPosition(), c.at);
  EXPECT_EQ(menu()->getEarnButton() != nullptr, c.reviewed);
  // Laid out top to bottom, `padding` apart.
  const auto* top = roost::objectAt<roost::Node>(column->getChildren(), 0);
  const auto* next = roost::objectAt<roost::Node>(column->getChildren(), 1);
  // Positions are the buttons' centres and y grows upwards, so half of both heights comes off the
  // distance between centres. Two buttons 60 high with centres at 100 and 30 give 70 - 60 = 10.
  const float gap = top->getPosition().y - next->getPosition().y -
                    (top->getContentSize().height + next->getContentSize().height) / 2;
  EXPECT_NEAR(gap, c.padding, 1e-3f);
  // Without a review getEarnButton() is null, so the tap below must not be reached.
  if (!c.reviewed) return;
  tap(menu()->getEarnButton());
  advance(kPulse);
  EXPECT_EQ(hostApp.callsOf("showOffers"), 1);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  EXPECT_TRUE(menu()->getEarnButton()->getIsTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Channels, MenuColumnTest,
                         ::testing::Values(ColumnCase{"NotReviewed", false, 3, {394, 240}, 10},
                                           ColumnCase{"Reviewed", true, 4, {394, 220}, 5}),
                         roost::testing::CaseName());

struct StoredModeCase {
  const char* name;
  // The raw integer put into the settings, outside the three known modes.
  int stored;
};

void PrintTo(const StoredModeCase& c, std::ostream* out) {
  *out << c.name;
}

class StoredModeTest : public FlowTest, public ::testing::WithParamInterface<StoredModeCase> {};

// A damaged settings file can hold any integer as the mode. The menu shows the
// mode the round will play in, classic, and the next tap stores the one after.
TEST_P(StoredModeTest, AModeOutsideTheThreeShowsAsClassicAndTheNextTapMendsIt) {
  const int stored = GetParam().stored;
  // Written by key as a plain integer, past the typed mode, and before launch() so that the menu
  // meets it when it is first built.
  globals::gameSetting()->setIntegerForKey("GameMode", stored);
  launch();
  // A bad stored value is logged but raises no assertion, since it comes from a file and not from
  // a mistake in the code.
  EXPECT_TRUE(reports.assertions().empty());
  EXPECT_TRUE(
      reports.logged("unknown game mode " + std::to_string(stored) + ", played as classic"));
  EXPECT_EQ(dynamic_cast<roost::Label*>(menu()->getModeButton()->getLabel())->getString(),
            util::localizedStringForKey("ClassicMode"));
  EXPECT_TRUE(menu()->getModeButton()->getIsTouchEnabled());
  // The step must start from classic, not from the stored number. Adding one to 5 would give 6,
  // still unknown, and adding one to INT_MAX would overflow.
  tap(menu()->getModeButton());
  advance(kPulse);
  EXPECT_EQ(globals::gameSetting()->getGameMode(), GAME_MODE_INSANE);
  EXPECT_EQ(dynamic_cast<roost::Label*>(menu()->getModeButton()->getLabel())->getString(),
            util::localizedStringForKey("InsaneMode"));
}

INSTANTIATE_TEST_SUITE_P(StoredValues, StoredModeTest,
                         ::testing::Values(StoredModeCase{"Five", 5},
                                           StoredModeCase{"NinetyNine", 99},
                                           StoredModeCase{"MinusOne", -1},
                                           StoredModeCase{"LargestInt", INT_MAX}),
                         roost::testing::CaseName());

// Opens the settings dialog over the menu with known volumes. An assertion that fails in SetUp
// keeps the test body from running, so the tests may use `dialog` without checking it.
class SettingsTest : public FlowTest {
 protected:
  void SetUp() override {
    // The two volumes differ, so sliders or labels that were swapped would show, and they are
    // stored before the dialog reads them.
    globals::gameSetting()->setMusicVolumn(0.7f);
    globals::gameSetting()->setEffectVolumn(0.25f);
    launch();
    tap(menu()->getSettingsButton());
    advance(kPulse + 0.6f);
    dialog = overlay<GOSetting>();
    ASSERT_NE(dialog, nullptr);
  }
  // The design-space point of the slider's track at `share` of its width.
  static roost::Vec2 onTrack(const roost::ControlSlider* slider, float share) {
    const roost::Node* track = slider->getTrack();
    const roost::Size size = track->getContentSize();
    // The track's position is its centre, so half the width leads to its left end. On a track 200
    // wide, a share of 0.4 lies 80 from the left end, or 20 left of the centre. Shares below 0 or
    // above 1 give points beyond the ends.
    const roost::Vec2 left = track->getPosition() - roost::Vec2{size.width / 2, 0};
    return slider->convertToWorldSpace(left + roost::Vec2{size.width * share, 0});
  }

  // Points at the open overlay without owning it, so it must not be used once the dialog has
  // closed.
  GOSetting* dialog = nullptr;
};

TEST_F(SettingsTest, TheSlidersShowTheStoredVolumes) {
  EXPECT_FLOAT_EQ(dialog->getMusicSlider()->getValue(), 0.7f);
  EXPECT_FLOAT_EQ(dialog->getEffectSlider()->getValue(), 0.25f);
  EXPECT_EQ(dialog->getMusicVolumnLabel()->getString(), "70%");
  EXPECT_EQ(dialog->getEffectVolumnLabel()->getString(), "25%");
  EXPECT_FALSE(menu()->getMainMenu()->isTouchEnabled());
}

// Each step of the finger stores the volume and sets it on the audio engine,
// before the dialog closes.
TEST_F(SettingsTest, DraggingASliderStoresAndAppliesTheVolumeWhileItMoves) {
  roost::ControlSlider* music = dialog->getMusicSlider();
  // The drag has to begin on the thumb, wherever the stored 0.7 has placed it, and touches are
  // given in world coordinates.
  const roost::Vec2 thumb = music->convertToWorldSpace(music->getThumb()->getPosition());
  host.touchDown(1, thumb);
  host.touchMove(1, onTrack(music, 0.4f));
  // The bar begins slightly inside the track, so a share of the track is only nearly the slider's
  // value.
  EXPECT_NEAR(globals::gameSetting()->getMusicVolumn(), 0.4f, 0.02f);
  EXPECT_NEAR(audio->getBackgroundMusicVolume(), 0.4f, 0.02f);
  EXPECT_EQ(dialog->getMusicVolumnLabel()->getString(), "40%");
  // Half a track's width beyond the left end: the value stops at 0 and does not go negative.
  host.touchMove(1, onTrack(music, -0.5f));
  host.touchUp(1, onTrack(music, -0.5f));
  EXPECT_FLOAT_EQ(globals::gameSetting()->getMusicVolumn(), 0);
  EXPECT_EQ(dialog->getMusicVolumnLabel()->getString(), "0%");
  EXPECT_FLOAT_EQ(globals::gameSetting()->getEffectVolumn(), 0.25f) << "the other one stays";
  // Drops the settings object held in memory, so the next read has to come from what was stored.
  globals::resetForTests();
  EXPECT_FLOAT_EQ(globals::gameSetting()->getMusicVolumn(), 0) << "stored";
}

// The bar's rounded end lies a few points inside the track: a press at it or
// just past it is the player's way to silence the music.
TEST_F(SettingsTest, APressJustPastTheLeftEndSilencesTheMusic) {
  roost::ControlSlider* music = dialog->getMusicSlider();
  // The music starts at 0.7, so a press that was ignored would leave that value and fail. A share
  // of -0.03 lies just outside the track and must still count as its end.
  tapAt(onTrack(music, -0.03f));
  EXPECT_FLOAT_EQ(globals::gameSetting()->getMusicVolumn(), 0);
  EXPECT_EQ(dialog->getMusicVolumnLabel()->getString(), "0%");
  tapAt(onTrack(music, 1.03f));
  EXPECT_EQ(dialog->getMusicVolumnLabel()->getString(), "100%");
}

TEST_F(SettingsTest, OkClosesAfterItsPulseAndTheSettingsButtonWorksAgain) {
  tap(dialog->getOkButton());
  // The second tap falls within the first one's pulse and must neither close the dialog early nor
  // upset the closing.
  tap(dialog->getOkButton());
  EXPECT_EQ(overlayCount<GOSetting>(), 1);
  advance(kPulse);
  EXPECT_EQ(overlayCount<GOSetting>(), 0);
  EXPECT_TRUE(menu()->getMainMenu()->isTouchEnabled());
  // Opening the dialog again shows that the settings button, and not just the menu around it,
  // takes touches once more.
  tap(menu()->getSettingsButton());
  advance(kPulse);
  EXPECT_EQ(overlayCount<GOSetting>(), 1);
}

}  // namespace
}  // namespace flow_test
