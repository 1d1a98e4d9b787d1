/*
 * Gives drawing tests an offscreen context, a renderer and a clean director. A test calls open()
 * first, then draws a root node or lets the director's frames draw through a hook, and reads the
 * pixels back. Context loss is played out by replacing the context under a renderer that lives on.
 * Teardown takes things apart in the reverse order of their dependence and fails the test if a GL
 * error was logged.
 */
#include "RenderFixture.h"

#include <cstdlib>
#include <string>

#include "ImageCompare.h"
#include "engine/node/Node.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace roost::testing {

void RenderTest::SetUp() {
  EngineTest::SetUp();
  if (!OffscreenContext::isDisplayAvailable()) {
    // Skipping leaves SetUp here, but gtest still runs TearDown, which therefore has to work with
    // no context and no renderer.
    GTEST_SKIP() << "no EGL display of Mesa's surfaceless platform can be made here";
  }
  Director::current()->purge();
}

void RenderTest::TearDown() {
  Director* director = Director::current();
  // The hook holds this fixture's address, so it must go before the fixture does; the director
  // outlives the test.
  director->setDrawHook(nullptr);
  director->purge();
  director->getView() = View();
  SpriteFrameCache::current().removeSpriteFrames();
  TextureCache::current().removeAllTextures();
  // Draining comes before the log is read, so GL errors logged while objects are let go are caught
  // as well. Renderer and context are still alive at this point.
  drainPool();
  for (const std::string& line : reports.logLines()) {
    EXPECT_EQ(line.find("GL error"), std::string::npos) << line;
  }
  // The renderer goes first, while the context it was made in still exists.
  renderer.reset();
  context.reset();
  EngineTest::TearDown();
}

::testing::AssertionResult RenderTest::open(Size frame, Size design) {
  frameSize = frame;
  // The context has to exist before the renderer, whose programs are built in it.
  context = OffscreenContext::create(static_cast<int>(frame.width), static_cast<int>(frame.height));
  if (!context) return ::testing::AssertionFailure() << "no offscreen context";
  renderer = std::make_unique<Renderer>();
  if (!renderer->isReady()) return ::testing::AssertionFailure() << "the programs did not build";
  View& view = Director::current()->getView();
  view.setFrameSize(frame);
  view.setDesignResolutionSize(design, ResolutionPolicy::ShowAll);
  return ::testing::AssertionSuccess();
}

RgbaImage RenderTest::drawFrame(Node* root) {
  renderer->drawScene(root, Director::current()->getView());
  return readFrame();
}

RgbaImage RenderTest::readFrame() const {
  return context->readPixels();
}

void RenderTest::drawDirectorFrames() {
  Director::current()->setDrawHook(
      [this](Node* scene) { renderer->drawScene(scene, Director::current()->getView()); });
}

::testing::AssertionResult RenderTest::loseContext() {
  // Resetting first destroys the old context before the new one is made; plain assignment would
  // have both alive for a moment.
  context.reset();
  context = OffscreenContext::create(static_cast<int>(frameSize.width),
                                     static_cast<int>(frameSize.height));
  if (!context) return ::testing::AssertionFailure() << "no second offscreen context";
  return ::testing::AssertionSuccess();
}

void RenderTest::expectSameAfterContextLoss(Node* root, const RgbaImage& before) {
  ASSERT_TRUE(loseContext());
  const RgbaImage lost = drawFrame(root);
  EXPECT_GT(compareImages(lost, before, 4).differingPixels, 0u)
      << "without making things again the new context should not show the scene";
  reports.clear();  // the stale names made GL errors, as expected

  // The log was cleared just before, so GL errors from the reload onwards still fail the test in
  // TearDown.
  ASSERT_TRUE(renderer->reloadAfterContextLoss());
  const RgbaImage after = drawFrame(root);
  EXPECT_EQ(compareImages(after, before, 0).differingPixels, 0u);
}

Color4B pixelAtPoint(const RgbaImage& frame, int x, int y) {
  // Picture rows count from the top while y counts from the bottom: in a frame 32 high, y = 0 is
  // row 31.
  return frame.pixelAt(x, frame.height - 1 - y);
}

::testing::AssertionResult colorNear(Color4B actual, Color4B expected, int tolerance) {
  auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a)) {
    return ::testing::AssertionSuccess();
  }
  // The casts print channels as numbers; a byte-sized channel would be streamed as a character.
  return ::testing::AssertionFailure()
         << "colour (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
         << int(actual.a) << ") is not within " << tolerance << " of (" << int(expected.r) << ", "
         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a) << ")";
}

}  // namespace roost::testing
