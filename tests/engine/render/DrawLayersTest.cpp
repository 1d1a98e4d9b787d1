#include <gtest/gtest.h>

#include <vector>

#include "ImageCompare.h"
#include "RenderFixture.h"
#include "engine/render/DrawPrimitives.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/GradientColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"

namespace roost {
namespace {

using testing::colorNear;
using testing::pixelAtPoint;

constexpr Color4B kBlack{0, 0, 0, 255};

using DrawLayersTest = testing::RenderTest;

TEST_F(DrawLayersTest, ColourAndGradientLayersBlendOverEachOther) {
  ASSERT_TRUE(open({64, 48}, {64, 48}));
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({0, 0, 255, 255}));
  // Covers only the lower left, 32 × 24, so the blue layer can be sampled both under it and above
  // it.
  ColorLayer* veil = ColorLayer::create({255, 0, 0, 128}, 32, 24);
  root->addChild(veil);
  GradientColorLayer* fall = GradientColorLayer::create({0, 255, 0, 255}, {0, 0, 0, 255});
  fall->setContentSize({16, 48});
  fall->setPosition(32, 0);
  root->addChild(fall);
  GradientColorLayer* slant =
      GradientColorLayer::create({255, 255, 255, 0}, {255, 255, 0, 255}, {1, 1});
  slant->setContentSize({16, 16});
  slant->setPosition(48, 32);
  root->addChild(slant);
  const RgbaImage frame = drawFrame(root);

  // Red at opacity 128 over blue: 255 × 128 / 255 = 128 of red, and 255 - 128 = 127 of the blue
  // remains.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 8, 8), {128, 0, 127, 255}));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 8, 30), {0, 0, 255, 255}));
  // The vertical gradient: green at the top, black at the bottom, linear between
  // (a row's centre at y + 0.5 of 48).
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 40), {0, 215, 0, 255}, 3));
  // Row 24 has its centre at 24.5, so green is 255 × 24.5 / 48, about 130.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 24), {0, 130, 0, 255}, 3));
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 40, 0), {0, 3, 0, 255}, 3));
  // The slanted one, clear at its lower left and opaque yellow at its upper
  // right: half way on its cross diagonal, half-transparent pale yellow over
  // blue; half a pixel in from the clear corner, one sixteenth of that.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 55, 40), {128, 128, 191, 255}, 3));
  // Opacity here is 1/32, which gives about 8 of red and green; the blue behind keeps 31/32 of
  // 255, about 247, and the layer adds a little blue of its own.
  EXPECT_TRUE(colorNear(pixelAtPoint(frame, 48, 32), {8, 8, 251, 255}, 3));
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 4u);
  EXPECT_TRUE(testing::matchesReference(frame, "color-layers"));
}

TEST_F(DrawLayersTest, OverdrawCountsThePixelsEachLayerFillsInsideTheShownArea) {
  // 80 × 40 shown in 160 × 60: 120 × 60 of the 9600 frame pixels, 2.25 a point.
  ASSERT_TRUE(open({160, 60}, {80, 40}));
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({255, 0, 0, 255}));
  // Half of it lies right of the design area, where nothing is drawn.
  ColorLayer* half = ColorLayer::create({0, 0, 255, 128}, 40, 40);
  half->setPosition(60, 0);
  root->addChild(half);
  // A fully clear layer would fill pixels to show nothing: it is not drawn.
  root->addChild(ColorLayer::create({0, 0, 0, 0}));
  drawFrame(root);
  // The red layer fills 80 × 40 = 3200 points and the visible half of the blue one 20 × 40 = 800.
  // At 2.25 pixels a point that is 9000 pixels, or 0.9375 of the frame. A half-transparent layer
  // counts in full, and the black borders belong to the 9600.
  EXPECT_NEAR(renderer->getOverdrawLastFrame(), (3200 + 800) * 2.25 / 9600, 1e-6);
  EXPECT_EQ(renderer->getDrawCallsLastFrame(), 2u);
  // An empty scene brings the figure back to zero: it does not add up over frames.
  drawFrame(Scene::create());
  EXPECT_EQ(renderer->getOverdrawLastFrame(), 0);
}

