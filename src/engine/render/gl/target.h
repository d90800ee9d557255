#pragma once

#include <optional>

#include "engine/render/gl/objects.h"

namespace engine::inline render::gl {

/// An offscreen framebuffer with colour, and depth and stencil while anything needs them. The colour is a texture, so
/// that a later pass can read it.
struct Target {
    explicit Target(Int2 size, GLenum format = GL_RGBA8);

    /// Makes or frees the depth and stencil buffer: at full size it takes as much memory as the colour.
    void KeepDepth(bool keep);

    Int2 size;
    Framebuffer framebuffer;
    TextureName color;
    std::optional<Renderbuffer> depth;
};

}
