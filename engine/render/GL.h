#pragma once

// The one place that includes the OpenGL headers. Only the ES 2.0 header is
// included, so a call from a later version does not even compile, whatever
// context the driver hands out.
#include <GLES2/gl2.h>
