#pragma once

#include <memory>
#include <optional>

#include "engine/app/Application.h"

// The game's application object, which the host starts once its drawing
// surface exists.
//
// Launch: the design resolution of 800 × 480 (all of it shown, scaled
// uniformly), the random source seeded (with the time in seconds unless a seed
// is given), the effects preloaded and a random piece of music started, then
// the menu. Background: a running round is paused, saved and covered by the
// pause layer; the music pauses and drawing stops. Foreground: drawing
// restarts, a change of the device language is noticed, the music resumes and,
// while the store is open, the offers wall's points are fetched. Nothing is
// resumed by itself: a round paused in the background waits under the pause
// layer for the player.
class GameApp : public roost::Application {
 public:
  explicit GameApp(std::optional<long> seed = std::nullopt) : seed_(seed) {}

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Pauses the running scene when it can be paused (a round: it saves and
  // shows the pause layer); anything else is left alone.
  static void pauseRunningScene();

  // The host renderer's native initialisation, each time its drawing surface
  // (of `width` × `height` pixels) has been made. The first time, while `app`
  // holds none: the view takes the frame size and a new GameApp, kept in
  // `app`, is launched. Later times the drawing context was lost and made
  // anew: the renderer reloads its programs and every texture, and
  // "event_come_to_foreground" is posted. Answers whether the launch (or the
  // reload) succeeded.
  static bool surfaceCreated(int width, int height, std::unique_ptr<GameApp>& app);

  // The seed the random source was given at launch.
  long getSeed() const { return usedSeed_; }

 protected:
  // The first scene; the menu, faded in through the scene manager.
  virtual bool runFirstScene();

 private:
  std::optional<long> seed_;
  long usedSeed_ = 0;
};
