#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/model_data.h"
#include "engine/render/identity.h"
#include "engine/render/packing.h"

namespace engine::inline render {

struct PosedVertex {
    Vec3 position;
    Vec3 normal;
};

/// A point on something that faces up.
struct FloorPoint {
    Vec3 position;
    Vec3 normal;
    /// The baked light there, if the surface has any.
    std::optional<Vec3> light;
};

/// The triangles of one material, with what drawing them needs. That is worked out when it is first asked for, so a
/// world that is never drawn pays nothing for it.
class Surface {
public:
    static constexpr int kDetailLevels = 10;

    /// Triangles that lie close together, and are culled and simplified as one.
    struct Cluster {
        Bounds bounds;
        /// Where its triangles are in the surface's own list, which is the real thing.
        size_t first = 0;
        size_t count = 0;
        /// Each level after the real thing may stray twice as far from it as the one before; made when first needed.
        mutable std::array<std::optional<std::vector<uint32_t>>, kDetailLevels> levels;
        /// For each level, the one whose triangles are drawn for it, which is a finer one where simplifying saved
        /// little; -1 until it is first needed.
        mutable std::array<int8_t, kDetailLevels> drawn = [] {
            std::array<int8_t, kDetailLevels> unknown;
            unknown.fill(-1);
            unknown[0] = 0;
            return unknown;
        }();
    };

    explicit Surface(SurfaceData data);

    /// As it was made, but for its normals, colours and light, which it keeps packed: read them one by one.
    const SurfaceData& Data() const { return data; }
    Vec3 NormalAt(size_t vertex) const { return UnpackNormal(normals[vertex]); }
    /// Linear RGB and alpha; white if it has none.
    Vec4 ColorAt(size_t vertex) const { return colors.empty() ? Vec4(1) : UnpackRoot(colors[vertex]); }
    /// Black if it has none.
    Vec3 LightAt(size_t vertex) const {
        return light.empty() ? Vec3(0) : Vec3(UnpackRoot(light[vertex])) * kBrightestLight;
    }
    /// As the graphics card takes them; colours and light may be empty.
    std::span<const uint32_t> PackedNormals() const { return normals; }
    std::span<const Bitmap::Pixel> PackedColors() const { return colors; }
    /// A share of `kBrightestLight`.
    std::span<const Bitmap::Pixel> PackedLight() const { return light; }
    const Bounds& Box() const { return bounds; }
    bool IsBaked() const { return !light.empty(); }
    const Identity& Id() const { return identity; }

    /// A small or skinned surface is one cluster.
    std::span<const Cluster> Clusters() const;
    /// The coarsest level that stays within `error` metres of the real shape.
    static int LevelFor(float error);
    std::span<const uint32_t> Indices(const Cluster& cluster, int level) const;

    /// The highest point straight below `point` of a triangle that faces up.
    std::optional<FloorPoint> FloorBelow(Vec3 point) const;

private:
    void Split(std::span<glm::uvec3> triangles, size_t first) const;

    /// Its triangles are put in the order of the clusters when those are first asked for, which changes nothing that
    /// they show, so that each cluster is a stretch of them rather than a copy.
    mutable SurfaceData data;
    /// A level lives as long as its surfaces, so these take a third to a quarter of what floats would.
    std::vector<uint32_t> normals;
    std::vector<Bitmap::Pixel> colors;
    std::vector<Bitmap::Pixel> light;
    Bounds bounds;
    Identity identity;
    mutable std::vector<Cluster> clusters;
};

}
