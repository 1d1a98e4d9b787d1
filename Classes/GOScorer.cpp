#include "GOScorer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ActionUtil.h"
#include "CallBlock.h"
#include "Color.h"
#include "GOBoard.h"
#include "GOScorerDelegate.h"
#include "Score.h"
#include "engine/actions/Actions.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Label.h"

using roost::Vec2;

namespace {

// The picture's move to make room for a wider total; a later one replaces it.
constexpr int kImageMoveTag = 0x5c01;

constexpr float kBreathScale = 0.97f;
constexpr float kBreathDuration = 1.5f;
constexpr float kImageMoveDuration = 0.3f;
// The picture sits this far left of the total's left edge, and a little higher.
constexpr float kImageGap = 21;
constexpr float kImageRise = 6;

constexpr float kPopDuration = 0.2f;
constexpr float kPopScale = 1.1f;
constexpr float kSettleDuration = 0.1f;
constexpr float kSettleOpacity = 200;
constexpr float kLandDuration = 0.3f;
constexpr float kLandScale = 0.9f;
constexpr float kLandOpacity = 100;

constexpr float kTotalPulseDuration = 0.1f;
constexpr float kTotalPulseScale = 1.1f;

constexpr roost::Color3B kWhite{255, 255, 255};

// The total and the flying labels read over the light sky and board in every
// colour: a near-black band, soft at its edge, under their glyphs.
const roost::TextOutline kTextOutline{{20, 12, 8}, 3.0f, 1.5f, {}};

// Digits of the score taken as a non-negative whole number; 1 for 0. Counted
// without a cast to an integer type, which a score from a file could overflow;
// clamped so that no value runs the count for ever.
int digitCount(float value) {
  double whole = value > 0 ? std::floor(std::min(value, std::numeric_limits<float>::max())) : 0;
  int digits = 1;
  while (whole >= 10) {
    whole /= 10;
    ++digits;
  }
  return digits;
}

}  // namespace

GOScorer* GOScorer::create(GOBoard* board) {
  auto* scorer = new GOScorer();
  return roost::finishCreate(scorer, scorer->init(board));
}

bool GOScorer::init(GOBoard* board) {
  roost::Sprite* image = roost::Sprite::createWithSpriteFrameName(kImageFrame);
  if (!image) return false;
  setBoard(board);
  setImage(image);
  addChild(image);
  image->runAction(util::pulse(kBreathDuration, kBreathScale, 1, -1));
  setLabel(roost::Label::create("", kFontFile, kTotalFontSize));
  label_->setOutline(kTextOutline);
  addChild(label_);
  setScore(Score::create(0.0f));
  return true;
}

GOScorer::~GOScorer() {
  roost::assignRetained(score_, static_cast<Score*>(nullptr));
  roost::assignRetained(board_, static_cast<GOBoard*>(nullptr));
  roost::assignRetained(image_, static_cast<roost::Sprite*>(nullptr));
  roost::assignRetained(label_, static_cast<roost::Label*>(nullptr));
}

void GOScorer::setBoard(GOBoard* board) {
  roost::assignRetained(board_, board);
}

void GOScorer::setImage(roost::Sprite* image) {
  roost::assignRetained(image_, image);
}

void GOScorer::setLabel(roost::Label* label) {
  roost::assignRetained(label_, label);
}

GOScorer* GOScorer::setLabelWidth(float labelWidth) {
  labelWidth_ = labelWidth;
  return this;
}

void GOScorer::setScore(Score* score) {
  roost::assignRetained(score_, score ? score : Score::create(0.0f));
  labelWidth_ = 0;
  updateScoreUI();
}

void GOScorer::score(const roost::Array* paths) {
  const int count = paths ? static_cast<int>(paths->count()) : 0;
  if (delegate_) delegate_->scorerWillBeginScoring(this);
  for (int i = 0; i < count; ++i) {
    scorePath(roost::objectAt<roost::Array>(paths, static_cast<size_t>(i)), i, count);
  }
  if (count == 0 && delegate_) delegate_->scorerDidFinishScoring(this);
}

