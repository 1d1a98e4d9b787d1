#pragma once

namespace roost::shaders {

// GLSL ES 1.00 sources of the renderer's programs. Attribute names match the
// locations that ShaderProgram binds; "u_mvp" maps node space to clip space.
// Vertex and uniform colours arrive straight and are premultiplied here,
// because every texture holds premultiplied colours (see BlendMode).

// Textured vertices with a colour each: sprites, batches, quads of every kind.
extern const char* const kTexturedColorVertex;
extern const char* const kTexturedColorFragment;

// Coloured vertices without a texture: colour and gradient layers, points
// (the point size in pixels comes from "u_pointSize").
extern const char* const kColorVertex;
extern const char* const kColorFragment;

// Textured vertices whose colours are all opaque white: the texture as it is,
// with the least work a pixel (large pictures, backgrounds). The vertex
// program is the uniform-colour one's.
extern const char* const kTexturedFragment;

// Textured vertices times one uniform colour "u_color": the finger trail.
extern const char* const kTexturedUniformColorVertex;
extern const char* const kTexturedUniformColorFragment;

}  // namespace roost::shaders
