/*
 * Builds an OpenGL ES program from two shader sources and keeps its name and uniform locations.
 * The members are filled in only after a successful link, so after a failed build the object holds
 * no program. Building and destroying need the owning context to be current, while forgetting
 * makes no GL calls.
 */
#include "engine/render/ShaderProgram.h"

#include <vector>

#include "engine/base/Log.h"

namespace roost {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // The length counts the terminating zero, so 1 means an empty message.
  if (length <= 1) return "(no message)";
  std::vector<char> text(static_cast<size_t>(length));
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return std::string(text.data());
}

GLuint compile(const std::string& name, GLenum kind, const char* source) {
  GLuint shader = glCreateShader(kind);
  if (shader == 0) {
    logError("ShaderProgram %s: cannot create a shader", name.c_str());
    return 0;
  }
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    logError("ShaderProgram %s: the %s shader does not compile: %s", name.c_str(),
             kind == GL_VERTEX_SHADER ? "vertex" : "fragment", infoLog(shader, false).c_str());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool ShaderProgram::build(const std::string& name, const char* vertexSource,
                          const char* fragmentSource) {
  // Releases any earlier program first, which lets build be called again on the same object.
  destroy();
  GLuint vertex = compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  // Both shaders are compiled before this check, so errors in both reach the log in one run.
  if (vertex == 0 || fragment == 0) {
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
    return false;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Fixed locations, so that one vertex layout serves every program.
  glBindAttribLocation(program, kPositionAttribute, "a_position");
  glBindAttribLocation(program, kColorAttribute, "a_color");
  glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
  // Attribute bindings take effect only at linking, so they must come before this call.
  glLinkProgram(program);
  // The program keeps what it needs; the shaders go once it is linked.
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    logError("ShaderProgram %s: does not link: %s", name.c_str(), infoLog(program, true).c_str());
    glDeleteProgram(program);
    return false;
  }
  program_ = program;
  // A uniform that the linked program does not use gets location -1, which glUniform calls
  // silently ignore.
  mvp_ = glGetUniformLocation(program, "u_mvp");
  texture_ = glGetUniformLocation(program, "u_texture");
  color_ = glGetUniformLocation(program, "u_color");
  pointSize_ = glGetUniformLocation(program, "u_pointSize");
  // glUniform1i acts on the program in use, so it is bound briefly to point the sampler at texture
  // unit 0. No program is in use afterwards, so any remembered binding is out of date.
  if (texture_ >= 0) {
    glUseProgram(program);
    glUniform1i(texture_, 0);
    glUseProgram(0);
  }
  return true;
}

void ShaderProgram::destroy() {
  if (program_ != 0) glDeleteProgram(program_);
  forget();
}

// Drops the names without deleting anything, for when the context that owned them is gone: there,
// the same number could belong to a new object.
void ShaderProgram::forget() {
  program_ = 0;
  mvp_ = texture_ = color_ = pointSize_ = -1;
}

}  // namespace roost
