#pragma once

#include <optional>
#include <vector>

#include "engine/core/bitmap.h"
#include "engine/render/atmosphere.h"
#include "engine/render/surface.h"

/// What is to be drawn, as plain data: the scene's side of the renderer fills it in, and the OpenGL side draws it.
namespace engine::inline render {

class Texture;
struct Material;

/// One copy of a surface.
struct Instance {
    /// The three rows of its matrix.
    glm::mat3x4 rows;
    /// Multiplies the light that it gets if it has none baked.
    Vec3 tint{1};
};

/// A stretch of a draw's indices, and the box in the world round all that it draws, so that a part of the picture
/// can leave out what does not reach it.
struct Run {
    Bounds bounds;
    uint32_t firstIndex;
    uint32_t indexCount;
    /// The part of the picture, from -1 to 1, through which it can be seen: the openings of the rooms that it is in,
    /// where it is not in the camera's own. What lies outside is behind walls, and is not drawn.
    Rect window{{-1, -1}, {2, 2}};
};

/// One draw call.
struct Draw {
    const Surface* surface;
    const Material* material;
    uint32_t firstIndex;
    uint32_t indexCount;
    uint32_t firstInstance;
    uint32_t instanceCount;
    /// Its runs, which cover its indices in order.
    uint32_t firstRun;
    uint32_t runCount;
    /// Round all of its runs and copies.
    Bounds bounds;
    /// Where a bent surface's vertices are, in place of its own.
    const PosedVertex* posed;
    bool mirrored;
    /// Whether moving things cast shadows on it.
    bool isStatic;
};

/// Draws in order, and the arrays that they point into.
struct DrawList {
    std::vector<Draw> draws;
    std::vector<uint32_t> indices;
    std::vector<Instance> instances;
    std::vector<Run> runs;

    void Clear() {
        draws.clear();
        indices.clear();
        instances.clear();
        runs.clear();
    }
};

struct SpriteVertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied.
    Bitmap::Pixel color;
};

/// Quads in the world, as two triangles each.
struct SpriteBatch {
    const Texture* texture;
    std::vector<SpriteVertex> vertices;
};

/// Depth as the sun sees it.
struct ShadowJob {
    Mat4 viewProjection;
    DrawList casters;
};

struct LampLight {
    Vec3 position;
    float range = 1;
    Vec3 light;
};

/// One camera's picture.
struct View {
    static constexpr size_t kMostLamps = 4;
    static constexpr int kMovingShadowSide = 768;

    /// In pixels.
    Rect viewport;
    Mat4 viewProjection;
    /// The camera's place and axes.
    Mat4 eye;
    /// How many metres a pixel covers, one metre away; with a flat projection, at any distance.
    float pixelSize;
    std::optional<Color> background;
    bool sky;
    /// The part of the picture, from -1 to 1, through which the sky may be seen.
    Rect skyWindow{{-1, -1}, {2, 2}};
    float time;
    Atmosphere air;
    std::vector<LampLight> lamps;

    /// Drawn in this order, except that `things` come before `ground`, which they would hide. Contact shadows fall only
    /// on `ground`.
    DrawList ground;
    std::vector<SpriteVertex> contactShadows;
    DrawList things;
    DrawList translucent;
    std::vector<SpriteBatch> particles;

    /// Whether the sun's shadows fall in this picture, and what moves in them.
    bool sunShadows;
    ShadowJob moving;
};

}
