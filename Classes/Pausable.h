#pragma once

// Something that can be stopped and restarted as a whole: a round's layer, the
// clock, an item. `resume` does nothing unless a class has something to restart.
class Pausable {
 public:
  virtual ~Pausable() = default;
  virtual void pause() = 0;
  virtual void resume() {}
};
