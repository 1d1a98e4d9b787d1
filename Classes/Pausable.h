#pragma once

// Something that can be stopped and started again where it stood: the clock,
// the play layer and the menu, which the overlays put on hold while they show.
class Pausable {
 public:
  virtual void pause() = 0;
  virtual void resume() {}
  virtual ~Pausable() = default;
};
