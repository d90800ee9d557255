#pragma once

#include <optional>

#include "engine/render/gl/program.h"

namespace engine::inline render::gl {

/// Smooths the stair-steps along the edges of a picture that has been copied onto the screen. It looks for edges by
/// how much a pixel's brightness or hue differs from its neighbours', follows each along its length to where it
/// steps, and blends across it by how far along that step the pixel lies. Gentle changes of colour, such as most of a
/// texture's, are left as they are.
class EdgePass {
public:
    /// Draws over the framebuffer that is bound, which holds a copy of `picture`, the texture of a `Target` of `size`.
    void Draw(GLuint picture, Int2 size);

private:
    std::optional<Program> program;
    VertexArray none;
    Sampler nearest;
    Sampler linear;
};

}
