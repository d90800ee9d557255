#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/painter.h"

namespace engine::inline render::gl {

/// Draws what is flat and unlit: contact shadows, particles and overlays.
class SpritePass {
public:
    explicit SpritePass(Resources& resources);

    /// They fall on what is drawn, except where the stencil has any of the bits of `keepOff`.
    void DrawContactShadows(const View& view, GLuint keepOff = 0);
    void DrawParticles(const View& view);
    void DrawOverlay(const Painter& painter);

private:
    Resources& resources;
    Program sprite;
    Program shadow;
    Program shadowMask;
    VertexArray overlayLayout;
    Buffer overlayVertices;
    Buffer overlayIndices;
};

}
