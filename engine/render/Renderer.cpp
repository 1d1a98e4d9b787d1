#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/base/Log.h"
#include "engine/node/Node.h"
#include "engine/render/Shaders.h"
#include "engine/render/Texture2D.h"
#include "engine/view/View.h"

namespace roost {

namespace {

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
  return GL_TRIANGLES;
}

// Column-major 4 × 4 form of a 2-D affine transform (z passes through).
void toMatrix(const AffineTransform& t, GLfloat out[16]) {
  const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
  for (int i = 0; i < 16; ++i) out[i] = m[i];
}

GLint rounded(float value) {
  return static_cast<GLint>(std::lround(value));
}

const void* attributeOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Renderer::Renderer() {
  gCurrent = this;
  ready_ = makeContextObjects();
}

Renderer::~Renderer() {
  deleteContextObjects();
  Texture2D::deleteAllGpuCopies();
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::current() {
  return gCurrent;
}

bool Renderer::makeContextObjects() {
  bool built = texturedColor_.build("textured colour", shaders::kTexturedColorVertex,
                                    shaders::kTexturedColorFragment);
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
    const auto first = static_cast<GLushort>(quad * 4);
    for (GLushort corner : {0, 1, 2, 1, 3, 2}) indices.push_back(first + corner);
  }
  glGenBuffers(1, &quadIndexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
               indices.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

  glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
  glDisableVertexAttribArray(ShaderProgram::kColorAttribute);
  glDisableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  boundProgram_ = 0;
  blend_ = -1;
  colorEnabled_ = false;
  texCoordEnabled_ = false;
  return built;
}

void Renderer::forgetContextObjects() {
  texturedColor_.forget();
  color_.forget();
  texturedUniformColor_.forget();
  vertexBuffer_ = 0;
  quadIndexBuffer_ = 0;
  ready_ = false;
}

void Renderer::deleteContextObjects() {
  texturedColor_.destroy();
  color_.destroy();
  texturedUniformColor_.destroy();
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (quadIndexBuffer_) glDeleteBuffers(1, &quadIndexBuffer_);
  forgetContextObjects();
}

bool Renderer::reloadAfterContextLoss() {
  forgetContextObjects();
  Texture2D::forgetAllGpuCopies();
  ready_ = makeContextObjects();
  Texture2D::uploadAll();
  log("Renderer: programs and %zu textures made again", Texture2D::liveTextureCount());
  return ready_;
}

void Renderer::beginFrame(const View& view) {
  drawCalls_ = 0;
  const Size frame = view.getFrameSize();
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, rounded(frame.width), rounded(frame.height));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);

  const Rect shown = view.getViewportRect();
  const GLint x = rounded(shown.minX());
  const GLint y = rounded(shown.minY());
  const GLint width = rounded(shown.maxX()) - x;
  const GLint height = rounded(shown.maxY()) - y;
  glViewport(x, y, width, height);
  // Wide points and anything else that may spill past the viewport stay inside it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, width, height);

  const Size design = view.hasDesignResolution() ? view.getDesignResolutionSize() : frame;
  const float designWidth = design.width > 0 ? design.width : 1;
  const float designHeight = design.height > 0 ? design.height : 1;
  projection_ = {2 / designWidth, 0, 0, 2 / designHeight, -1, -1};
  pixelsPerPoint_ = view.hasDesignResolution() ? view.getScale() : 1;
}

void Renderer::endFrame() {
  drawCallsLastFrame_ = drawCalls_;
  GLenum error = glGetError();
  if (error != GL_NO_ERROR) {
    logError("Renderer: GL error 0x%04x during the frame", static_cast<unsigned>(error));
    while (glGetError() != GL_NO_ERROR) {
    }
  }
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
  toMatrix(toWorld.concat(projection_), matrix);
  glUniformMatrix4fv(program.mvpLocation(), 1, GL_FALSE, matrix);
  return true;
}

