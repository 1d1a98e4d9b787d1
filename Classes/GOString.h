#pragma once

#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

class Arrayi;
class GOBird;
class GOStringDelegate;
class ObjectArray;

// The column of birds beside the board that shows the colours to lay down
// next. Bird 0 sits above the column; the others follow below it. While a path
// is drawn the birds already laid are hidden and the next one is larger.
//
// The string holds one bird per entry of its colour array (the full length);
// `size` of them, the first ones, are in use. Like the board's, the birds'
// sprites live in the game sheet's batch node and the string node is never
// drawn. Colours are Color values 0 to 4 (kEmptyCell only before the first deal).
class GOString : public roost::Node {
 public:
  static constexpr float kOmniProbability = 0.0625f;
  static constexpr float kNextBirdScale = 0.85f;
  static constexpr float kBirdScale = 0.65f;

  // Deals its first colours and selects bird 0.
  static GOString* create(int length);
  ~GOString() override;

  // Moves the node and places every bird at birdPositionAtIndex.
  using roost::Node::setPosition;
  void setPosition(roost::Vec2 position) override;

  virtual Arrayi* getColorArray() const { return colorArray_; }
  // The number of birds in use.
  virtual int getSize() const { return size_; }
  virtual ObjectArray* getBirdArray() const { return birdArray_; }
  virtual void setBirdArray(ObjectArray* birdArray);

  // Any index of the colour array, also beyond the size; others are reported
  // (and answer null and kEmptyCell).
  GOBird* birdAtIndex(int index) const;
  int colorAtIndex(int index) const;
  // Stores and shows the colour without animation; a bad index or colour is
  // reported and nothing changes.
  void setColor(int color, int index);
  // The same with or without the appearing animation, unchecked apart from
  // staying inside the arrays.
  void setColor(int color, int index, bool animated);
  // Takes the array (retained) and shows every entry at once. The size stays
  // and no delegate is told. An array of another length is refused with a log line.
  void setColorArray(Arrayi* colorArray);

  // One colour of a deal: two draws from the game's random source, so that a
  // whole deal of the full length holds an omni bird with omniProbability.
  int randomColor();
  // Full length again, new colours for every bird, then the delegates hear of it.
  void resetColors();
  // 1 ≤ size ≤ length (else reported, nothing changes); birds from `size` on
  // are hidden; then the delegates hear of it.
  void setSize(int size);
  // `index` birds have been laid (0 to size, else reported): the one just laid
  // is hidden, the next enlarged, the rest of the column shown small.
  void selectIndex(int index, bool animated);
  roost::Vec2 birdPositionAtIndex(int index) const;

  // A delegate is told once even when added twice; calls go in the order added.
  void addDelegate(GOStringDelegate* delegate);
  // A delegate that goes away before the string takes itself off with this.
  void removeDelegate(GOStringDelegate* delegate);
  void removeAllDelegates();

  // How many times the string has had all its colours anew (deals and whole
  // colour arrays). A new string reuses the same birds, so this is what tells
  // it from the one before.
  unsigned getDealCount() const { return dealCount_; }

  float getCellSize() const { return cellSize_; }
  float getOmniProbability() const { return omniProbability_; }

 protected:
  GOString() = default;
  bool init(int length);

 private:
  int length() const;
  GOBird* birdAt(int index) const;

  Arrayi* colorArray_ = nullptr;  // retained
  int size_ = 0;
  ObjectArray* birdArray_ = nullptr;  // retained
  float cellSize_ = 0;
  float omniProbability_ = kOmniProbability;
  std::vector<GOStringDelegate*> delegates_;  // not retained
  unsigned dealCount_ = 0;
};