void GOScorer::scorePath(const roost::Array* path, int index, int count) {
  const float cells = path ? static_cast<float>(path->count()) : 0;
  const float points = count > 1 ? cells * static_cast<float>(count) : cells;
  std::string text = roost::formatString("+%.0f", static_cast<double>(cells));
  if (count > 1) text += roost::formatString("x%d", count);

  // Colour and place are read before the path's cells are emptied.
  const roost::Color3B color = colorOfPath(path);
  roost::Label* label = roost::Label::create(text, kFontFile, kPathFontSize);
  label->setOutline(kTextOutline);
  addChild(label);
  label->setPosition(positionOfPath(path));
  label->setColor(color);
  label->setScale(0);
  label->setOpacity(0);

  if (board_) board_->vanishPath(path);
  pendingPoints_ += points;
  flyLabel(label, static_cast<float>(index) * kLabelInterval, points, color, index == count - 1);
}

void GOScorer::flyLabel(roost::Label* label, float delay, float points, roost::Color3B color,
                        bool last) {
  roost::FiniteTimeAction* land = util::actionWithPartner(
      util::tweenTo(kLandDuration, kLandScale, kLandOpacity, util::kUnchanged),
      roost::EaseExponentialIn::create(
          roost::MoveTo::create(kLandDuration, image_->getPosition())));
  roost::ActionInterval* flight = roost::Sequence::create(
      {util::tweenTo(kPopDuration, kPopScale, 255, util::kUnchanged),
       util::tweenTo(kSettleDuration, 1, kSettleOpacity, util::kUnchanged), land});
  label->runAction(
      util::actionWithDelay(util::actionWithCompletion(flight,
                                                       [this, label, points, color, last] {
                                                         // Both stay alive to the end of the call,
                                                         // though the delegate may drop the scorer
                                                         // and the label is gone.
                                                         roost::RefPtr<GOScorer> self(this);
                                                         roost::RefPtr<roost::Label> held(label);
                                                         label->removeFromParentAndCleanup(true);
                                                         pendingPoints_ -= points;
                                                         addScore(points, color);
                                                         if (last && delegate_)
                                                           delegate_->scorerDidFinishScoring(this);
                                                       }),
                            delay));
}

void GOScorer::addScore(float points, roost::Color3B color) {
  score_->setValue(score_->getValue() + points);
  updateScoreUI();
  label_->setColor(color);
  label_->runAction(util::pulse(kTotalPulseDuration, kTotalPulseScale, 1, 1));
}

void GOScorer::setLabelRoomRight(float right) {
  labelRoomRight_ = right;
  fitLabelInRoom();
}

void GOScorer::updateScoreUI() {
  label_->setString(score_->description());
  const float width = static_cast<float>(digitCount(score_->getValue()) + 1) * kDigitWidth;
  if (width != labelWidth_) {
    const Vec2 place(-kImageGap - width / 2, kImageRise);
    image_->stopActionByTag(kImageMoveTag);
    if (labelWidth_ == 0) {
      image_->setPosition(place);
    } else {
      roost::Action* move = roost::MoveTo::create(kImageMoveDuration, place);
      move->setTag(kImageMoveTag);
      image_->runAction(move);
    }
    labelWidth_ = width;
  }
  fitLabelInRoom();
}

void GOScorer::fitLabelInRoom() {
  // The width assumed per digit is less than the font's digits take, so a
  // long total would reach over the picture on its left and the clock on its
  // right. The band under the glyphs may touch them; the glyphs may not.
  const float left = -kImageGap - labelWidth_ / 2 + image_->getContentSize().width / 2;
  const float right = labelRoomRight_;
  label_->setMaxWidth(std::isfinite(right) ? std::max(right - left, 1.0f) : 0);
  const float half = label_->getContentSize().width / 2;
  float x = std::max(labelWidth_ / 2, left + half);
  if (right - half < x) x = std::max(left + half, right - half);
  label_->setPosition(x, 0);
}

Vec2 GOScorer::positionOfPath(const roost::Array* path) const {
  if (!board_) return Vec2();
  return board_->positionOfPath(path) - getPosition();
}

roost::Color3B GOScorer::colorOfPath(const roost::Array* path) const {
  if (!board_) return kWhite;
  const int color = board_->colorOfPath(path);
  if (color < 0 || color >= kPlainColorCount) return kWhite;
  return COLOR3B(static_cast<Color>(color));
}
