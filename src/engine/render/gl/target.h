#pragma once

#include "engine/render/gl/objects.h"

namespace engine::inline render::gl {

/// An offscreen framebuffer with colour, depth and stencil.
struct Target {
    /// `samples` is 0 for a target that is not multisampled.
    Target(Int2 size, int samples = 0, GLenum format = GL_RGBA8);

    Int2 size;
    int samples;
    Framebuffer framebuffer;
    Renderbuffer color;
    Renderbuffer depth;
};

}
