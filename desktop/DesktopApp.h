#pragma once

#include <memory>
#include <optional>

#include "GameApp.h"

class AutoPlayer;
struct DesktopOptions;

// The game's application object as the desktop program runs it: the sound
// device opened beside the first frames (unless silent), and either the game (the menu) or
// the drawing demo, whose particles take their seeds from the random seed.
class DesktopApp : public GameApp {
 public:
  enum class Sound { On, Silent };
  enum class Opening { Menu, Demo };

  DesktopApp(std::optional<long> seed, Sound sound, Opening opening = Opening::Menu)
      : GameApp(seed), sound_(sound), opening_(opening) {}
  // Puts the silent engine back when this app opened the sound device.
  ~DesktopApp() override;

  bool applicationDidFinishLaunching() override;

 protected:
  bool runFirstScene() override;

 private:
  Sound sound_;
  Opening opening_;
  bool soundOpened_ = false;
};

// The automatic player that --autoplay asks for, at a finger's pace, or null.
std::unique_ptr<AutoPlayer> makeAutoPlayer(const DesktopOptions& options);
