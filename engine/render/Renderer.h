#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/render/DamageHistory.h"
#include "engine/render/GL.h"
#include "engine/render/PixelRect.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Vertex.h"

namespace roost {

class Node;
class Texture2D;
class View;

// Draws into the current OpenGL ES 2.0 context, in design space.
//
// A frame (`drawScene`, or `beginFrame` … `endFrame`) clears the whole frame
// black, then draws into the part of it where the view shows the design area,
// with design coordinates (0, 0) at its lower left and (design width, design
// height) at its upper right. Whatever lies outside that area stays black.
//
// Every drawing entry takes vertices in a node's own space and the node's
// transform to design space (what `Node::draw` receives), colours straight
// (not premultiplied), and counts as one draw call, except that more than
// kMaxQuadsPerDrawCall quads go out in several.
//
// The drawing entries record what they are given; `endFrame` issues it. Where
// the framebuffer still holds the frame drawn last (`setKeepsLastFrame`), only
// the parts where the two frames' draws differ are cleared and drawn again
// (each draw that differs counts where it was and where it is; in a batch of
// quads, each quad), which gives the same pixels as drawing the whole frame:
// elsewhere every draw and the clear are the same as last time.
//
// One renderer is current at a time: the last one made. Nodes draw through
// `Renderer::current()` and draw nothing while there is none (headless tests).
// It is made and destroyed while its context is current, and destroying it
// also deletes the GPU copies of all textures (they are uploaded again on
// their next use under a later renderer).
class Renderer {
 public:
  static constexpr size_t kMaxQuadsPerDrawCall = 4096;

  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  static Renderer* current();
  // Whether every program was built (a failure is logged with the compiler's message).
  bool isReady() const { return ready_; }

  // --- Frames
  void beginFrame(const View& view);
  void endFrame();
  // beginFrame, the scene's visit from the identity transform, endFrame.
  void drawScene(Node* scene, const View& view);
  // The scene drawn whole into the current framebuffer as a picture apart (a
  // reference to check frames against): it is not a frame, so the next frame
  // is compared with the last one as before, and the figures and the history
  // of frames stay theirs.
  void drawSceneApart(Node* scene, const View& view);
  unsigned getDrawCallsLastFrame() const { return drawCallsLastFrame_; }
  unsigned getDrawCallsThisFrame() const { return drawCalls_; }
  // Whether the framebuffer keeps the last frame drawn until the next begins
  // (an offscreen framebuffer does; a window only where its swaps keep the
  // back buffer). Off at first: every frame is drawn whole.
  void setKeepsLastFrame(bool keeps);
  bool keepsLastFrame() const { return keepsLastFrame_; }
  // What the framebuffer of the frames to come holds, as a swap chain reports
  // it before each frame (EGL's buffer age): the frame drawn `age` frames
  // before (1: the last one), or nothing known (0, as at first). Only where
  // the frames since then changed is drawn again (see DamageHistory); ignored
  // while the framebuffer keeps the last frame.
  void setBufferAge(int age);
  int bufferAge() const { return keepsLastFrame_ ? 1 : bufferAge_; }
  // The framebuffers no longer hold the frames drawn (one was shown without a
  // frame drawn into it, say): frames are drawn whole until the history of
  // frames drawn since covers the buffers' ages again.
  void forgetDrawnFrames() { history_.forget(); }
  // Told in `endFrame`, before anything is drawn, where the frame clears and
  // draws (frame pixels, empty when nothing changed): a window system that
  // takes the damage before drawing (EGL's partial update) gets it there.
  using DamageHook = std::function<void(const std::vector<PixelRect>& areas)>;
  void setDamageHook(DamageHook hook) { damageHook_ = std::move(hook); }
  // The part of the last frame that was cleared and drawn again, per frame
  // pixel: 1 for a whole frame, 0 when nothing differed from the one before.
  double getRedrawnLastFrame() const { return redrawnLastFrame_; }
  // Pixels filled by the frame's triangles (inside the shown area, overlaps
  // counted each time, the clear left out) per pixel of the whole frame: 1 is
  // one full-frame layer's worth of filling, shading and blending.
  double getOverdrawLastFrame() const { return overdrawLastFrame_; }
  double getOverdrawThisFrame() const;
  // Frame pixels per design point in the current frame.
  float getPixelsPerPoint() const { return pixelsPerPoint_; }

  // --- Drawing
  // Quads on one texture (sprites, batches, nine-slice pieces, particles,
  // label glyph pages); corners as TexturedQuad lays them out.
  void drawTexturedQuads(Texture2D* texture, const TexturedQuad* quads, size_t count,
                         const AffineTransform& toWorld, BlendMode blend = BlendMode::Normal);
  // Textured and coloured triangles, strips or fans (a radial progress ring, say).
  void drawTextured(Primitive primitive, Texture2D* texture, const TexturedColorVertex* vertices,
                    size_t count, const AffineTransform& toWorld,
                    BlendMode blend = BlendMode::Normal);
  // Coloured triangles, strips or fans without a texture (layers, panels).
  void drawColored(Primitive primitive, const ColorVertex* vertices, size_t count,
                   const AffineTransform& toWorld, BlendMode blend = BlendMode::Normal);
  // Textured vertices times one colour given to the program as "u_color"
  // (the finger trail); positions and texture coordinates in separate arrays.
  void drawTexturedWithColor(Primitive primitive, Texture2D* texture, const Vec2* positions,
                             const Vec2* texCoords, size_t count, Color4B color,
                             const AffineTransform& toWorld, BlendMode blend = BlendMode::Normal);
  // Square points `size` design points wide, centred on each point.
  void drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                  const AffineTransform& toWorld);

