#pragma once

class GOScorer;

// Told when a move's scoring starts and when its last label has landed (at once
// after the start when nothing vanished). Never retained by the scorer.
class GOScorerDelegate {
 public:
  virtual void scorerWillBeginScoring(GOScorer* scorer) = 0;
  virtual void scorerDidFinishScoring(GOScorer* scorer) = 0;
  virtual ~GOScorerDelegate() = default;
};
