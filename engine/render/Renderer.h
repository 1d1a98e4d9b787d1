#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/AffineTransform.h"
#include "engine/math/Geometry.h"
#include "engine/render/GL.h"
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
  unsigned getDrawCallsLastFrame() const { return drawCallsLastFrame_; }
  unsigned getDrawCallsThisFrame() const { return drawCalls_; }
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
  void upload(const void* data, size_t bytes);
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
};

}  // namespace roost