  // --- Lost context
  // The context that everything was made in is gone and a new one is current:
  // makes the programs and buffers again and every live texture from its
  // source (file or kept pixels). Answers whether the programs were built.
  bool reloadAfterContextLoss();

 private:
  bool makeContextObjects();
  void forgetContextObjects();
  void deleteContextObjects();
  using PixelRect = roost::PixelRect;
  // One draw call as recorded: what it draws with, and where its vertices lie
  // in the frame's vertex data.
  struct Draw {
    enum class Kind { Quads, Textured, Colored, UniformColor, Points };
    Kind kind = Kind::Quads;
    Primitive primitive = Primitive::Triangles;
    BlendMode blend = BlendMode::Normal;
    bool opaque = false;           // drawn without blending
    bool exact = false;            // sampled nearest
    bool plain = false;            // the texture-only program
    Texture2D* texture = nullptr;  // alive until the frame ends; never read after
    uint64_t textureSerial = 0;
    bool smooth = true;
    AffineTransform toWorld;
    Color4B color;
    float pointSize = 0;
    size_t offset = 0;  // bytes into the frame's vertex data
    size_t bytes = 0;
    size_t count = 0;  // quads for Quads, else vertices
    PixelRect bounds;  // what it may touch, within the viewport
  };

  Draw& record(Draw::Kind kind, const void* data, size_t bytes);
  static void setTexture(Draw& draw, Texture2D* texture, bool exact);
  static bool sameState(const Draw& a, const Draw& b);
  void issue(const Draw& draw);
  // Clears each area and draws again this frame's draws that reach into it;
  // answers the pixels cleared.
  double issueAreas(const std::vector<PixelRect>& areas);
  // Where this frame must be drawn, after the frame history took its changes.
  std::vector<PixelRect> areasToDraw();
  // The areas where this frame's draws differ from the last frame's.
  std::vector<PixelRect> changedAreas() const;
  std::vector<PixelRect> mergedAreas(std::vector<PixelRect> areas) const;
  // Frame pixels around positions (every `stride` bytes) taken through
  // `toWorld`, widened by `spread` pixels, within the viewport.
  PixelRect pixelBounds(const Vec2* positions, size_t count, size_t stride,
                        const AffineTransform& toWorld, float spread) const;
  PixelRect quadBounds(const TexturedQuad* quads, size_t count,
                       const AffineTransform& toWorld) const;

  bool useProgram(const ShaderProgram& program, const AffineTransform& toWorld);
  // `opaque`: what is drawn covers what lies below wholly (Normal blending of
  // opaque colours), so blending is switched off, which gives the same pixels.
  void setBlend(BlendMode blend, bool opaque = false);
  void enableAttributes(bool color, bool texCoord);
  bool bindTexture(Texture2D* texture, bool exact = false);
  // Whether every quad maps the texture's texels one to one onto frame pixels
  // (whole-pixel corners, unit scale, turned only by quarter turns).
  bool mapsTexelsOntoPixels(const TexturedQuad* quads, size_t count, const AffineTransform& toWorld,
                            const Texture2D& texture) const;
  void countDrawCall() { ++drawCalls_; }
  // Design-space area that a draw call covers, clipped to the design area.
  void countFill(float designArea) { designAreaFilled_ += designArea; }

  ShaderProgram texturedColor_;
  ShaderProgram textured_;
  ShaderProgram color_;
  ShaderProgram texturedUniformColor_;
  GLuint vertexBuffer_ = 0;
  GLuint quadIndexBuffer_ = 0;
  bool ready_ = false;

  // Design space to clip space, and to frame pixels, for the current frame.
  AffineTransform projection_ = AffineTransform::identity();
  AffineTransform designToPixels_ = AffineTransform::identity();
  float pixelsPerPoint_ = 1;
  unsigned drawCalls_ = 0;
  unsigned drawCallsLastFrame_ = 0;
  Rect designArea_;
  double designAreaFilled_ = 0;
  double framePixels_ = 0;
  double overdrawLastFrame_ = 0;

  // State already set in the context, to skip repeated calls; reset with the context.
  GLuint boundProgram_ = 0;
  int blend_ = -1;
  bool blendEnabled_ = true;
  bool colorEnabled_ = false;
  bool texCoordEnabled_ = false;

  std::vector<ColorVertex> pointScratch_;

  // This frame's draws and vertex data, and the last frame's.
  std::vector<Draw> draws_;
  std::vector<unsigned char> vertexData_;
  std::vector<Draw> lastDraws_;
  std::vector<unsigned char> lastVertexData_;
  int frameWidth_ = 0;
  int frameHeight_ = 0;
  PixelRect viewport_;
  PixelRect lastFrame_;
  PixelRect lastViewport_;
  AffineTransform lastDesignToPixels_ = AffineTransform::identity();
  float lastPixelsPerPoint_ = 1;
  bool keepsLastFrame_ = false;
  int bufferAge_ = 0;
  // Whether any age was reported: until then no frame needs its changes kept.
  bool agesReported_ = false;
  DamageHistory history_;
  DamageHook damageHook_;
  bool lastFrameValid_ = false;
  double redrawnLastFrame_ = 0;
};

}  // namespace roost
