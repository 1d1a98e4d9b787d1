/*
 * Declares two scaling actions that share one interpolation. The values given at creation are kept
 * apart from the start and end scales, which are worked out each time the action starts. ScaleTo
 * takes the given values as the end, while ScaleBy treats them as factors on the start scale.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace roost {

// Scales the target to fixed factors, from whatever it has when started.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* copy() const override { return new ScaleTo(*this); }
  // The scale to go back to is not known before the action has started on a target.
  ScaleTo* reverse() const override { return noReverse<ScaleTo>("ScaleTo"); }
  void startWithTarget(Node* target) override;
  void update(float progress) override;

 protected:
  ScaleTo(float duration, float x, float y) : ActionInterval(duration), givenX_(x), givenY_(y) {}
  ScaleTo(const ScaleTo&) = default;
  float givenX() const { return givenX_; }
  float givenY() const { return givenY_; }
  // For a subclass to call from startWithTarget, after the start scale has been read.
  void setEnd(float x, float y) {
    endX_ = x;
    endY_ = y;
  }
  float startX() const { return startX_; }
  float startY() const { return startY_; }

 private:
  // Not changed by a run, so copy, reverse and restart work from the values first given.
  float givenX_;
  float givenY_;
  // Start and end hold placeholders of 1 until startWithTarget fills them in.
  float startX_ = 1;
  float startY_ = 1;
  float endX_ = 1;
  float endY_ = 1;
};

// Multiplies the target's scale by fixed factors.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor) { return create(duration, factor, factor); }
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* copy() const override { return new ScaleBy(*this); }
  // No reverse for a factor of 0.
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y) {}
  ScaleBy(const ScaleBy&) = default;
};

}  // namespace roost
