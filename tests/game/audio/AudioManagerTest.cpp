/*
 * Checks how AudioManager draws tracks, follows an ended track with another, applies volumes and
 * plays effects by name. The catalogue has to be written before the manager is made, because
 * creation reads it. The tests then judge the manager by the calls the recording engine kept and
 * by the lines logged. As makeManager clears the calls made during creation, expected lists hold
 * only later ones. The end of a track is noticed only when step moves the scheduler on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AudioManagerFixture.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/events/NotificationCenter.h"

namespace audio_testing {
namespace {

// The count includes EMPTY, so an effect with an empty path stays in the table. The stray
// dictionary among the tracks is dropped without a log line.
TEST_F(AudioManagerTest, ReadsTracksInOrderAndEffectsByName) {
  writeCatalogue(kTracks);
  AudioManager* manager = makeManager();
  EXPECT_EQ(manager->getMusicFiles(), kTracks);
  EXPECT_EQ(manager->getEffectFiles().size(), kEffects.size());
  EXPECT_EQ(manager->getEffectFiles().at("PATH_VANISH"), "Sounds/vanish.ogg");
  EXPECT_TRUE(reports.logLines().empty());
}

TEST_F(AudioManagerTest, RandomIndexNeverRepeatsTheLastOne) {
  writeCatalogue(kTracks);
  // The count is the caller's and need not match the catalogue, which has three tracks even when
  // five indices are asked for.
  for (int count : {2, 3, 5}) {
    AudioManager* manager = makeManager();
    std::set<int> seen;
    int last = manager->randomIndexWithin(count);
    for (int draw = 0; draw < 400; ++draw) {
      const int index = manager->randomIndexWithin(count);
      ASSERT_GE(index, 0) << count;
      ASSERT_LT(index, count) << count;
      ASSERT_NE(index, last) << "count " << count << ", draw " << draw;
      seen.insert(index);
      last = index;
    }
    // With every index already checked to lie in range, a set as large as count means none was
    // left out.
    EXPECT_EQ(seen.size(), static_cast<size_t>(count)) << "every other index is drawn";
  }
}

// Each seed gets a new manager and gives only its first draw. A manager that began as if some
// index had just been played could never draw that index first, and the set would lack it.
TEST_F(AudioManagerTest, TheFirstDrawMayBeAnyIndex) {
  writeCatalogue(kTracks);
  std::set<int> firsts;
  for (long seed = 1; seed <= 60; ++seed) {
    util::seedRandom(seed);
    firsts.insert(makeManager()->randomIndexWithin(3));
  }
  EXPECT_EQ(firsts, (std::set<int>{0, 1, 2}));
}

TEST_F(AudioManagerTest, LaunchesSecondsApartPlayTracksInDifferentOrders) {
  writeCatalogue(kTracks);
  const long launch = 1717243200;  // a launch time, in seconds
  const int launches = 1000;
  // There are 4 × 19683 = 78732 possible orders, so a thousand even draws would share about 1000 ×
  // 999 / 2 / 78732, or six, pairs. The bound of 950 leaves ample room above that, yet fails if
  // neighbouring seeds give similar draws.
  std::set<std::vector<int>> orders;
  for (long seed = launch; seed < launch + launches; ++seed) {
    util::seedRandom(seed);
    AudioManager* manager = makeManager();
    std::vector<int> order;
    for (int track = 0; track < 10; ++track) order.push_back(manager->randomIndexWithin(4));
    orders.insert(order);
  }
  // 4 × 3^9 orders of ten tracks are possible; a thousand launches repeat a few.
  EXPECT_GE(orders.size(), 950u) << "distinct orders of the first ten tracks";
}

// With a single track the rule against repeats cannot hold, so index 0 comes every time; a count
// of zero or less answers -1.
TEST_F(AudioManagerTest, FewerThanTwoTracksNeverStallTheDraw) {
  writeCatalogue(kTracks);
  AudioManager* manager = makeManager();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(manager->randomIndexWithin(1), 0);
  EXPECT_EQ(manager->randomIndexWithin(0), -1);
  EXPECT_EQ(manager->randomIndexWithin(-4), -1);
}

TEST_F(AudioManagerTest, TheOnlyTrackPlaysAgainWhenItEnds) {
  writeCatalogue({"Sounds/only.ogg"});
  AudioManager* manager = makeManager();
  manager->playRandomMusic();
  audio->finishMusic();
  step();
  EXPECT_EQ(playedTracks(), (std::vector<std::string>{"Sounds/only.ogg", "Sounds/only.ogg"}));
  EXPECT_TRUE(reports.logged("play random music 0: Sounds/only.ogg"));
}

TEST_F(AudioManagerTest, NoTrackMeansNothingPlaysAndNothingIsScheduled) {
  writeCatalogue({});
  AudioManager* manager = makeManager();
  manager->playRandomMusic();
  EXPECT_TRUE(playedTracks().empty());
  EXPECT_TRUE(reports.logged("no music to play"));
  // Without tracks not even the periodic check is started.
  EXPECT_EQ(roost::Scheduler::current().targetCount(), 0u);
}

TEST_F(AudioManagerTest, EachEndedTrackIsFollowedByAnotherOne) {
  writeCatalogue(kTracks);
  AudioManager* manager = makeManager();
  manager->playRandomMusic();
  for (int track = 0; track < 100; ++track) {
    audio->finishMusic();
    step();
  }
  const auto played = playedTracks();
  // One track started by hand and one after each of the 100 endings.
  ASSERT_EQ(played.size(), 101u);
  std::vector<std::string> logged;
  for (const auto& line : reports.logLines()) {
    // rfind with position 0 matches only at the start of the line, so this keeps lines beginning
    // with the prefix.
    if (line.rfind("play random music ", 0) == 0) logged.push_back(line);
  }
  ASSERT_EQ(logged.size(), played.size());
  for (size_t i = 0; i < played.size(); ++i) {
    if (i > 0) {
      EXPECT_NE(played[i], played[i - 1]) << "track " << i;
    }
    // A path outside kTracks would give index 3, which no correct log line carries, so the
    // comparison below would fail.
    const auto index = std::find(kTracks.begin(), kTracks.end(), played[i]) - kTracks.begin();
    EXPECT_EQ(logged[i], roost::formatString("play random music %d: %s", static_cast<int>(index),
                                             played[i].c_str()));
  }
  // A looped track would not end by itself, and the check would have nothing to follow.
  for (const auto& call : audio->calls()) {
    EXPECT_FALSE(call.looped) << call;
  }
}

TEST_F(AudioManagerTest, TheCheckIsScheduledOnceAndWaitsForTheEndOfTheTrack) {
  writeCatalogue(kTracks);
  AudioManager* manager = makeManager();
  manager->playRandomMusic();
  // The second call starts another track at once but must not add a second check.
  manager->playRandomMusic();
  ASSERT_EQ(playedTracks().size(), 2u);

  for (int i = 0; i < 6; ++i) step();
  EXPECT_EQ(playedTracks().size(), 2u) << "a track that plays is left alone";

  audio->finishMusic();
  // Half an interval, 0.25 seconds, is too early for the check; the second half completes the 0.5
  // seconds and lets it run.
  step(kCheckInterval / 2);
  EXPECT_EQ(playedTracks().size(), 2u);
  step(kCheckInterval / 2);
  EXPECT_EQ(playedTracks().size(), 3u) << "one check, one new track";
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());

  // A paused track counts as ended.
  audio->pauseBackgroundMusic();
  step();
  EXPECT_EQ(playedTracks().size(), 4u);
}

TEST_F(AudioManagerTest, StoredVolumesApplyAtCreationAndAgainInTheForeground) {
  writeCatalogue(kTracks);
  // Made without makeManager, which would clear the two volume calls expected next. The RefPtr
  // keeps the manager alive until the test lets go of it.
  roost::RefPtr<AudioManager> manager = AudioManager::create(kCatalogue, [this] { return stored; });
  EXPECT_EQ(audio->calls(), (std::vector<AudioCall>{
                                {AudioOperation::SetMusicVolume, "", false, 0.3f},
                                {AudioOperation::SetEffectsVolume, "", false, 0.6f},
                            }));

  // The engine lost them while the app was away.
  audio->setBackgroundMusicVolume(1.0f);
  audio->setEffectsVolume(0.0f);
  roost::NotificationCenter::current().postNotification(kForeground);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.6f);

  // The store is read afresh each time.
  stored = {0.8f, 0.1f};
  roost::NotificationCenter::current().postNotification(kForeground);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.8f);
  EXPECT_EQ(audio->getEffectsVolume(), 0.1f);

  manager->setMusicVolumn(0.5f);
  manager->setEffectVolumn(1.5f);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.5f);
  // A volume of 1.5 arrives at the engine as 1.0.
  EXPECT_EQ(audio->getEffectsVolume(), 1.0f);

  // Once the manager is gone the notification reaches nobody.
  manager->playRandomMusic();
  AudioManager* gone = manager.get();
  // Draining drops the pool's reference, so clearing the RefPtr next destroys the manager. The
  // music started just before had scheduled the check, so a target count of zero shows that it
  // went with its manager.
  drainPool();
  manager = nullptr;
  EXPECT_FALSE(roost::NotificationCenter::current().isObserving(gone, kForeground));
  EXPECT_EQ(roost::Scheduler::current().targetCount(), 0u);
  audio->clearCalls();
  roost::NotificationCenter::current().postNotification(kForeground);
  EXPECT_TRUE(audio->calls().empty());
}

TEST_F(AudioManagerTest, EffectsPlayOnceByNameAndUnknownNamesAnswerMinusOne) {
  writeCatalogue(kTracks);
  AudioManager* manager = makeManager();
  // The answer is the number the engine gave the sound, the same 1 and 2 that end the recorded
  // calls.
  EXPECT_EQ(manager->playEffectWithName("BUTTON"), 1);
  EXPECT_EQ(manager->playEffectWithName("TIP"), 2);
  EXPECT_EQ(audio->calls(), (std::vector<AudioCall>{
                                {AudioOperation::PlayEffect, "Sounds/button.ogg", false, 0.0f, 1},
                                {AudioOperation::PlayEffect, "Sounds/tip.ogg", false, 0.0f, 2},
                            }));

  audio->clearCalls();
  EXPECT_EQ(manager->playEffectWithName("ROUND_BEST"), -1);
  // EMPTY is in the catalogue but has no path, and is treated and logged like a name that is
  // absent.
  EXPECT_EQ(manager->playEffectWithName("EMPTY"), -1);
  EXPECT_TRUE(audio->calls().empty());
  EXPECT_EQ(reports.logLines(),
            (std::vector<std::string>{"effect not exist: ROUND_BEST", "effect not exist: EMPTY"}));
}

// An effect without a file is not asked for.
TEST_F(AudioManagerTest, PreloadsEffectsInAscendingOrderOfName) {
  writeCatalogue(kTracks);
  makeManager()->preloadEffects();
  // The order follows the names, not the paths: BONUS, BUTTON, ITEM, PATH_VANISH, TIP, which puts
  // vanish.ogg before tip.ogg. EMPTY would come after BUTTON and is skipped.
  EXPECT_EQ(audio->pathsOf(AudioOperation::PreloadEffect),
            (std::vector<std::string>{"Sounds/bonus.ogg", "Sounds/button.ogg", "Sounds/item.ogg",
                                      "Sounds/vanish.ogg", "Sounds/tip.ogg"}));
}

TEST_F(AudioManagerTest, ACatalogueWithoutEffectsIsLoggedAndPlaysNoEffect) {
  // A null pointer leaves the Effects key out altogether, which differs from an empty dictionary.
  writeCatalogue(kTracks, nullptr);
  AudioManager* manager = makeManager();
  EXPECT_TRUE(reports.logged("sound catalogue has no effects: Sounds/sounds.plist"));
  EXPECT_EQ(manager->playEffectWithName("BUTTON"), -1);
  EXPECT_EQ(manager->getMusicFiles(), kTracks);
}

// No catalogue is written, so the file is absent from the only search path. Creation still answers
// a manager and still applies the stored volumes.
TEST_F(AudioManagerTest, AMissingCatalogueLeavesAManagerThatPlaysNothing) {
  AudioManager* manager = makeManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(audio->getBackgroundMusicVolume(), 0.3f);
  manager->playRandomMusic();
  EXPECT_EQ(manager->playEffectWithName("BUTTON"), -1);
  EXPECT_TRUE(audio->calls().empty());
}

}  // namespace
}  // namespace audio_testing