TEST_F(DrawLayersTest, AKeptFrameIsDrawnAgainOnlyWhereItChanged) {
  ASSERT_TRUE(open({128, 64}, {128, 64}));
  renderer->setKeepsLastFrame(true);
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({0, 0, 255, 255}));
  ColorLayer* square = ColorLayer::create({255, 0, 0, 255}, 8, 8);
  square->setPosition(4, 4);
  root->addChild(square);
  drawFrame(root);
  // The value is a share of the frame, from 0 for nothing to 1 for all of it.
  EXPECT_EQ(renderer->getRedrawnLastFrame(), 1) << "the first frame is drawn whole";
  drawFrame(root);
  EXPECT_EQ(renderer->getRedrawnLastFrame(), 0) << "nothing changed";

  square->setPosition(100, 40);
  // Two places have changed, the one the square left and the one it reached; missing the first
  // would leave a red copy behind.
  const RgbaImage moved = drawFrame(root);
  EXPECT_GT(renderer->getRedrawnLastFrame(), 0);
  EXPECT_LT(renderer->getRedrawnLastFrame(), 1);
  EXPECT_EQ(pixelAtPoint(moved, 6, 6), (Color4B{0, 0, 255, 255})) << "where it was";
  EXPECT_EQ(pixelAtPoint(moved, 102, 42), (Color4B{255, 0, 0, 255})) << "where it is";
  // Without keeping, the same scene is drawn from scratch, which gives the picture the partly
  // redrawn frame must equal exactly.
  renderer->setKeepsLastFrame(false);
  const RgbaImage whole = drawFrame(root);
  EXPECT_EQ(testing::compareImages(moved, whole, 0).differingPixels, 0u);

  // The same draws through another mapping onto the frame: drawn whole.
  renderer->setKeepsLastFrame(true);
  square->setPosition(4, 4);
  drawFrame(root);
  // The scale goes from 1 to 2 while no node changes, so comparing the nodes' own draws would find
  // nothing to redo. The square's points 4 to 12 now cover pixels 8 to 24.
  Director::current()->getView().setDesignResolutionSize({64, 32}, ResolutionPolicy::ShowAll);
  const RgbaImage scaled = drawFrame(root);
  EXPECT_EQ(renderer->getRedrawnLastFrame(), 1);
  EXPECT_EQ(pixelAtPoint(scaled, 10, 10), (Color4B{255, 0, 0, 255})) << "the square, twice as big";
}

// A swap chain's buffer of age n lacks the changes of the last n frames: the
// frame clears and draws their union, and tells it before drawing.
TEST_F(DrawLayersTest, ABufferOfAnAgeIsDrawnWhereTheFramesSinceItChanged) {
  ASSERT_TRUE(open({128, 64}, {128, 64}));
  std::vector<std::vector<PixelRect>> told;
  renderer->setDamageHook([&told](const std::vector<PixelRect>& areas) { told.push_back(areas); });
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({0, 0, 255, 255}));
  ColorLayer* square = ColorLayer::create({255, 0, 0, 255}, 8, 8);
  square->setPosition(4, 4);
  root->addChild(square);
  const PixelRect whole{0, 0, 128, 64};
  auto covers = [](const std::vector<PixelRect>& areas, int x, int y) {
    for (const PixelRect& area : areas) {
      if (x >= area.x0 && x < area.x1 && y >= area.y0 && y < area.y1) return true;
    }
    return false;
  };

  renderer->setBufferAge(0);
  drawFrame(root);
  EXPECT_EQ(told.back(), std::vector<PixelRect>{whole}) << "an undefined buffer";
  renderer->setBufferAge(1);
  drawFrame(root);
  EXPECT_TRUE(told.back().empty()) << "the last frame, and nothing changed";
  square->setPosition(100, 40);
  drawFrame(root);
  const std::vector<PixelRect> moved = told.back();
  EXPECT_TRUE(covers(moved, 6, 6) && covers(moved, 102, 42)) << "where it was and where it is";
  EXPECT_FALSE(covers(moved, 60, 30));
  EXPECT_LT(renderer->getRedrawnLastFrame(), 1);

  // Two frames ago the square was still at its start: the move is drawn again.
  renderer->setBufferAge(2);
  drawFrame(root);
  EXPECT_TRUE(covers(told.back(), 6, 6) && covers(told.back(), 102, 42));
  renderer->setBufferAge(DamageHistory::kFramesKept + 1);
  drawFrame(root);
  EXPECT_EQ(told.back(), std::vector<PixelRect>{whole}) << "older than the frames kept";

  // A frame shown without being drawn: the buffers hold nothing known.
  renderer->setBufferAge(1);
  drawFrame(root);
  EXPECT_TRUE(told.back().empty());
  renderer->forgetDrawnFrames();
  drawFrame(root);
  EXPECT_EQ(told.back(), std::vector<PixelRect>{whole});
  renderer->setDamageHook(nullptr);
}

