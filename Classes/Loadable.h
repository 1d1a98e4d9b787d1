#pragma once

// Something whose state can be written away and restored: the play layer and
// the round's scene, which keep the unfinished round of the current mode.
class Loadable {
 public:
  // Restores what was written last.
  virtual void load() = 0;
  // Writes the state; nothing unless a class has something to keep.
  virtual void save() {}
  virtual ~Loadable() = default;
};
