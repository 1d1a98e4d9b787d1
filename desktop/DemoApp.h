#pragma once

#include <optional>

#include "engine/app/Application.h"

// The application object the desktop program starts until the game's own one
// exists. Its launch handler does what the game's will: the design resolution
// (800 × 480, all of it shown), the random source seeded (the given seed, else
// the time), the sound engine opened beside the first frames (unless silent), the effects preloaded
// and a random piece of music started; then it runs a round (until the menu exists) or the demo
// scene, whose particles take their seeds from the same seed. Going to the background pauses the
// music and stops drawing; coming back starts both again.
class DemoApp : public roost::Application {
 public:
  enum class Sound { On, Silent };
  enum class Opening { Round, Demo };

  DemoApp(std::optional<long> seed, Sound sound, Opening opening = Opening::Demo)
      : seed_(seed), sound_(sound), opening_(opening) {}
  // Puts the silent engine back when this app opened the sound device.
  ~DemoApp() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  std::optional<long> seed_;
  Sound sound_;
  Opening opening_;
  bool soundOpened_ = false;
};
