#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Geometry.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/RgbaImage.h"
#include "support/EngineFixture.h"

namespace roost {
class Node;
}

namespace roost::testing {

// Tests that draw: an offscreen context and a renderer, the director's view
// set to the frame and design sizes the test opens with. Skipped only when no
// EGL display can be made at all. At the end it checks that no GL error was
// logged, clears the frame and texture caches and tears the director down.
class RenderTest : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the context and the renderer; the view shows `design` in `frame`.
  ::testing::AssertionResult open(Size frame, Size design);
  // Draws the root as a frame of its own and reads it back.
  RgbaImage drawFrame(Node* root);
  // The frame as drawn so far.
  RgbaImage readFrame() const;
  // Lets the director's frames draw through the renderer.
  void drawDirectorFrames();
  // Throws the context away and makes a new one, as a phone does when the app
  // comes back; the renderer lives on, unaware until told.
  ::testing::AssertionResult loseContext();
  // Loses the context under a scene that drew `before`, checks that the new
  // context does not show it by itself, then that after the renderer's reload
  // the scene draws exactly as before.
  void expectSameAfterContextLoss(Node* root, const RgbaImage& before);

  Size frameSize;
  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<Renderer> renderer;
};

// A pixel of the frame by design-space coordinates when design and frame are
// the same size (y up, the pixel whose lower left corner is at (x, y)).
Color4B pixelAtPoint(const RgbaImage& frame, int x, int y);

// Whether two colours are within `tolerance` on every channel.
::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int tolerance = 2);

}  // namespace roost::testing
