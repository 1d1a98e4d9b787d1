#pragma once

#include <functional>
#include <utility>

#include "GOClockDelegate.h"
#include "GOItemDelegate.h"
#include "GOScorerDelegate.h"
#include "Loadable.h"
#include "Pausable.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

class Arrayi;
class BladeLayer;
class Clock;
class EliminationMode;
class GOBoard;
class GOButton;
class GOClock;
class GOItemBar;
class GOItemStopWatch;
class GOReminder;
class GOScorer;
class GOString;
class Index2i;
class SlidingPath;

namespace roost {
class FocusFrame;
class TouchDispatcher;
}  // namespace roost

// The play screen of a round and the loop of a move: a finger slides over the
// board, a full path is laid, what vanishes goes to the scorer, and when the
// scorer is done the clock starts the next move afresh and the next string is
// checked for room.
//
// The layer has no timer of its own; it reacts to touches and to the scorer's,
// the clock's and the items' callbacks. It is the Pausable that overlays stop
// and restart (the ready-go banner at entry first of all), and each pause
// writes the round as the current mode's saved round. A clock that runs out
// ends the round: the round-over panel pauses the layer for good and the round
// is counted.
//
// While the layer is paused nothing switches its clock or touches back on but
// resume(): a move's scoring or an item that ends under an overlay gives the
// next move its full time and leaves both off. While a cut tail or an omni egg
// works, nothing but its end switches them on: neither resume() nor the end
// of a move's scoring.
//
// Board, string, sliding path and elimination rule are retained fields; the
// scorer, the clock, the reminder, the item bar, the buttons and the finger
// trail live as children.
class GameLayer : public roost::Layer,
                  public GOScorerDelegate,
                  public GOClockDelegate,
                  public GOItemDelegate,
                  public Pausable,
                  public Loadable {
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
  static constexpr const char* kPauseButtonFrame = "button-pause.png";
  static constexpr const char* kStoreButtonFrame = "button-store.png";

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
  virtual GOItemBar* getItemBar() const { return itemBar_; }
  // The stop watch while it holds the clock still, else null (not retained):
  // meanwhile enableClock pauses and resumes it instead of the clock.
  virtual GOItemStopWatch* getWorkingStopWatch() const { return workingStopWatch_; }
  virtual void setWorkingStopWatch(GOItemStopWatch* stopWatch) { workingStopWatch_ = stopWatch; }
  virtual GOClock* getClock() const { return clock_; }
  virtual GOButton* getPauseButton() const { return pauseButton_; }
  GOButton* getStoreButton() const { return storeButton_; }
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

  // The pause layer at once (the pause button waits for its pulse).
  void keyBackClicked() override;
  // Keyboard play, through the same sliding path as a finger: the arrows move
  // the cursor over the board, and while a path is drawn by keys they lengthen
  // it from its end (a step back onto the cell before takes the last one off);
  // Space or Enter starts a path at the cursor's cell, or lets it go as a
  // lifted finger would; a path as long as the string is laid at once;
  // Backspace takes its last cell off; P pauses at once; 1, 2 and 3 use the
  // item bar's items from the top, as taps would. The board's keys do nothing
  // while a finger draws.
  void keyPressed(const roost::KeyEvent& key) override;
  // The board's keys alone (arrows, Space, Enter, Backspace), for a layer over
  // this one that plays the board by keys; answers whether `key` was one.
  bool boardKeyPressed(const roost::KeyEvent& key);
  // What a layer over this one decides of the keys' path: whether `cell` may
  // be offered to the sliding path (`first`: it would start the path), and
  // what letting go does. Unset, every cell may be offered, and a path let go
  // is laid as a lifted finger's.
  struct KeyPathRules {
    std::function<bool(const Index2i* cell, bool first)> accepts;
    std::function<void()> letGo;
  };
  void setKeyPathRules(KeyPathRules rules) { keyPathRules_ = std::move(rules); }
  // The cursor onto a cell of the board, shown there if it is shown already;
  // nothing while the keys draw a path.
  void placeCursor(const Index2i* cell);
  // The keyboard's cursor, shown from the first key on; null before.
  roost::FocusFrame* getCursor() const { return cursor_; }
  int getCursorX() const { return cursorX_; }
  int getCursorY() const { return cursorY_; }
  // A path is under way that the keys draw.
  bool isDrawingByKeys() const;
  // The keys' path, if one is under way, comes off the board as a cancelled
  // finger's does, and the next Space or Enter starts afresh. Whatever stops
  // the input that draws it (a pause, a cut tail or omni egg starting) calls
  // this, here or in a layer over this one that plays the board by keys.
  void cancelDrawingByKeys();

  // The stop watch takes over the clock's pauses while it works; the cut tail
  // and the omni egg stop the clock and every touch for their run, and the
  // next move has its full time after them.
  void itemWillStart(GOItem* item) override;
  void itemDidFinish(GOItem* item) override;

  // The saved round of the current mode, when there is one, replaces the
  // board, the string, the clock and the score; otherwise nothing changes.
  void load() override;
  // Writes the board, the string (birds past its current size as -1), the
  // clock and the score with the points still flying to it as the current
  // mode's saved round. While a laid move is being scored the round is saved
  // as that move leaves it: its points counted and the next move's full time,
  // since a round left before the end of the scoring never hears of it. A
  // round whose clock has run out is not saved: it is counted.
  void save() override;

  // A half-drawn path comes off the board; clock and touches stop; the round
  // is saved. Twice is once.
  void pause() override;
  // Clock and touches on again (unless a cut tail or an omni egg is still at
  // work: its end does that), the item bar's amounts afresh; nothing unless
  // paused.
  void resume() override;

  // Touches of this layer, the back key, the finger trail and the buttons together.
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
  // Touches off with a path under way, a finger's or the keys': it is cancelled.
  void touchInputDidStop() override;

  // Shows the ready-go banner the first time the layer is entered.
  void onEnter() override;

 protected:
  GameLayer();
  bool init();

 private:
  void addBatchNodes();
  void addTipBarAndClock();
  bool addItemBar();
  bool addButtons();
  // The end of a move or of a string item: the next move gets its full time.
  // A running layer starts its clock, unless a string item holds it; a paused
  // one keeps clock and touches off and writes the saved round again, which
  // the end has changed.
  void restartMoveClock();
  // Clock and touches back on after a pause or a string item.
  void restartInput();
  // The string's colours as saved: -1 from its current size on.
  Arrayi* savedColorArray() const;
  // A copy of the clock, with nothing elapsed while a move is being scored.
  Clock* savedClock() const;
  // The saved colours into the string: its size is the number of leading
  // colours that are not -1.
  void loadColorArray(const Arrayi* colors);
  // Clock and touches stop at once; after the button's pulse `open` shows its
  // overlay. A pause that came meanwhile (the app went to the background)
  // keeps its own overlay, and the button only takes touches again.
  void openOverlayAfterPulse(GOButton* button, std::function<void()> open);
  // A finger lifted or the keys let go: a path as long as the string is laid
  // and what vanishes is scored; a shorter one comes off the board.
  void layPath();
  // Offers the cell to the sliding path as a finger over it would, if the
  // rules let it; a path of the keys that reaches the string's length is let
  // go.
  void offerCellByKeys(const Index2i* cell);
  // The keys let go of their path, by the rules or laid.
  void letGoByKeys();
  void moveCursorBy(int dx, int dy);
  void startOrLetGoByKeys();
  void takeBackByKeys();
  void useItemByKey(size_t index);
  // The cursor made (the first time) and placed over its cell.
  void showCursor();

  bool paused_ = false;
  // The clock has run out: the round is counted and never saved again.
  bool over_ = false;
  GOBoard* board_ = nullptr;                    // retained
  GOString* string_ = nullptr;                  // retained
  SlidingPath* slidingPath_ = nullptr;          // retained
  EliminationMode* eliminationMode_ = nullptr;  // retained
  GOScorer* scorer_ = nullptr;
  GOItemBar* itemBar_ = nullptr;
  GOItemStopWatch* workingStopWatch_ = nullptr;
  // A cut tail or an omni egg is at work: clock and touches stay off.
  bool stringItemWorking_ = false;
  GOButton* pauseButton_ = nullptr;
  GOClock* clock_ = nullptr;
  bool showReadyGo_ = false;
  // Laid moves whose scoring has begun and not ended; each end resets the clock.
  int movesBeingScored_ = 0;
  GOReminder* reminder_ = nullptr;
  GOButton* storeButton_ = nullptr;
  BladeLayer* bladeLayer_ = nullptr;
  roost::TouchDispatcher* touchDispatcher_ = nullptr;
  // The touch that draws the path, held so that its address cannot come back
  // as another touch's.
  roost::RefPtr<roost::Touch> drawingTouch_;
  roost::FocusFrame* cursor_ = nullptr;  // a child, made at the first key
  int cursorX_ = kBoardSize / 2;
  int cursorY_ = kBoardSize / 2;
  bool keyDrawing_ = false;
  KeyPathRules keyPathRules_;
};
