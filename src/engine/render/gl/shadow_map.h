#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/gl/shadow_tiles.h"

namespace engine::inline render::gl {

/// How far the sun's light gets.
class ShadowMap {
public:
    /// A tiled map also keeps the range of depths of each tile (`shadow_tiles.h`), worth it where it is drawn once.
    explicit ShadowMap(bool tiled = false);

    void Draw(const ShadowJob& job, int side, Resources& resources);
    void Bind(int unit) const;
    /// The tiles of a tiled map.
    void BindTiles(int unit) const { tiles->Bind(unit); }

    /// From the world to the map's own coordinates, from 0 to 1.
    const Mat4& FromWorld() const { return fromWorld; }
    int Side() const { return side; }
    /// In metres.
    float TexelSize() const;

private:
    Program program;
    TextureName depth;
    Framebuffer framebuffer;
    std::optional<ShadowTiles> tiles;
    Mat4 fromWorld{1};
    int side = 0;
};

}
