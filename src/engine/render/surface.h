#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/model_data.h"
#include "engine/render/identity.h"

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
    static constexpr int kDetailLevels = 8;

    /// Triangles that lie close together, and are culled and simplified as one.
    struct Cluster {
        Bounds bounds;
        /// Level 0 is the real thing; each further one may stray twice as far from it as the one before.
        mutable std::array<std::optional<std::vector<uint32_t>>, kDetailLevels> levels;
    };

    explicit Surface(SurfaceData data);

    const SurfaceData& Data() const { return data; }
    const Bounds& Box() const { return bounds; }
    bool IsBaked() const { return !data.light.empty(); }
    const Identity& Id() const { return identity; }

    /// A small or skinned surface is one cluster.
    std::span<const Cluster> Clusters() const;
    /// The coarsest level that stays within `error` metres of the real shape.
    static int LevelFor(float error);
    std::span<const uint32_t> Indices(const Cluster& cluster, int level) const;

    /// The highest point straight below `point` of a triangle that faces up.
    std::optional<FloorPoint> FloorBelow(Vec3 point) const;

private:
    void Split(std::span<glm::uvec3> triangles) const;

    SurfaceData data;
    Bounds bounds;
    Identity identity;
    mutable std::vector<Cluster> clusters;
};

}
