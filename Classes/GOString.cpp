/*
 * Keeps a row of colours and the birds that show them, deals new colours at random and reports
 * deals and size changes to its delegates. colorArray_ is the source of truth: its size is the
 * full length, and bird i shows entry i, so colour changes go through setColor or setColorArray,
 * which update both. size_ limits how many birds are in use without dropping the colours beyond
 * it. The birds are not placed by the node tree, so setPosition has to move each one itself.
 */
#include "GOString.h"

#include <algorithm>
#include <cmath>

#include "Arrayi.h"
#include "Color.h"
#include "GOBird.h"
#include "GOStringDelegate.h"
#include "ObjectArray.h"
#include "Random.h"
#include "engine/base/Assert.h"
#include "engine/base/Log.h"

namespace {
constexpr const char* kSource = "Classes/GOString";
// The second draw of randomColor as a fraction in [0, 1).
constexpr float kDrawRange = 2147483648.0f;  // 2^31
// Bird 0 stands at 0.425 cells above the column's top; the others 0.65 cells apart below.
constexpr float kColumnOffset = 0.425f;
constexpr float kBirdPitch = 0.65f;
}  // namespace

GOString* GOString::create(int length) {
  auto* string = new GOString();
  return roost::finishCreate(string, string->init(length));
}

// The order matters: the cell size comes from the first bird, length() answers 0 until the colour
// array exists, and selectIndex needs the size that resetColors sets.
bool GOString::init(int length) {
  if (length < 1) {
    roost::logWarning("GOString: no string of %d birds", length);
    return false;
  }
  ObjectArray* birds = ObjectArray::create();
  for (int i = 0; i < length; ++i) birds->addObject(GOBird::create(kEmptyCell));
  setBirdArray(birds);
  cellSize_ = birdAt(0)->getSize();
  roost::assignRetained(colorArray_, Arrayi::create(length, kEmptyCell));
  omniProbability_ = kOmniProbability;
  resetColors();
  selectIndex(0, false);
  return true;
}

GOString::~GOString() {
  // Both are still null when init refused the length.
  if (colorArray_) colorArray_->release();
  if (birdArray_) birdArray_->release();
}

void GOString::setBirdArray(ObjectArray* birdArray) {
  roost::assignRetained(birdArray_, birdArray);
}

int GOString::length() const {
  return colorArray_ ? colorArray_->getSize() : 0;
}

GOBird* GOString::birdAt(int index) const {
  // Checked before the cast, which would turn -1 into a huge index.
  if (index < 0) return nullptr;
  return roost::objectAt<GOBird>(birdArray_, static_cast<size_t>(index));
}

GOBird* GOString::birdAtIndex(int index) const {
  if (!ROOST_CHECK(index >= 0 && index < length(), kSource, "birdAtIndex")) return nullptr;
  return birdAt(index);
}

int GOString::colorAtIndex(int index) const {
  if (!ROOST_CHECK(index >= 0 && index < length(), kSource, "colorAtIndex")) return kEmptyCell;
  return colorArray_->valueAt(index);
}

void GOString::setColor(int color, int index) {
  // Both checks run before the return, so a call with a bad index and a bad colour reports both.
  const bool validIndex = ROOST_CHECK(index >= 0 && index < length(), kSource, "setColor");
  const bool validColor = ROOST_CHECK(color >= 0 && color < kColorCount, kSource, "setColor");
  if (!validIndex || !validColor) return;
  setColor(color, index, false);
}

void GOString::setColor(int color, int index, bool animated) {
  if (index < 0 || index >= length()) {
    roost::logWarning("GOString: no bird %d to colour", index);
    return;
  }
  colorArray_->setValue(color, index);
  if (GOBird* bird = birdAt(index)) bird->setColor(color, animated);
}

void GOString::setColorArray(Arrayi* colorArray) {
  if (!colorArray || colorArray->getSize() != length()) {
    roost::logWarning("GOString: refused a colour array that does not hold %d colours", length());
    return;
  }
  // The array is kept, not copied, so a later setColor writes into the caller's array. Its values
  // are not checked.
  roost::assignRetained(colorArray_, colorArray);
  ++dealCount_;
  for (int i = 0; i < length(); ++i) {
    if (GOBird* bird = birdAt(i)) bird->setColor(colorArray_->valueAt(i), false);
  }
}