TEST_F(DrawLayersTest, TheDesignAreaFillsTheViewportAndTheBordersStayBlack) {
  // 80 × 40 shown in 160 × 60: scale 1.5, so 120 × 60 with 20 pixels each side.
  ASSERT_TRUE(open({160, 60}, {80, 40}));
  Scene* root = Scene::create();
  root->addChild(ColorLayer::create({255, 0, 0, 255}));
  struct Dots : Node {
    void draw(const AffineTransform& toWorld) override {
      const Vec2 dot(40, 20);
      // The size is given in design points, so it must grow with the scale like everything else.
      drawPoints(&dot, 1, 4, {0, 255, 0, 255}, toWorld);
    }
  };
  auto* dots = new Dots();
  root->addChild(dots);
  // Gives up the reference that came from new; the scene's reference keeps the node alive for the
  // draw.
  dots->release();
  const RgbaImage frame = drawFrame(root);

  // The smaller of 160 / 80 = 2 and 60 / 40 = 1.5, so the whole design area fits.
  EXPECT_EQ(renderer->getPixelsPerPoint(), 1.5f);
  // Bottom, middle and top rows; the content takes columns 20 to 139, and the pixel on either side
  // of each edge is checked.
  for (int y : {0, 30, 59}) {
    EXPECT_EQ(pixelAtPoint(frame, 19, y), kBlack) << y;
    EXPECT_EQ(pixelAtPoint(frame, 20, y), (Color4B{255, 0, 0, 255})) << y;
    EXPECT_EQ(pixelAtPoint(frame, 139, y), (Color4B{255, 0, 0, 255})) << y;
    EXPECT_EQ(pixelAtPoint(frame, 140, y), kBlack) << y;
  }
  // A point 4 design points wide is 6 pixels wide, centred on (80, 30).
  EXPECT_EQ(pixelAtPoint(frame, 77, 30), (Color4B{0, 255, 0, 255}));
  // The point covers columns 77 to 82: its centre is 20 + 40 × 1.5 = 80, with 3 pixels to each
  // side.
  EXPECT_EQ(pixelAtPoint(frame, 82, 30), (Color4B{0, 255, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 76, 30), (Color4B{255, 0, 0, 255}));
  EXPECT_EQ(pixelAtPoint(frame, 83, 30), (Color4B{255, 0, 0, 255}));
}

class FadeTest : public testing::RenderTest {
 protected:
  static Scene* filled(Color4B color) {
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(color));
    return scene;
  }
};

TEST_F(FadeTest, HalfwayIsAllCurtainAndThenTheNewSceneShowsThrough) {
  ASSERT_TRUE(open({64, 48}, {64, 48}));
  drawDirectorFrames();
  Director* director = Director::current();
  director->runWithScene(filled({255, 0, 0, 255}));
  director->mainLoop(1.0f / 60);
  EXPECT_EQ(pixelAtPoint(readFrame(), 10, 10), (Color4B{255, 0, 0, 255}));

  Scene* incoming = filled({0, 255, 0, 255});
  ColorLayer* stripe = ColorLayer::create({0, 0, 255, 255}, 16, 48);
  stripe->setPosition(40, 0);
  incoming->addChild(stripe);
  TransitionFade* fade = TransitionFade::create(1.0f, incoming);
  // The test still reads the fade after handing it to the director, so it holds its own reference
  // until the end.
  fade->retain();
  director->replaceScene(fade);
  int frames = 0;
  // The curtain can be null before the fade has started, hence the check ahead of its opacity. The
  // limit of 60 steps, one second, ends the loop if the curtain never closes.
  while (frames < 60 && !(fade->getCurtain() && fade->getCurtain()->getOpacity() == 255)) {
    director->mainLoop(1.0f / 60);
    ++frames;
  }
  ASSERT_EQ(fade->getCurtain()->getOpacity(), 255) << "the curtain never closed";
  // Half of a one-second fade is 30 steps at 60 a second; two more are allowed.
  EXPECT_LE(frames, 32);
  RgbaImage halfway = readFrame();
  for (int y = 0; y < halfway.height; ++y) {
    for (int x = 0; x < halfway.width; ++x)
      ASSERT_EQ(halfway.pixelAt(x, y), kBlack) << x << ", " << y;
  }

  for (int frame = 0; frame < 6; ++frame) director->mainLoop(1.0f / 60);
  EXPECT_EQ(fade->getShownScene(), incoming);
  // Read from the curtain instead of computed from the step count, so the colour check below does
  // not depend on how the steps round.
  const int curtain = fade->getCurtain()->getOpacity();
  ASSERT_LT(curtain, 255);
  const RgbaImage after = readFrame();
  // A black curtain with opacity c leaves 255 - c of the green: at 204, for instance, 51 would
  // remain. The point lies left of the blue stripe, which starts at column 40.
  EXPECT_TRUE(colorNear(pixelAtPoint(after, 10, 10),
                        {0, static_cast<unsigned char>(255 - curtain), 0, 255}));
  EXPECT_TRUE(testing::matchesReference(after, "fade-just-after-halfway"));
  fade->release();
}

}  // namespace
}  // namespace roost
