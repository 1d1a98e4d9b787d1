#pragma once

namespace roost {

// The game's application object: the host starts it once its drawing surface
// exists and tells it when the app goes to the background and comes back.
// At most one exists at a time; it is the one `current` answers.
class Application {
 public:
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* current();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // The engine's main run: launches the game. Answers whether it launched.
  bool run() { return applicationDidFinishLaunching(); }
};

}  // namespace roost
