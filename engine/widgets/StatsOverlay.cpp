/*
 * Shows frame figures as a label on a translucent strip held to the top of the design area. Each
 * refresh compares the measured frame count with the one last shown and, when it differs, rewrites
 * the label and lays the strip out again. The strip's size follows the label's, so a text change
 * must be followed by layout().
 */
#include "engine/widgets/StatsOverlay.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/FrameStats.h"
#include "engine/widgets/Label.h"

namespace roost {

namespace {
constexpr float kMargin = 4;
constexpr Color4B kStrip{0, 0, 0, 160};
}  // namespace

StatsOverlay* StatsOverlay::create(const std::string& fontFile, int fontSize, float designHeight) {
  auto* overlay = new StatsOverlay();
  return finishCreate(overlay, overlay->init(fontFile, fontSize, designHeight));
}

bool StatsOverlay::init(const std::string& fontFile, int fontSize, float designHeight) {
  designHeight_ = designHeight;
  label_ = Label::create("draw calls -", fontFile, fontSize);
  label_->setAnchorPoint({0, 0});
  label_->setPosition(kMargin, kMargin);
  addChild(label_);
  // Needs the label and designHeight_, both set above.
  layout();
  return true;
}

std::string StatsOverlay::textFor(const FrameStats& stats) {
  const std::string drawing = formatString(
      "draw calls %u, overdraw %.2f", stats.getDrawCallsLastFrame(), stats.getOverdrawLastFrame());
  // Before any frame is measured there are no CPU times to show, so that half is left out.
  if (stats.getFramesMeasured() == 0) return drawing;
  return drawing + formatString(" | CPU per frame %.2f ms main, %.2f ms all threads",
                                stats.getMainThreadMsPerFrame(), stats.getProcessMsPerFrame());
}

void StatsOverlay::refresh(const FrameStats& stats) {
  // New text once per window of frames, not every frame.
  if (shownWindow_ && *shownWindow_ == stats.getFramesMeasured()) return;
  shownWindow_ = stats.getFramesMeasured();
  label_->setString(textFor(stats));
  layout();
}

const std::string& StatsOverlay::getText() const {
  return label_->getString();
}

// With a design height of 480 and a label 20 high, the strip is 28 high and sits at y 452.
void StatsOverlay::layout() {
  const Size text = label_->getContentSize();
  setContentSize({text.width + 2 * kMargin, text.height + 2 * kMargin});
  setPosition(0, designHeight_ - getContentSize().height);
}

void StatsOverlay::draw(const AffineTransform& nodeToWorld) {
  Renderer* renderer = Renderer::current();
  if (!renderer) return;
  const Size size = getContentSize();
  // Corners go bottom left, bottom right, top left, top right, the zigzag a triangle strip needs
  // to fill a rectangle.
  const ColorVertex strip[] = {{{0, 0}, kStrip},
                               {{size.width, 0}, kStrip},
                               {{0, size.height}, kStrip},
                               {{size.width, size.height}, kStrip}};
  renderer->drawColored(Primitive::TriangleStrip, strip, 4, nodeToWorld);
}

}  // namespace roost
