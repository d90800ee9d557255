/*
 * Builds a mesh from its loaded data, and with it what contact shadows need: small foot boxes for
 * a rigid mesh, or a box per bone for a skinned one, never both.
 */
#include "engine/render/mesh.h"

namespace engine::inline render {
namespace {

constexpr float kSoleHeight = 0.012f;
constexpr float kWidestFoot = 0.09f;
constexpr size_t kMostFeet = 6;

// Groups the points within `kSoleHeight` of the floor by closeness. Three to six groups, each
// under 0.09 wide, count as feet; otherwise there are none.
std::vector<Bounds> FindFeet(std::span<const Surface> surfaces, float floor) {
    std::vector<Bounds> feet;
    for (const Surface& surface : surfaces) {
        if (surface.IsBaked()) return {};
        for (const Vec3& point : surface.Data().positions) {
            if (point.y > floor + kSoleHeight) continue;
            const auto isNear = [&](const Bounds& foot) { return glm::distance(foot.Center(), point) < kWidestFoot; };
            const auto foot = std::ranges::find_if(feet, isNear);
            (foot == feet.end() ? feet.emplace_back() : *foot).Add(point);
            if (feet.size() > kMostFeet) return {};
        }
    }
    const auto isSlim = [](const Bounds& foot) { return std::max(foot.Size().x, foot.Size().z) < kWidestFoot; };
    return feet.size() > 2 && std::ranges::all_of(feet, isSlim) ? feet : std::vector<Bounds>();
}

}

Mesh::Mesh(MeshData data, std::span<const Material> palette, const SkinData* skin)
    : name(std::move(data.name)), blendShapeNames(std::move(data.blendShapeNames)) {
    for (SurfaceData& surface : data.surfaces) {
        // Skipped along with its material, so that `materials[i]` stays the one for `surfaces[i]`.
        if (surface.indices.empty()) continue;
        materials.push_back(palette[surface.material]);
        bounds.Add(surfaces.emplace_back(std::move(surface)).Box());
    }
    if (!skin) {
        feet = FindFeet(surfaces, bounds.min.y);
        return;
    }

    for (const Mat4& inverseBind : skin->inverseBinds) bones.push_back({inverseBind});
    for (const Surface& surface : surfaces) {
        const SurfaceData& vertices = surface.Data();
        for (size_t i = 0; i < vertices.joints.size(); ++i) {
            const float* weights = &vertices.weights[i].x;
            // Each vertex counts for one bone alone: weights of 0.2, 0.5, 0.3 and 0 pick the
            // second. A bone that is strongest nowhere keeps an empty box.
            const auto strongest = static_cast<int>(std::max_element(weights, weights + 4) - weights);
            bones[vertices.joints[i][strongest]].bounds.Add(vertices.positions[i]);
        }
    }
}

}
