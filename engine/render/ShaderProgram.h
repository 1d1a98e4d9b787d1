#pragma once

#include <string>

#include "engine/render/GL.h"

namespace roost {

// A linked GLSL ES 1.00 program with the attribute locations every program of
// the renderer shares and the uniforms it may have (-1 where it has none).
class ShaderProgram {
 public:
  static constexpr GLuint kPositionAttribute = 0;
  static constexpr GLuint kColorAttribute = 1;
  static constexpr GLuint kTexCoordAttribute = 2;

  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // Compiles and links in the current context; a failure is logged with the
  // compiler's own message under `name` and leaves the program unusable.
  bool build(const std::string& name, const char* vertexSource, const char* fragmentSource);
  // Deletes the program; the context that made it must be current.
  void destroy();
  // Drops the name without deleting it: the context that made it is gone.
  void forget();

  bool isUsable() const { return program_ != 0; }
  GLuint name() const { return program_; }
  GLint mvpLocation() const { return mvp_; }
  GLint textureLocation() const { return texture_; }
  GLint colorLocation() const { return color_; }
  GLint pointSizeLocation() const { return pointSize_; }

 private:
  GLuint program_ = 0;
  GLint mvp_ = -1;
  GLint texture_ = -1;
  GLint color_ = -1;
  GLint pointSize_ = -1;
};

}  // namespace roost
