#pragma once

#include "engine/base/Object.h"

class GOBoard;
class GOString;
class Index2i;
class ObjectArray;

// Turns the finger's way over the board into the placing of a string. Each
// cell entered takes the string's next colour on the board at once; stepping
// back onto the previous cell takes the last colour off again. The path is a
// simple chain of orthogonally adjacent cells that were empty when entered, at
// most the string's size long; cell k holds the string's colour k.
class SlidingPath : public roost::Object {
 public:
  static SlidingPath* create(GOBoard* board, GOString* string);
  ~SlidingPath() override;

  virtual GOBoard* getBoard() const { return board_; }
  virtual void setBoard(GOBoard* board);
  virtual GOString* getString() const { return string_; }
  virtual void setString(GOString* string);
  // The cells entered so far, in order.
  virtual ObjectArray* getPath() const { return path_; }
  virtual void setPath(ObjectArray* path);

  // Offers the cell under the finger: extends the path, takes its last cell
  // back, or (not next to the end, occupied, or the path full) does nothing.
  void tryColorIndex(const Index2i* cell);
  // Takes the whole path off the board, last cell first, and selects the
  // string's first bird again.
  void cancelSliding();
  // When the finger lifts: a path shorter than the string is cancelled (false);
  // a full one stays on the board and the string deals anew (true).
  bool valid();

 protected:
  SlidingPath() = default;
  bool init(GOBoard* board, GOString* string);

 private:
  int stringSize() const;

  GOBoard* board_ = nullptr;     // retained
  GOString* string_ = nullptr;   // retained
  ObjectArray* path_ = nullptr;  // retained
};
