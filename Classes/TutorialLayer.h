#pragma once

#include "GameLayer.h"

// The tutorial round.
//
// TUTORIAL SCRIPT GOES HERE. Until the scripted tutorial exists (its fixed
// board and strings, the explanation panels, masks and arrows, the two
// demonstrated slides and the three items), this is a plain round played under
// the tutorial flag: the classic mode and the tutorial's own inventory. Only
// what no tutorial may do differently is settled here: seeing it counts as
// tutored, it never writes the saved round (the classic round that may be
// waiting for the player stays as it is), and its end counts nothing but leads
// into the game.
class TutorialLayer : public GameLayer {
 public:
  // Marks the tutorial as seen ("Tutored") once the layer is built.
  static TutorialLayer* create();

  void save() override {}
  // Leads into a round; no panel, no coins, no history.
  void clockDidTimeUp(GOClock* clock) override;

 protected:
  TutorialLayer() = default;
  bool init();
};
