#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bake/creatures/field.h"

namespace bake::inline creatures {

/// The bones that move a vertex, strongest first.
struct Influences {
    static constexpr int kCount = 4;
    std::array<int, kCount> bones{};
    std::array<float, kCount> weights{1, 0, 0, 0};
};

struct SurfaceVertex {
    Vec3 position{0}, normal{0, 1, 0};
    Vec2 uv{0};
    Influences skin{};
    float occlusion = 0;
    /// Index into the creature's parts.
    int part = 0;
};

using SurfaceTriangle = std::array<uint32_t, 3>;

/// A triangle mesh on its way to becoming a creature. The cross product of a triangle's edges points outwards.
struct Surface {
    std::vector<SurfaceVertex> vertices;
    std::vector<SurfaceTriangle> triangles;

    void Append(const Surface& other);
    /// Drops the vertices that no triangle uses.
    void Compact();
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Points outwards, and is as long as twice the triangle's area.
    Vec3 AreaNormal(const SurfaceTriangle& triangle) const;
};

}