void Renderer::setBlend(BlendMode blend) {
  if (blend_ == static_cast<int>(blend)) return;
  blend_ = static_cast<int>(blend);
  glBlendFunc(GL_ONE, blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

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

bool Renderer::bindTexture(Texture2D* texture) {
  if (!texture) return false;
  const unsigned name = texture->prepareForDrawing();
  if (name == 0) return false;
  glBindTexture(GL_TEXTURE_2D, name);
  return true;
}

void Renderer::upload(const void* data, size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // A fresh store each time, so the driver never waits for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_STREAM_DRAW);
}

namespace {

// Points the enabled attributes at the fields of a vertex layout in the bound
// buffer.
template <class Vertex>
void pointAttributesAt();

template <>
void pointAttributesAt<TexturedColorVertex>() {
  const auto stride = static_cast<GLsizei>(sizeof(TexturedColorVertex));
  glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(TexturedColorVertex, position)));
  glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        attributeOffset(offsetof(TexturedColorVertex, color)));
  glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(TexturedColorVertex, texCoord)));
}

template <>
void pointAttributesAt<ColorVertex>() {
  const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
  glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                        attributeOffset(offsetof(ColorVertex, position)));
  glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        attributeOffset(offsetof(ColorVertex, color)));
}

}  // namespace

void Renderer::drawTexturedQuads(Texture2D* texture, const TexturedQuad* quads, size_t count,
                                 const AffineTransform& toWorld, BlendMode blend) {
  if (!quads || count == 0 || !bindTexture(texture)) return;
  if (!useProgram(texturedColor_, toWorld)) return;
  setBlend(blend);
  enableAttributes(true, true);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer_);
  for (size_t first = 0; first < count; first += kMaxQuadsPerDrawCall) {
    const size_t quadsNow = std::min(kMaxQuadsPerDrawCall, count - first);
    upload(quads + first, quadsNow * sizeof(TexturedQuad));
    pointAttributesAt<TexturedColorVertex>();
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadsNow * 6), GL_UNSIGNED_SHORT, nullptr);
    countDrawCall();
  }
}

void Renderer::drawTextured(Primitive primitive, Texture2D* texture,
                            const TexturedColorVertex* vertices, size_t count,
                            const AffineTransform& toWorld, BlendMode blend) {
  if (!vertices || count < 3 || !bindTexture(texture)) return;
  if (!useProgram(texturedColor_, toWorld)) return;
  setBlend(blend);
  enableAttributes(true, true);
  upload(vertices, count * sizeof(TexturedColorVertex));
  pointAttributesAt<TexturedColorVertex>();
  glDrawArrays(glPrimitive(primitive), 0, static_cast<GLsizei>(count));
  countDrawCall();
}

void Renderer::drawColored(Primitive primitive, const ColorVertex* vertices, size_t count,
                           const AffineTransform& toWorld, BlendMode blend) {
  if (!vertices || count < 3) return;
  if (!useProgram(color_, toWorld)) return;
  setBlend(blend);
  enableAttributes(true, false);
  upload(vertices, count * sizeof(ColorVertex));
  pointAttributesAt<ColorVertex>();
  glDrawArrays(glPrimitive(primitive), 0, static_cast<GLsizei>(count));
  countDrawCall();
}

void Renderer::drawTexturedWithColor(Primitive primitive, Texture2D* texture, const Vec2* positions,
                                     const Vec2* texCoords, size_t count, Color4B color,
                                     const AffineTransform& toWorld, BlendMode blend) {
  if (!positions || !texCoords || count < 3 || !bindTexture(texture)) return;
  if (!useProgram(texturedUniformColor_, toWorld)) return;
  setBlend(blend);
  enableAttributes(false, true);
  glUniform4f(texturedUniformColor_.colorLocation(), color.r / 255.0f, color.g / 255.0f,
              color.b / 255.0f, color.a / 255.0f);
  const size_t half = count * sizeof(Vec2);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(2 * half), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(half), positions);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(half), static_cast<GLsizeiptr>(half),
                  texCoords);
  glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, 0,
                        attributeOffset(0));
  glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, 0,
                        attributeOffset(half));
  glDrawArrays(glPrimitive(primitive), 0, static_cast<GLsizei>(count));
  countDrawCall();
}

void Renderer::drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                          const AffineTransform& toWorld) {
  if (!points || count == 0 || size <= 0) return;
  if (!useProgram(color_, toWorld)) return;
  setBlend(BlendMode::Normal);
  enableAttributes(true, false);
  pointScratch_.clear();
  for (size_t i = 0; i < count; ++i) pointScratch_.push_back({points[i], color});
  glUniform1f(color_.pointSizeLocation(), size * pixelsPerPoint_);
  upload(pointScratch_.data(), count * sizeof(ColorVertex));
  pointAttributesAt<ColorVertex>();
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
  countDrawCall();
}

}  // namespace roost
