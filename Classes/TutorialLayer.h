#pragma once

#include <functional>
#include <initializer_list>

#include "GOItemDelegate.h"
#include "GOScorerDelegate.h"
#include "Pausable.h"
#include "TutorialPresentationLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"

class GOButton;
class Index2i;
class RoundedRectangle;

// The tutorial round: a fixed, scripted round over a play layer that teaches
// sliding, scoring, the clock, omni birds and the three items.
//
// It lays a fixed board and fixed strings, explains in panels, darkens what
// does not matter, shows two slides with a moving finger and lets the player
// draw exactly those two, lets the play layer's scorer score them, and finally
// uses each item by itself. The play layer takes no touches and runs no clock
// of its own accord: this layer offers the player's cells to its sliding path,
// is the delegate of its scorer and its items, and switches its clock.
//
// Nothing of the player's own state changes but the "Tutored" setting, which
// is set as the layer is made: the scene sets the tutorial flag first, so the
// mode reads as classic and the items use the tutorial's own inventory, which
// this layer resets; and no round is saved, since the play layer is never
// paused (the pause layer pauses this layer instead).
//
// The script: an introduction, steps 1 to 7 (steps 1 and 6 wait for the
// player's slide, 3 and 7 for the scorer, everything else is timed by actions
// on the panels and on this layer), the items, and the last panel, after which
// any touch starts a round. Pausing stops the whole layer with its actions and
// its play layer's, so the script goes on where it stood.
class TutorialLayer : public TutorialPresentationLayer,
                      public GOScorerDelegate,
                      public GOItemDelegate,
                      public Pausable {
 public:
  static constexpr const char* kPauseButtonFrame = "button-pause.png";

  static TutorialLayer* create();
  ~TutorialLayer() override;

  // Completed slides and finished scorings so far.
  int getPathsDone() const { return pathsDone_; }
  int getScoringsDone() const { return scoringsDone_; }
  // The last panel is in: the next touch anywhere starts a round.
  bool isFinished() const { return finished_; }
  bool getPaused() const { return paused_; }
  GOButton* getPauseButton() const { return pauseButton_; }

  void scorerWillBeginScoring(GOScorer* /*scorer*/) override {}
  // The first scoring leads to step 4, the second to the items.
  void scorerDidFinishScoring(GOScorer* scorer) override;
  // The stop watch holds the play layer's clock while it works.
  void itemWillStart(GOItem* item) override;
  void itemDidFinish(GOItem* item) override;

  // Input off and the whole layer stopped where it stands; twice is once.
  void pause() override;
  // Everything goes on, input on again; nothing unless paused.
  void resume() override;
  // The pause layer at once.
  void keyBackClicked() override;
  // Keys play the board as in a round (the play layer's cursor and its path),
  // but a slide starts only on the first cell of the demonstrated slide and
  // goes on only over its cells, as a finger's (a start on another of its
  // cells shows the slide again); P pauses; once the script has
  // ended, Space or Enter starts a round. The board's keys do nothing while a
  // finger draws.
  void keyPressed(const roost::KeyEvent& key) override;
  // The keys' cursor waits on the first cell of a demonstrated slide.
  void setEnabledTouchPath(ObjectArray* path) override;

  // Touches of this layer, the back key and the pause button together.
  void enableTouch(bool on);

  // One touch at a time, priority 0, not swallowed.
  void registerWithTouchDispatcher() override;
  // A slide starts only on the first cell of the demonstrated slide and goes
  // on only over its cells; one finger draws at a time. A start on another of
  // its cells shows the slide again. Once the script has
  // ended, any touch starts a round.
  bool touchBegan(roost::Touch* touch) override;
  void touchMoved(roost::Touch* touch) override;
  void touchEnded(roost::Touch* touch) override;
  void touchCancelled(roost::Touch* touch) override;
  // Input off with a finger or the keys still drawing: the cells come off the
  // board, and the slide waits for a new attempt.
  void touchInputDidStop() override;

 protected:
  TutorialLayer() = default;
  bool init();

 private:
  using Callback = std::function<void()>;
  struct Beat {
    float after;
    Callback call;
  };

  // Each call `after` seconds after the one before.
  static roost::FiniteTimeAction* beats(std::initializer_list<Beat> beats);
  // Adds the panel, which waits `wait` s, scales and fades in, then runs `then`.
  void bringIn(RoundedRectangle* panel, float wait, roost::FiniteTimeAction* then);
  // A panel of the script with no role tag, at z order 1 and hidden.
  RoundedRectangle* scriptPanel(const std::string& key, roost::Color3B color, uint8_t opacity,
                                roost::Vec2 position, int tag);
  // The panel of a step at the board cell {x, y}.
  RoundedRectangle* stepPanel(const char* key, const int (&cell)[2]);
  void removeChildrenByTags(std::initializer_list<int> tags);
  // A round hole over the clock and an arrow at it.
  void showClock();
  void enablePlayClock(bool on);

  void initBoard();
  void initString();
  void initStringWithOmniEgg();
  // The string on which the items are shown, of plain colours only.
  void initStringForItems();
  void initButtons();
  void pressPause(GOButton* button);

  // Whether a finger or the keys may offer `cell` to the sliding path now
  // (`first`: it would start the slide).
  bool slideAccepts(const Index2i* cell, bool first) const;
  // The same, for a finger or the keys that offer it; a start on a cell of the
  // slide that is not its first is answered by showing the slide again.
  bool offerCell(const Index2i* cell, bool first);
  // The touch handling's end of a complete slide.
  void slideCompleted();
  // The groups that the play layer's rule finds now, `expected` of them (else
  // reported), emphasised one after another; `pause` s later they are scored,
  // the clock is off and `then` runs.
  roost::FiniteTimeAction* emphasisThenScoring(int expected, float duration, int times, float pause,
                                               Callback then);

  void introSteps();
  void step1();
  void step2();
  void step3();
  void step4();
  void step5();
  void step6();
  void step7();
  void introItems();
  void introItemStopWatch();
  // The cut tail and the omni egg: their panel, then two taps on the item, the
  // first at bird `first` of the string, the second at bird `second`.
  void introStringItem(int index, const char* key, int first, int second, Callback then);
  void introItemCutTail();
  void introItemOmniEgg();
  void finishTutorial();

  GOButton* pauseButton_ = nullptr;
  int pathsDone_ = 0;
  int scoringsDone_ = 0;
  bool finished_ = false;
  bool paused_ = false;
  // The finger that draws the slide, held so that its address cannot come back
  // as another touch's.
  roost::RefPtr<roost::Touch> drawingTouch_;
};
