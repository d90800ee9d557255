#pragma once

#include "engine/render/gl/program.h"

namespace engine::inline render::gl {

/// The nearest and farthest depth of a shadow map over each square tile of it, and the texels just round it. A pixel
/// that lies nearer the sun than all of its tile is wholly lit, and one beyond all of it wholly in shade, so only
/// those near an edge of a shadow need the filtered taps.
class ShadowTiles {
public:
    /// Texels along a tile's side.
    static constexpr int kSide = 8;
    /// How far round a tile its range reaches: the taps at a pixel stray up to two texels beyond its tile.
    static constexpr int kApron = 3;

    ShadowTiles();

    /// Sums up the depth texture of a map of `side` texels; a multiple of the tile's side.
    void Summarize(GLuint depth, int side);
    void Bind(int unit) const;

private:
    Program program;
    TextureName ranges;
    Framebuffer framebuffer;
    /// Reads depth as it is, where the map's own texture compares it.
    Sampler raw;
    VertexArray noVertices;
    int side = 0;
};

}
