#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace engine::inline render::gl {

/// An offscreen framebuffer with colour, and depth and stencil while anything needs them.
struct Target {
    /// `samples` is 0 for a target that is not multisampled.
    Target(Int2 size, int samples = 0, GLenum format = GL_RGBA8);

    /// Makes or frees the depth and stencil buffer: at full size it takes as much memory as the colour.
    void KeepDepth(bool keep);

    Int2 size;
    int samples;
    Framebuffer framebuffer;
    Renderbuffer color;
    std::optional<Renderbuffer> depth;
};

}
