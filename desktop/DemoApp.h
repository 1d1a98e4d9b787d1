#pragma once

#include <optional>

#include "engine/app/Application.h"

// The application object the desktop program starts until the game's own one
// exists: it sets the design resolution, seeds the random source and runs the
// demo scene. Going to the background stops drawing; coming back starts it.
class DemoApp : public roost::Application {
 public:
  // Without a seed the random source is seeded with the time.
  explicit DemoApp(std::optional<long> seed) : seed_(seed) {}

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

 private:
  std::optional<long> seed_;
};
