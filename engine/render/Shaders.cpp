/*
 * Holds shader texts as raw strings, each vertex text writing the varyings that its fragment
 * partner reads. A straight colour is multiplied by its alpha in the stage that takes it in, so
 * products with premultiplied texels come out premultiplied.
 */
#include "engine/render/Shaders.h"

namespace roost::shaders {

// Half-transparent white (1, 1, 1, 0.5) becomes (0.5, 0.5, 0.5, 0.5) here; a plain multiply in the
// fragment stage then fades the texel's colour and alpha alike.
const char* const kTexturedColorVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
  v_texCoord = a_texCoord;
}
)";

const char* const kTexturedColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
}
)";

const char* const kColorVertex = R"(
attribute vec2 a_position;
attribute vec4 a_color;
uniform mat4 u_mvp;
uniform float u_pointSize;
varying lowp vec4 v_color;
void main() {
  gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
  gl_PointSize = u_pointSize;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* const kColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
  gl_FragColor = v_color;
}
)";

const char* const kTexturedFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

const char* const kTexturedUniformColorVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_mvp;
varying mediump vec2 v_texCoord;
void main() {
  gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
  v_texCoord = a_texCoord;
}
)";

// u_color carries no precision of its own, and GLSL ES 1.00 gives fragment floats no default, so
// this text needs its precision line to compile.
const char* const kTexturedUniformColorFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec4 u_color;
varying mediump vec2 v_texCoord;
void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * vec4(u_color.rgb * u_color.a, u_color.a);
}
)";

}  // namespace roost::shaders
