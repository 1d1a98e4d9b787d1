/*
 * Records a frame's draws while the scene is visited, works out which pixels may differ from the
 * last frame, and sends GL the draws that touch them. beginFrame sets the mapping from design
 * points to pixels, which the draw calls use for their bounds and fill counts. They append vertex
 * bytes to one shared buffer and keep the rest of their state in a Draw. endFrame compares both
 * with the last frame's, issues the areas that result, and swaps the lists for the next
 * comparison. Some members mirror GL state to save repeated calls.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "engine/render/FillArea.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "engine/view/View.h"

namespace roost {

namespace {

// The renderer constructed last. A renderer that is destroyed clears this only if it still points
// at itself, so a newer one stays current.
Renderer* gCurrent = nullptr;

GLenum glPrimitive(Primitive primitive) {
  switch (primitive) {
    case Primitive::Triangles:
      return GL_TRIANGLES;
    case Primitive::TriangleStrip:
      return GL_TRIANGLE_STRIP;
    case Primitive::TriangleFan:
      return GL_TRIANGLE_FAN;
  }
  // Reached only by a value outside the enum, since each enumerator returns above.
  return GL_TRIANGLES;
}

// Column-major 4 × 4 form of a 2-D affine transform (z passes through).
void toMatrix(const AffineTransform& t, GLfloat out[16]) {
  const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
  for (int i = 0; i < 16; ++i) out[i] = m[i];
}

// Halves round away from zero: 10.5 gives 11 and -10.5 gives -11.
GLint rounded(float value) {
  return static_cast<GLint>(std::lround(value));
}

// While a buffer is bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into
// that buffer, so the number is passed in a pointer's clothes.
const void* attributeOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Renderer::Renderer() {
  gCurrent = this;
  ready_ = makeContextObjects();
}

// The context must still be current here, because GL names are deleted.
Renderer::~Renderer() {
  deleteContextObjects();
  Texture2D::deleteAllGpuCopies();
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::current() {
  return gCurrent;
}

// Each build call stands before `&& built`, so a program that fails does not keep the later ones
// from being built. useProgram then skips the draws of an unusable program while the others go on
// working.
bool Renderer::makeContextObjects() {
  bool built = texturedColor_.build("textured colour", shaders::kTexturedColorVertex,
                                    shaders::kTexturedColorFragment);
  built = textured_.build("textured", shaders::kTexturedUniformColorVertex,
                          shaders::kTexturedFragment) &&
          built;
  built = color_.build("colour", shaders::kColorVertex, shaders::kColorFragment) && built;
  built =
      texturedUniformColor_.build("textured uniform colour", shaders::kTexturedUniformColorVertex,
                                  shaders::kTexturedUniformColorFragment) &&
      built;

  glGenBuffers(1, &vertexBuffer_);
  // Every batch of quads shares one index list: two triangles per quad.
  std::vector<GLushort> indices;
  indices.reserve(kMaxQuadsPerDrawCall * 6);
  for (size_t quad = 0; quad < kMaxQuadsPerDrawCall; ++quad) {
    // Indices are 16 bits wide and the last one is 4 × kMaxQuadsPerDrawCall - 1, so that constant
    // may not exceed 16384.
    const auto first = static_cast<GLushort>(quad * 4);
    // Quad 1 starts at vertex 4 and gets 4, 5, 6 and 5, 7, 6: its two triangles share the edge
    // from 5 to 6.
    for (GLushort corner : {0, 1, 2, 1, 3, 2}) indices.push_back(first + corner);
  }
  glGenBuffers(1, &quadIndexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

  // Every vertex layout has a position, so this array stays enabled for good; enableAttributes
  // switches just the other two.
  glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
  glDisableVertexAttribArray(ShaderProgram::kColorAttribute);
  glDisableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  // The mirrored state must match what GL was just told, or the first draws would leave out calls
  // they need. The -1 stands for no blend function set yet, so the first blended draw sets one.
  boundProgram_ = 0;
  blend_ = -1;
  blendEnabled_ = true;
  colorEnabled_ = false;
  texCoordEnabled_ = false;
  return built;
}

// Drops the names without deleting them. After a context loss they mean nothing, and a new context
// may give the same numbers to other objects.
void Renderer::forgetContextObjects() {
  texturedColor_.forget();
  textured_.forget();
  color_.forget();
  texturedUniformColor_.forget();
  vertexBuffer_ = 0;
  quadIndexBuffer_ = 0;
  ready_ = false;
}

void Renderer::deleteContextObjects() {
  texturedColor_.destroy();
  textured_.destroy();
  color_.destroy();
  texturedUniformColor_.destroy();
  // Names are zero after forgetContextObjects, so a second call deletes no buffer twice.
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (quadIndexBuffer_) glDeleteBuffers(1, &quadIndexBuffer_);
  forgetContextObjects();
}

// The new context must be current. The old names are dropped before new ones are made, so that
// none of the new objects is forgotten. The pixels of earlier frames are gone as well, so the next
// frame is recorded as changed throughout.
bool Renderer::reloadAfterContextLoss() {
  forgetContextObjects();
  Texture2D::forgetAllGpuCopies();
  ready_ = makeContextObjects();
  Texture2D::uploadAll();
  lastFrameValid_ = false;
  history_.forget();
  log("Renderer: programs and %zu textures made again", Texture2D::liveTextureCount());
  return ready_;
}

// Starts an empty recording but leaves lastDraws_ and lastVertexData_ alone, as endFrame compares
// with them. It must run before any draw call, whose bounds depend on the mapping set here.
void Renderer::beginFrame(const View& view) {
  drawCalls_ = 0;
  designAreaFilled_ = 0;
  draws_.clear();
  vertexData_.clear();
  const Size frame = view.getFrameSize();
  frameWidth_ = rounded(frame.width);
  frameHeight_ = rounded(frame.height);
  const Rect shown = view.getViewportRect();
  const GLint x = rounded(shown.minX());
  const GLint y = rounded(shown.minY());
  // The edges are rounded, not the size: a view from 10.4 to 110.6 covers pixels 10 to 111, which
  // is 101 wide, though its own width of 100.2 would round to 100.
  viewport_ = {x, y, rounded(shown.maxX()), rounded(shown.maxY())};
  const GLint width = viewport_.x1 - x;
  const GLint height = viewport_.y1 - y;

  const Size design = view.hasDesignResolution() ? view.getDesignResolutionSize() : frame;
  // An empty design size counts as 1, which keeps the divisions below finite.
  const float designWidth = design.width > 0 ? design.width : 1;
  const float designHeight = design.height > 0 ? design.height : 1;
  // Takes design points to GL's clip space from -1 to 1: at a design width of 480, x = 240 gives 2
  // / 480 × 240 - 1 = 0, the middle.
  projection_ = {2 / designWidth, 0, 0, 2 / designHeight, -1, -1};
  // Gives in one step the pixel that projection_ followed by glViewport leads to. The two must
  // agree, or the bounds would miss pixels that the draws touch.
  designToPixels_ = {static_cast<float>(width) / designWidth,
                     0,
                     0,
                     static_cast<float>(height) / designHeight,
                     static_cast<float>(x),
                     static_cast<float>(y)};
  pixelsPerPoint_ = view.hasDesignResolution() ? view.getScale() : 1;
  designArea_ = {0, 0, designWidth, designHeight};
  framePixels_ = static_cast<double>(frame.width) * frame.height;
}

// Turns the filled design area into pixels and divides by the frame's. A 480 × 320 design filled
// twice at scale 2 gives 307200 × 4 / 614400 = 2. The whole recording counts, even where endFrame
// redraws less.
double Renderer::getOverdrawThisFrame() const {
  if (framePixels_ <= 0) return 0;
  return designAreaFilled_ * pixelsPerPoint_ * pixelsPerPoint_ / framePixels_;
}

// Forgets that the last frame is comparable, so the next one is recorded as whole under either
// setting.
void Renderer::setKeepsLastFrame(bool keeps) {
  keepsLastFrame_ = keeps;
  lastFrameValid_ = false;
}

// Zero and negative ages are both stored as 0. Once an age has been reported, areasToDraw records
// changes in place of whole frames, even if the last frame is not kept.
void Renderer::setBufferAge(int age) {
  bufferAge_ = age > 0 ? age : 0;
  agesReported_ = true;
}

std::vector<Renderer::PixelRect> Renderer::areasToDraw() {
  // The same draws give the same pixels only through the same mapping.
  const PixelRect whole{0, 0, frameWidth_, frameHeight_};
  const bool sameMapping = lastFrameValid_ && whole == lastFrame_ && viewport_ == lastViewport_ &&
                           designToPixels_ == lastDesignToPixels_ &&
                           pixelsPerPoint_ == lastPixelsPerPoint_;
  // The comparison pays only if some earlier frame's pixels can be used again; otherwise the whole
  // frame is recorded and changedAreas is not run.
  if (sameMapping && (keepsLastFrame_ || agesReported_)) {
    history_.record(frameWidth_, frameHeight_, changedAreas());
  } else {
    history_.recordWhole(frameWidth_, frameHeight_);
  }
  // The history is asked after this frame was recorded, so its answer takes in this frame's
  // changes.
  const int age = bufferAge();
  if (history_.redrawsWhole(age)) return {whole};
  // One frame's changes are merged already; older frames' overlap them.
  if (age == 1) return history_.areasToRedraw(age);
  return mergedAreas(history_.areasToRedraw(age));
}

// The order matters: areasToDraw needs the previous recording and mapping, and issueAreas needs
// the current recording, so the swaps and the copies of the mapping come after both. What is
// swapped into draws_ is the older frame, whose storage beginFrame clears and uses again.
void Renderer::endFrame() {
  drawCallsLastFrame_ = drawCalls_;
  overdrawLastFrame_ = getOverdrawThisFrame();
  const std::vector<PixelRect> damage = areasToDraw();
  // The hook runs before anything is drawn, and the list may be empty when nothing changed.
  if (damageHook_) damageHook_(damage);
  const double redrawn = issueAreas(damage);
  redrawnLastFrame_ = framePixels_ > 0 ? redrawn / framePixels_ : 0;
  draws_.swap(lastDraws_);
  vertexData_.swap(lastVertexData_);
  lastFrame_ = PixelRect{0, 0, frameWidth_, frameHeight_};
  lastViewport_ = viewport_;
  lastDesignToPixels_ = designToPixels_;
  lastPixelsPerPoint_ = pixelsPerPoint_;
  lastFrameValid_ = true;
  GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    logError("Renderer: GL error 0x%04x during the frame", static_cast<unsigned>(error));
    // glGetError hands out one flag at a time; the rest are drained so that they are not reported
    // against the next frame.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
}

// Clears and redraws each area in turn and returns the sum of their pixels, counting an overlap
// once per area. With no areas it makes no GL call, so the framebuffer stays as it is.
double Renderer::issueAreas(const std::vector<PixelRect>& areas) {
  if (areas.empty()) return 0;
  const PixelRect whole{0, 0, frameWidth_, frameHeight_};
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each frame, so the driver never waits for the previous one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData_.size()), vertexData_.data(),
               GL_STREAM_DRAW);
  double redrawn = 0;
  glViewport(viewport_.x0, viewport_.y0, viewport_.width(), viewport_.height());
  glClearColor(0, 0, 0, 1);
  for (const PixelRect& area : areas) {
    redrawn += static_cast<double>(area.area());
    // The clear reaches the borders around the viewport too.
    if (area == whole) {
      // glClear obeys the scissor test, which an earlier area or frame may have left on.
      glDisable(GL_SCISSOR_TEST);
    } else {
      glEnable(GL_SCISSOR_TEST);
      glScissor(area.x0, area.y0, area.width(), area.height());
    }
    glClear(GL_COLOR_BUFFER_BIT);
    // Wide points and anything else that may spill past the viewport stay inside it.
    const PixelRect drawn = area.intersection(viewport_);
    if (drawn.empty()) continue;
    glEnable(GL_SCISSOR_TEST);
    glScissor(drawn.x0, drawn.y0, drawn.width(), drawn.height());
    // Draws go out in recorded order, as blending needs. One whose bounds miss the area is left
    // out, so bounds may be too large but never too small.
    for (const Draw& draw : draws_) {
      if (draw.bounds.intersects(drawn)) issue(draw);
    }
  }
  return redrawn;
}

// Draws the whole frame without touching the last recording, its mapping or the history, so the
// next drawScene still compares with the frame before this one. It uses the same recording buffers
// and mapping, so it must not be called while another frame is being recorded.
void Renderer::drawSceneApart(Node* scene, const View& view) {
  beginFrame(view);
  if (scene) scene->visit(AffineTransform::identity());
  issueAreas({PixelRect{0, 0, frameWidth_, frameHeight_}});
  draws_.clear();
  vertexData_.clear();
}

void Renderer::drawScene(Node* scene, const View& view) {
  beginFrame(view);
  if (scene) scene->visit(AffineTransform::identity());
  endFrame();
}

bool Renderer::useProgram(const ShaderProgram& program, const AffineTransform& toWorld) {
  if (!program.isUsable()) return false;
  if (boundProgram_ != program.name()) {
    glUseProgram(program.name());
    boundProgram_ = program.name();
  }
  GLfloat matrix[16];
  // The node's transform applies first and the projection second. The matrix is sent for every
  // draw, even if the program stays bound, since each draw has its own transform.
  toMatrix(toWorld.concat(projection_), matrix);
  glUniformMatrix4fv(program.mvpLocation(), 1, GL_FALSE, matrix);
  return true;
}

// With blending off the function has no effect, so an opaque draw leaves blend_ as it was, and a
// later blended draw may find it already right.
void Renderer::setBlend(BlendMode blend, bool opaque) {
  if (opaque != !blendEnabled_) {
    blendEnabled_ = !opaque;
    if (opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
    }
  }
  if (opaque || blend_ == static_cast<int>(blend)) return;
  blend_ = static_cast<int>(blend);
  // A source factor of one takes colours as already multiplied by their alpha. White at half
  // opacity is 0.5 in each channel; over 0.2 it gives 0.5 + 0.2 × 0.5 = 0.6 in normal mode and 0.7
  // in additive.
  glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

// An array left enabled for a draw that does not point it anew would read through an earlier
// draw's offset, so issue states both arrays for every kind.
void Renderer::enableAttributes(bool color, bool texCoord) {
  if (color != colorEnabled_) {
    colorEnabled_ = color;
    if (color) {
      glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
    } else {
      glDisableVertexAttribArray(ShaderProgram::kColorAttribute);
    }
  }
  if (texCoord != texCoordEnabled_) {
    texCoordEnabled_ = texCoord;
    if (texCoord) {
      glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    } else {
      glDisableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
    }
  }
}

bool Renderer::bindTexture(Texture2D* texture, bool exact) {
  return texture && texture->prepareForDrawing(exact) != 0;
}

namespace {

// The tolerance for rounding errors in float, in pixels and texels alike: 3.001 counts as whole,
// 3.01 does not.
constexpr float kPixelSlack = 1.0f / 512;

bool whole(float value) {
  return std::fabs(value - std::round(value)) < kPixelSlack;
}

// An edge along one axis, as long as `length`.
bool axisEdge(Vec2 edge, float length) {
  // Either axis and either direction will do, so mirrored quads and quarter turns can pass.
  const bool alongX = std::fabs(edge.y) < kPixelSlack;
  const bool alongY = std::fabs(edge.x) < kPixelSlack;
  return (alongX || alongY) && std::fabs(edge.length() - length) < kPixelSlack;
}

bool opaqueColor(Color4B color) {
  return color.a == 255;
}

// Multiplying by such a colour changes nothing, so the textured program without colour gives the
// same pixels.
bool opaqueWhite(Color4B color) {
  return color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
}

template <class Test>
bool everyQuadCorner(const TexturedQuad* quads, size_t count, Test test) {
  for (size_t i = 0; i < count; ++i) {
    const TexturedQuad& quad = quads[i];
    if (!test(quad.bottomLeft.color) || !test(quad.bottomRight.color) ||
        !test(quad.topLeft.color) || !test(quad.topRight.color)) {
      return false;
    }
  }
  return true;
}

}  // namespace

// Tells whether nearest sampling gives the same picture as smooth sampling. One quad that fails
// decides for the whole batch, because a draw has a single sampling mode.
bool Renderer::mapsTexelsOntoPixels(const TexturedQuad* quads, size_t count,
                                    const AffineTransform& toWorld,
                                    const Texture2D& texture) const {
  const AffineTransform toPixels = toWorld.concat(designToPixels_);
  const auto texelWidth = static_cast<float>(texture.getPixelsWide());
  const auto texelHeight = static_cast<float>(texture.getPixelsHigh());
  auto texel = [texelWidth, texelHeight](const TexturedColorVertex& vertex) {
    return Vec2{vertex.texCoord.x * texelWidth, vertex.texCoord.y * texelHeight};
  };
  for (size_t i = 0; i < count; ++i) {
    const TexturedQuad& quad = quads[i];
    const Vec2 origin = toPixels.apply(quad.bottomLeft.position);
    const Vec2 across = toPixels.apply(quad.bottomRight.position) - origin;
    const Vec2 up = toPixels.apply(quad.topLeft.position) - origin;
    const Vec2 opposite = toPixels.apply(quad.topRight.position) - origin;
    const Vec2 texelOrigin = texel(quad.bottomLeft);
    const Vec2 texelAcross = texel(quad.bottomRight) - texelOrigin;
    const Vec2 texelUp = texel(quad.topLeft) - texelOrigin;
    const Vec2 texelOpposite = texel(quad.topRight) - texelOrigin;
    const float width = texelAcross.length();
    const float height = texelUp.length();
    // Both origins must be whole, and each edge must be as many pixels long as it has texels. A
    // quad 16 points wide with 32 texels passes at scale 2, which makes 32 pixels, and fails at
    // 1.5, which makes 24. The last two tests make the fourth corner complete the parallelogram in
    // pixels and in texels, so a skewed corner fails.
    if (!whole(origin.x) || !whole(origin.y) || !whole(texelOrigin.x) || !whole(texelOrigin.y) ||
        !axisEdge(across, width) || !axisEdge(up, height) || !axisEdge(texelAcross, width) ||
        !axisEdge(texelUp, height) || (opposite - across - up).length() > kPixelSlack ||
        (texelOpposite - texelAcross - texelUp).length() > kPixelSlack) {
      return false;
    }
  }
  return true;
}

namespace {

// Points the enabled attributes at the fields of a vertex layout in the bound
// buffer, from `offset` bytes on.
template <class Vertex>
void pointAttributesAt(size_t offset);

template <>
void pointAttributesAt<TexturedColorVertex>(size_t offset) {
  const auto stride = static_cast<GLsizei>(sizeof(TexturedColorVertex));
  glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offset + offsetof(TexturedColorVertex, position)));
  // GL_TRUE scales the bytes to the range 0 to 1, so 255 arrives in the shader as 1.0.
  glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        attributeOffset(offset + offsetof(TexturedColorVertex, color)));
  glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offset + offsetof(TexturedColorVertex, texCoord)));
}

template <>
void pointAttributesAt<ColorVertex>(size_t offset) {
  const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
  glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offset + offsetof(ColorVertex, position)));
  glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        attributeOffset(offset + offsetof(ColorVertex, color)));
}

}  // namespace

// Walks the positions by `stride` bytes, so one loop serves bare points and positions inside
// larger vertices. `spread` widens the result on each side, in pixels.
Renderer::PixelRect Renderer::pixelBounds(const Vec2* positions, size_t count, size_t stride,
                                          const AffineTransform& toWorld, float spread) const {
  if (count == 0) return {};
  const AffineTransform toPixels = toWorld.concat(designToPixels_);
  float minX = 0;
  float minY = 0;
  float maxX = 0;
  float maxY = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(positions);
  for (size_t i = 0; i < count; ++i) {
    Vec2 position;
    std::memcpy(&position, bytes + i * stride, sizeof(Vec2));
    const Vec2 p = toPixels.apply(position);
    minX = i == 0 ? p.x : std::min(minX, p.x);
    minY = i == 0 ? p.y : std::min(minY, p.y);
    maxX = i == 0 ? p.x : std::max(maxX, p.x);
    maxY = i == 0 ? p.y : std::max(maxY, p.y);
  }
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) ||
      !std::isfinite(maxY)) {
    // Such bounds cannot be turned into ints, so the draw is taken to touch the whole viewport:
    // redrawing too much is harmless, too little is not.
    return viewport_;
  }
  // Whole pixels around what the triangles may touch, and one more for luck
  // (rounding of the rasteriser's fixed point).
  const PixelRect bounds{static_cast<int>(std::floor(std::max(minX - spread, -1e6f))) - 1,
                         static_cast<int>(std::floor(std::max(minY - spread, -1e6f))) - 1,
                         static_cast<int>(std::ceil(std::min(maxX + spread, 1e6f))) + 1,
                         static_cast<int>(std::ceil(std::min(maxY + spread, 1e6f))) + 1};
  // Edges at 10.3 and 20.2 without spread become 9 and 22. A draw wholly outside the viewport gets
  // empty bounds, so it is neither issued nor counted as a change.
  return bounds.intersection(viewport_);
}

// Copies the caller's data, which may therefore go away after the draw call. The place is kept as
// an offset because vertexData_ moves as it grows. The returned reference holds only until the
// next record, which may move draws_ too.
Renderer::Draw& Renderer::record(Draw::Kind kind, const void* data, size_t bytes) {
  Draw& draw = draws_.emplace_back();
  draw.kind = kind;
  draw.offset = vertexData_.size();
  draw.bytes = bytes;
  const auto* start = static_cast<const unsigned char*>(data);
  vertexData_.insert(vertexData_.end(), start, start + bytes);
  return draw;
}

// The texture must not be null, and since it is drawn through this pointer it must live until the
// frame is issued. The comparison with the last frame goes by the serial and never follows the
// older pointer.
void Renderer::setTexture(Draw& draw, Texture2D* texture, bool exact) {
  draw.texture = texture;
  draw.textureSerial = texture->getSerial();
  draw.exact = exact;
  draw.smooth = texture->isSmooth();
}

// Leaves out offset and bounds. The offset shifts whenever an earlier draw changes size, without
// any effect on the picture, and the bounds follow from the mapping, the state and the vertex
// bytes.
bool Renderer::sameState(const Draw& a, const Draw& b) {
  return a.kind == b.kind && a.primitive == b.primitive && a.blend == b.blend &&
         a.opaque == b.opaque && a.exact == b.exact && a.plain == b.plain &&
         a.textureSerial == b.textureSerial && a.smooth == b.smooth && a.toWorld == b.toWorld &&
         a.color == b.color && a.pointSize == b.pointSize && a.count == b.count &&
         a.bytes == b.bytes;
}

// Pairs the draws of both frames by position in the list. A draw inserted at the front therefore
// shifts all pairs after it, and those that no longer match are redrawn.
std::vector<Renderer::PixelRect> Renderer::changedAreas() const {
  std::vector<PixelRect> areas;
  auto add = [&areas](const PixelRect& area) {
    if (!area.empty()) areas.push_back(area);
  };
  const size_t common = std::min(draws_.size(), lastDraws_.size());
  for (size_t i = 0; i < common; ++i) {
    const Draw& now = draws_[i];
    const Draw& before = lastDraws_[i];
    const unsigned char* nowBytes = vertexData_.data() + now.offset;
    const unsigned char* beforeBytes = lastVertexData_.data() + before.offset;
    if (sameState(now, before)) {
      // sameState has found equal byte counts, so comparing now.bytes stays inside both buffers.
      if (std::memcmp(nowBytes, beforeBytes, now.bytes) == 0) continue;
      if (now.kind == Draw::Kind::Quads) {
        // Quads that moved, one by one: a few particles need not redraw the frame.
        for (size_t q = 0; q < now.count; ++q) {
          const size_t at = q * sizeof(TexturedQuad);
          if (std::memcmp(nowBytes + at, beforeBytes + at, sizeof(TexturedQuad)) == 0) continue;
          // The old place must be redrawn to show what the quad covered, and the new place to show
          // the quad.
          add(quadBounds(reinterpret_cast<const TexturedQuad*>(beforeBytes + at), 1,
                         before.toWorld));
          add(quadBounds(reinterpret_cast<const TexturedQuad*>(nowBytes + at), 1, now.toWorld));
        }
        continue;
      }
    }
    add(before.bounds);
    add(now.bounds);
  }
  // At most one of these loops runs: draws added at the end, or draws that are gone and whose
  // pixels must be uncovered.
  for (size_t i = common; i < draws_.size(); ++i) add(draws_[i].bounds);
  for (size_t i = common; i < lastDraws_.size(); ++i) add(lastDraws_[i].bounds);
  return mergedAreas(std::move(areas));
}

std::vector<Renderer::PixelRect> Renderer::mergedAreas(std::vector<PixelRect> areas) const {
  if (areas.empty()) return areas;
  // The changed areas are marked on a grid of tiles, and the marked tiles are
  // gathered into rectangles, row runs stacked while they line up: many small
  // changes close together become a few areas, each a pass over the draws.
  constexpr int kTile = 16;
  constexpr size_t kMaxAreas = 8;
  // Rounds up so that a partial tile at the edge counts: a frame 100 pixels wide has (100 + 15) /
  // 16 = 7 columns.
  const int columns = (frameWidth_ + kTile - 1) / kTile;
  const int rows = (frameHeight_ + kTile - 1) / kTile;
  const PixelRect whole{0, 0, frameWidth_, frameHeight_};
  std::vector<bool> marked(static_cast<size_t>(columns) * rows, false);
  for (const PixelRect& area : areas) {
    const PixelRect inside = area.intersection(whole);
    if (inside.empty()) continue;
    // The end of a rectangle is exclusive, so its last pixel is y1 - 1: rows 10 to 20 mark tiles 0
    // and 1, while 0 to 16 marks tile 0 alone.
    for (int row = inside.y0 / kTile; row <= (inside.y1 - 1) / kTile; ++row) {
      for (int column = inside.x0 / kTile; column <= (inside.x1 - 1) / kTile; ++column) {
        marked[static_cast<size_t>(row) * columns + column] = true;
      }
    }
  }
  std::vector<PixelRect> gathered;  // in tiles
  std::vector<size_t> open;         // indices of rectangles that reach the row above
  for (int row = 0; row < rows; ++row) {
    std::vector<size_t> reaching;
    for (int column = 0; column < columns;) {
      if (!marked[static_cast<size_t>(row) * columns + column]) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && marked[static_cast<size_t>(row) * columns + column]) ++column;
      // The value gathered.size() stands for no match. A run extends a rectangle from the row
      // before only if it spans exactly the same columns: columns 2 to 4 marked in rows 5 and 6
      // become one rectangle {2, 5, 5, 7}.
      size_t extended = gathered.size();
      for (size_t index : open) {
        if (gathered[index].x0 == first && gathered[index].x1 == column) extended = index;
      }
      if (extended == gathered.size()) {
        gathered.push_back({first, row, column, row + 1});
      } else {
        gathered[extended].y1 = row + 1;
      }
      reaching.push_back(extended);
    }
    // Rectangles that this row did not reach drop out here, so a later run in the same columns
    // starts a new one.
    open.swap(reaching);
  }
  // Too many areas: join the two whose joining covers the least more.
  while (gathered.size() > kMaxAreas) {
    size_t bestI = 0;
    size_t bestJ = 1;
    long bestWaste = -1;
    for (size_t a = 0; a < gathered.size(); ++a) {
      for (size_t b = a + 1; b < gathered.size(); ++b) {
        // Tiles covered by the joined rectangle beyond the two themselves: single tiles in one row
        // with a gap of one between them give 3 - 1 - 1 = 1.
        const long waste =
            gathered[a].unionWith(gathered[b]).area() - gathered[a].area() - gathered[b].area();
        if (bestWaste < 0 || waste < bestWaste) {
          bestWaste = waste;
          bestI = a;
          bestJ = b;
        }
      }
    }
    // bestJ is always above bestI, so the erase does not move the joined rectangle. Each round
    // removes one entry, so the loop ends.
    gathered[bestI] = gathered[bestI].unionWith(gathered[bestJ]);
    gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(bestJ));
  }
  std::vector<PixelRect> result;
  long total = 0;
  for (const PixelRect& tiles : gathered) {
    // Tiles at the right and upper edges may reach past the frame, hence the cut.
    const PixelRect area =
        PixelRect{tiles.x0 * kTile, tiles.y0 * kTile, tiles.x1 * kTile, tiles.y1 * kTile}
            .intersection(whole);
    total += area.area();
    result.push_back(area);
  }
  // Past half the frame, one pass over all of it is cheaper.
  if (2 * total > whole.area()) return {whole};
  return result;
}

Renderer::PixelRect Renderer::quadBounds(const TexturedQuad* quads, size_t count,
                                         const AffineTransform& toWorld) const {
  // The quads are read as a plain run of count × 4 vertices, which holds only if a quad has no
  // padding around its four corners.
  static_assert(sizeof(TexturedQuad) == 4 * sizeof(TexturedColorVertex));
  return pixelBounds(&quads->bottomLeft.position, count * 4, sizeof(TexturedColorVertex), toWorld,
                     0);
}

void Renderer::issue(const Draw& draw) {
  // A texture that cannot be made ready drops this draw alone; the rest of the frame goes on.
  if (draw.texture && !bindTexture(draw.texture, draw.exact)) return;
  switch (draw.kind) {
    case Draw::Kind::Quads: {
      if (!useProgram(draw.plain ? textured_ : texturedColor_, draw.toWorld)) return;
      setBlend(draw.blend, draw.opaque);
      enableAttributes(!draw.plain, true);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
      // Each batch uses the same indices from 0 up, so the attribute offsets move on to its first
      // quad instead. Without the split, vertex numbers would run past the shared index list.
      for (size_t first = 0; first < draw.count; first += kMaxQuadsPerDrawCall) {
        const size_t quadsNow = std::min(kMaxQuadsPerDrawCall, draw.count - first);
        pointAttributesAt<TexturedColorVertex>(draw.offset + first * sizeof(TexturedQuad));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadsNow * 6), GL_UNSIGNED_SHORT,
                       nullptr);
      }
      return;
    }
    case Draw::Kind::Textured:
      if (!useProgram(texturedColor_, draw.toWorld)) return;
      setBlend(draw.blend);
      enableAttributes(true, true);
      pointAttributesAt<TexturedColorVertex>(draw.offset);
      glDrawArrays(glPrimitive(draw.primitive), 0, static_cast<GLsizei>(draw.count));
      return;
    case Draw::Kind::Colored:
    case Draw::Kind::Points:
      if (!useProgram(color_, draw.toWorld)) return;
      setBlend(draw.blend, draw.opaque);
      enableAttributes(true, false);
      // Points share the program with coloured triangles, which have no use for a point size, so
      // it is sent for points alone.
      if (draw.kind == Draw::Kind::Points) {
        glUniform1f(color_.pointSizeLocation(), draw.pointSize);
      }
      pointAttributesAt<ColorVertex>(draw.offset);
      glDrawArrays(draw.kind == Draw::Kind::Points ? GL_POINTS : glPrimitive(draw.primitive), 0,
                   static_cast<GLsizei>(draw.count));
      return;
    case Draw::Kind::UniformColor: {
      if (!useProgram(texturedUniformColor_, draw.toWorld)) return;
      setBlend(draw.blend);
      enableAttributes(false, true);
      const Color4B color = draw.color;
      glUniform4f(texturedUniformColor_.colorLocation(), color.r / 255.0f, color.g / 255.0f,
                  color.b / 255.0f, color.a / 255.0f);
      // This kind has no interleaved vertices: all positions come first, then all texture
      // coordinates, as drawTexturedWithColor stored them. A stride of 0 means tightly packed.
      const size_t half = draw.count * sizeof(Vec2);
      glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0,
                            attributeOffset(draw.offset));
      glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0,
                            attributeOffset(draw.offset + half));
      glDrawArrays(glPrimitive(draw.primitive), 0, static_cast<GLsizei>(draw.count));
      return;
    }
  }
}

void Renderer::drawTexturedQuads(Texture2D* texture, const TexturedQuad* quads, size_t count,
                                 const AffineTransform& toWorld, BlendMode blend) {
  if (!quads || count == 0 || !texture) return;
  // The cheapest way to the same pixels: nearest sampling where texels land on
  // pixel centres, no blending where the quads cover what is below, and no
  // colour work where they are drawn as they are.
  Draw& draw = record(Draw::Kind::Quads, quads, count * sizeof(TexturedQuad));
  setTexture(draw, texture, mapsTexelsOntoPixels(quads, count, toWorld, *texture));
  draw.plain = everyQuadCorner(quads, count, opaqueWhite);
  draw.blend = blend;
  // Blending may be left out only if nothing below can show through: normal mode, an opaque
  // texture and full alpha at every corner. White corners are already known to have it.
  draw.opaque = blend == BlendMode::Normal && texture->isOpaque() &&
                (draw.plain || everyQuadCorner(quads, count, opaqueColor));
  draw.toWorld = toWorld;
  draw.count = count;
  draw.bounds = quadBounds(quads, count, toWorld);
  // Rounds up as the batches in issue do, so one quad over the limit makes two. It counts recorded
  // calls, not repeats for several areas.
  drawCalls_ += static_cast<unsigned>((count + kMaxQuadsPerDrawCall - 1) / kMaxQuadsPerDrawCall);
  countFill(clippedQuadsArea(quads, count, toWorld, designArea_));
}

void Renderer::drawTextured(Primitive primitive, Texture2D* texture,
                            const TexturedColorVertex* vertices, size_t count,
                            const AffineTransform& toWorld, BlendMode blend) {
  if (!vertices || count < 3 || !texture) return;
  Draw& draw = record(Draw::Kind::Textured, vertices, count * sizeof(TexturedColorVertex));
  // General triangles are not checked for pixel alignment, so `exact` is false.
  setTexture(draw, texture, false);
  draw.primitive = primitive;
  draw.blend = blend;
  draw.toWorld = toWorld;
  draw.count = count;
  draw.bounds = pixelBounds(&vertices->position, count, sizeof(TexturedColorVertex), toWorld, 0);
  countDrawCall();
  countFill(clippedArea(
      primitive, count, [vertices](size_t i) { return vertices[i].position; }, toWorld,
      designArea_));
}

void Renderer::drawColored(Primitive primitive, const ColorVertex* vertices, size_t count,
                           const AffineTransform& toWorld, BlendMode blend) {
  if (!vertices || count < 3) return;
  Draw& draw = record(Draw::Kind::Colored, vertices, count * sizeof(ColorVertex));
  draw.primitive = primitive;
  draw.blend = blend;
  draw.opaque = blend == BlendMode::Normal;
  // Colours between opaque corners are opaque too, so checking the vertices is enough. The loop
  // stops at the first one that is not.
  for (size_t i = 0; draw.opaque && i < count; ++i) draw.opaque = opaqueColor(vertices[i].color);
  draw.toWorld = toWorld;
  draw.count = count;
  draw.bounds = pixelBounds(&vertices->position, count, sizeof(ColorVertex), toWorld, 0);
  countDrawCall();
  countFill(clippedArea(
      primitive, count, [vertices](size_t i) { return vertices[i].position; }, toWorld,
      designArea_));
}

void Renderer::drawTexturedWithColor(Primitive primitive, Texture2D* texture, const Vec2* positions,
                                     const Vec2* texCoords, size_t count, Color4B color,
                                     const AffineTransform& toWorld, BlendMode blend) {
  if (!positions || !texCoords || count < 3 || !texture) return;
  const size_t half = count * sizeof(Vec2);
  Draw& draw = record(Draw::Kind::UniformColor, positions, half);
  const auto* coords = reinterpret_cast<const unsigned char*>(texCoords);
  // The coordinates must follow the positions directly, before any other record, since issue finds
  // them `half` bytes on. Raising draw.bytes to both halves lets changedAreas notice a change in
  // either.
  vertexData_.insert(vertexData_.end(), coords, coords + half);
  draw.bytes = 2 * half;
  setTexture(draw, texture, false);
  draw.primitive = primitive;
  draw.blend = blend;
  draw.color = color;
  draw.toWorld = toWorld;
  draw.count = count;
  draw.bounds = pixelBounds(positions, count, sizeof(Vec2), toWorld, 0);
  countDrawCall();
  countFill(clippedArea(
      primitive, count, [positions](size_t i) { return positions[i]; }, toWorld, designArea_));
}

void Renderer::drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                          const AffineTransform& toWorld) {
  if (!points || count == 0 || size <= 0) return;
  // The points are copied into the coloured vertex layout, each with the same colour, because
  // issue draws them through the colour program.
  pointScratch_.clear();
  for (size_t i = 0; i < count; ++i) pointScratch_.push_back({points[i], color});
  Draw& draw = record(Draw::Kind::Points, pointScratch_.data(), count * sizeof(ColorVertex));
  draw.blend = BlendMode::Normal;
  // GL takes point sizes in pixels, and the node's transform does not scale them: size 6 at 2
  // pixels per point gives 12, and the bounds then spread by 6 on each side.
  draw.pointSize = size * pixelsPerPoint_;
  draw.toWorld = toWorld;
  draw.count = count;
  draw.bounds = pixelBounds(points, count, sizeof(Vec2), toWorld, draw.pointSize / 2);
  countDrawCall();
  // Each point is a square `size` design points wide around its centre.
  const float half = size / 2;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 centre = toWorld.apply(points[i]);
    const Vec2 corners[] = {centre + Vec2{-half, -half}, centre + Vec2{half, -half},
                            centre + Vec2{-half, half}, centre + Vec2{half, half}};
    // The corners are already in design space, so the identity keeps them from being transformed a
    // second time.
    countFill(clippedArea(
        Primitive::TriangleStrip, 4, [&corners](size_t k) { return corners[k]; },
        AffineTransform::identity(), designArea_));
  }
}

}  // namespace roost