// With chance p for the whole deal and n birds, a bird turns omni when 1 - (1 - fraction)^n < p,
// that is, when fraction < 1 - (1 - p)^(1/n). For p = 0.0625 and n = 5 that is about 0.0128 per
// bird, and 1 - (1 - 0.0128)^5 gives 0.0625 again. Both draws are made whatever the result, so
// each bird uses up the same number of random values.
int GOString::randomColor() {
  const int plain = util::randomBelow(kPlainColorCount);
  const float fraction = static_cast<float>(util::random()) / kDrawRange;
  // The chance that at least one of `length` birds, each drawn like this one, is omni.
  const float atLeastOne = 1.0f - std::pow(1.0f - fraction, static_cast<float>(length()));
  return omniProbability_ > atLeastOne ? COLOR_OMNI : plain;
}

void GOString::resetColors() {
  // Visibility is not set here: birds hidden earlier come back with the next selectIndex(0, ...).
  // Delegates hear only of the deal, even if the size grew back.
  size_ = length();
  ++dealCount_;
  for (int i = 0; i < size_; ++i) setColor(randomColor(), i);
  // Copied: a delegate may add or remove delegates while it is told.
  const std::vector<GOStringDelegate*> delegates = delegates_;
  for (GOStringDelegate* delegate : delegates) delegate->stringDidResetColors(this);
}

void GOString::setSize(int size) {
  if (!ROOST_CHECK(size >= 1 && size <= length(), kSource, "setSize")) return;
  size_ = size;
  // With size 3 of 5, birds 3 and 4 are hidden but keep their colours. Birds hidden as laid are
  // shown again until the next selectIndex.
  for (int i = 0; i < length(); ++i) {
    if (GOBird* bird = birdAt(i)) bird->setVisible(i < size_);
  }
  const std::vector<GOStringDelegate*> delegates = delegates_;
  for (GOStringDelegate* delegate : delegates) delegate->stringDidSetSize(this);
}

void GOString::selectIndex(int index, bool animated) {
  if (!ROOST_CHECK(index >= 0 && index <= size_, kSource, "selectIndex")) return;
  // Starts at the bird just laid and leaves earlier ones as they are, so the index should move
  // forward one step at a time. For index 3 of 5, bird 2 is hidden, 3 enlarged and 4 small;
  // stepping back to 2 hides bird 1 and shows 2 again. An index equal to the size only hides the
  // last bird.
  for (int i = std::max(index - 1, 0); i < size_; ++i) {
    GOBird* bird = birdAt(i);
    if (!bird) continue;
    if (i == index - 1) {
      bird->setVisible(false);
      bird->setScale(kBirdScale, false);
    } else {
      bird->setVisible(true);
      bird->setScale(i == index ? kNextBirdScale : kBirdScale, animated);
    }
  }
}

roost::Vec2 GOString::birdPositionAtIndex(int index) const {
  // With a cell of 40, bird 0 is at y = 17, bird 1 at -0.5 × 0.65 × 40 = -13 and bird 2 at -39,
  // relative to the node.
  const float y = index == 0 ? kColumnOffset * cellSize_
                             : -(static_cast<float>(index) - 0.5f) * kBirdPitch * cellSize_;
  return getPosition() + roost::Vec2(kColumnOffset * cellSize_, y);
}

void GOString::setPosition(roost::Vec2 position) {
  // The node moves first, because birdPositionAtIndex adds the node's current position.
  roost::Node::setPosition(position);
  for (int i = 0; i < length(); ++i) {
    if (GOBird* bird = birdAt(i)) bird->setPosition(birdPositionAtIndex(i));
  }
}

void GOString::addDelegate(GOStringDelegate* delegate) {
  if (!delegate) return;
  if (std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end()) return;
  delegates_.push_back(delegate);
}

void GOString::removeDelegate(GOStringDelegate* delegate) {
  delegates_.erase(std::remove(delegates_.begin(), delegates_.end(), delegate), delegates_.end());
}

void GOString::removeAllDelegates() {
  delegates_.clear();
}
