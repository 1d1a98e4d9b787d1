#pragma once

namespace roost {
class Node;
}

class Pausable;

// The layer an overlay stands over (the pause layer, a panel, a dialog): a node
// that is also Pausable, held without retaining it. The overlay pauses it when
// it is shown, joins its parent above it, and resumes it (or leaves it to a
// scene change) when it closes.
class PausableDelegate {
 public:
  // Keeps `node`; one that is not Pausable is reported ("setDelegate" for the
  // overlay's source file) and kept all the same, so that pausing and resuming
  // it then do nothing.
  void set(roost::Node* node, const char* source);
  roost::Node* node() const { return node_; }

  void pause() const;
  void resume() const;
  // Adds `overlay` to the delegate's parent at the delegate's z order + `above`.
  // Nothing, with a log line, while the delegate has no parent.
  void addAbove(roost::Node* overlay, int above) const;

 private:
  roost::Node* node_ = nullptr;
  Pausable* pausable_ = nullptr;
};
