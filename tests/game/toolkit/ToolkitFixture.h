#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/node/Node.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/view/View.h"
#include "support/RunningRootTest.h"

namespace roost {
// Readable failures: rectangles as (x, y, w, h).
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "(" << r.minX() << ", " << r.minY() << ", " << r.size.width << ", " << r.size.height
      << ")";
}
}  // namespace roost

namespace toolkit_test {

// Node tests in the 800 × 480 design space, with a running root to hang nodes
// on and pictures made from pixels (no drawing context needed).
class ToolkitTest : public roost::testing::RunningRootTest {
 protected:
  void SetUp() override {
    roost::View& view = roost::Director::current()->getView();
    view.setFrameSize({800, 480});
    view.setDesignResolutionSize({800, 480}, roost::ResolutionPolicy::ShowAll);
    RunningRootTest::SetUp();
  }
  void TearDown() override {
    // The cache lets go first; the pictures go with the nodes that show them.
    roost::TextureCache::current().removeAllTextures();
    roost::Director::current()->getView() = roost::View();
    RunningRootTest::TearDown();
  }

  // A picture of width × height pixels of one colour.
  static roost::Texture2D* solidTexture(int width, int height, roost::Color4B color) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < width * height; ++i) {
      pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return roost::Texture2D::createWithPixels(pixels.data(), width, height);
  }
};

}  // namespace toolkit_test
