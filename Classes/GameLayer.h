#pragma once

#include "GOClockDelegate.h"
#include "GOScorerDelegate.h"
#include "Pausable.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

class BladeLayer;
class EliminationMode;
class GOBoard;
class GOClock;
class GOItemStopWatch;
class GOReminder;
class GOScorer;
class GOString;
class SlidingPath;

namespace roost {
class TouchDispatcher;
}

// The play screen of a round and the loop of a move: a finger slides over the
// board, a full path is laid, what vanishes goes to the scorer, and when the
// scorer is done the clock starts the next move afresh and the next string is
// checked for room.
//
// The layer has no timer of its own; it reacts to touches and to the scorer's
// and the clock's callbacks. It is the Pausable that overlays stop and restart
// (the ready-go banner at entry first of all). Until the round-over panel
// exists, a clock that runs out pauses the layer and the round stays so.
//
// Board, string, sliding path and elimination rule are retained fields; the
// scorer, the clock, the reminder and the finger trail live as children.
class GameLayer : public roost::Layer,
                  public GOScorerDelegate,
                  public GOClockDelegate,
                  public Pausable {
 public:
  static constexpr int kBoardSize = 7;
  static constexpr int kStringLength = 4;
  static constexpr int kEliminationThreshold = 6;
  static constexpr float kClassicClockTime = 15;
  static constexpr float kInsaneClockTime = 9;
  static constexpr float kRemindTime = 3;
  static constexpr const char* kBackgroundPicture = "Images/background.png";
  static constexpr const char* kWindEmitter = "Emitters/dance-in-the-wind.plist";
  static constexpr const char* kGameSheet = "Sheets/game-scene.plist";
  static constexpr const char* kStoreSheet = "Sheets/store-layer.plist";
  static constexpr const char* kVanishEmitter = "Emitters/vanish.plist";
  static constexpr const char* kTitleFrame = "title.png";
  static constexpr const char* kTipBarFrame = "tip-bar.png";
  static constexpr const char* kNoPlaceKey = "NoPlace";
  static constexpr const char* kTipEffect = "TIP";
  static constexpr float kTipMoveInDuration = 1.2f;
  static constexpr float kTipMoveOutDuration = 0.3f;
  static constexpr uint8_t kTipOpacity = 200;

  static GameLayer* create();
  ~GameLayer() override;

  // The mode is read from the settings at each call.
  static bool isGameModeLeisure();
  static float getClockTime();

  virtual bool getPaused() const { return paused_; }
  virtual void setPaused(bool paused) { paused_ = paused; }
  virtual GOBoard* getBoard() const { return board_; }
  virtual void setBoard(GOBoard* board);
  virtual GOString* getString() const { return string_; }
  virtual void setString(GOString* string);
  virtual SlidingPath* getSlidingPath() const { return slidingPath_; }
  virtual void setSlidingPath(SlidingPath* slidingPath);
  virtual EliminationMode* getEliminationMode() const { return eliminationMode_; }
  virtual void setEliminationMode(EliminationMode* eliminationMode);
  virtual GOScorer* getScorer() const { return scorer_; }
  // The stop watch while it holds the clock still, else null (not retained):
  // meanwhile enableClock pauses and resumes it instead of the clock.
  virtual GOItemStopWatch* getWorkingStopWatch() const { return workingStopWatch_; }
  virtual void setWorkingStopWatch(GOItemStopWatch* stopWatch) { workingStopWatch_ = stopWatch; }
  virtual GOClock* getClock() const { return clock_; }
  virtual bool getShowReadyGo() const { return showReadyGo_; }
  virtual void setShowReadyGo(bool showReadyGo) { showReadyGo_ = showReadyGo; }
  GOReminder* getReminder() const { return reminder_; }
  BladeLayer* getBladeLayer() const { return bladeLayer_; }

  void scorerWillBeginScoring(GOScorer* scorer) override;
  void scorerDidFinishScoring(GOScorer* scorer) override;
  float remindTime() override { return kRemindTime; }
  void clockDidRemind(GOClock* clock) override;
  void clockDidReset(GOClock* clock) override;
  void clockDidTimeUp(GOClock* clock) override;
  void clockDidPause(GOClock* clock) override;
  void clockDidResume(GOClock* clock) override;

  // A half-drawn path comes off the board; clock and touches stop. Twice is once.
  void pause() override;
  // Clock and touches on again; nothing unless paused.
  void resume() override;

  // Touches of this layer, the back key and the finger trail together.
  void enableTouch(bool on);
  // The clock, or the working stop watch in its place.
  void enableClock(bool on);
  // Makes the rule work on the board's current colour matrix: needed again
  // whenever the board gets a new matrix.
  void initEliminationMode();
  // The tip that the string has no room, on show for 1.5 s; nothing else changes.
  void tipNoPlace();
  // The move clock has run out (the round is over and stays paused).
  bool isTimeUp() const;

  // One touch at a time, priority 0, not swallowed: the finger trail sees it too.
  void registerWithTouchDispatcher() override;
  // The board's one path belongs to one finger: while a touch draws it, other
  // touches are refused, and only that touch's end or cancel ends the path.
  bool touchBegan(roost::Touch* touch) override;
  void touchMoved(roost::Touch* touch) override;
  void touchEnded(roost::Touch* touch) override;
  void touchCancelled(roost::Touch* touch) override;
  // Touches off with a finger still drawing: its path is cancelled.
  void touchInputDidStop() override;

  // Shows the ready-go banner the first time the layer is entered.
  void onEnter() override;

 protected:
  GameLayer();
  bool init();

 private:
  void addBatchNodes();
  void addTipBarAndClock();

  bool paused_ = false;
  GOBoard* board_ = nullptr;                    // retained
  GOString* string_ = nullptr;                  // retained
  SlidingPath* slidingPath_ = nullptr;          // retained
  EliminationMode* eliminationMode_ = nullptr;  // retained
  GOScorer* scorer_ = nullptr;
  GOItemStopWatch* workingStopWatch_ = nullptr;
  GOClock* clock_ = nullptr;
  bool showReadyGo_ = false;
  GOReminder* reminder_ = nullptr;
  BladeLayer* bladeLayer_ = nullptr;
  roost::TouchDispatcher* touchDispatcher_ = nullptr;
  // The touch that draws the path, held so that its address cannot come back
  // as another touch's.
  roost::RefPtr<roost::Touch> drawingTouch_;
};
