#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"

namespace engine::inline render::gl {

/// How far the sun's light gets.
class ShadowMap {
public:
    ShadowMap();

    void Draw(const ShadowJob& job, int side, Resources& resources);
    void Bind(int unit) const;

    /// From the world to the map's own coordinates, from 0 to 1.
    const Mat4& FromWorld() const { return fromWorld; }
    int Side() const { return side; }
    /// In metres.
    float TexelSize() const;

private:
    Program program;
    TextureName depth;
    Framebuffer framebuffer;
    Mat4 fromWorld{1};
    int side = 0;
};

}
