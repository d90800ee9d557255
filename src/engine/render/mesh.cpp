#include "engine/render/mesh.h"

namespace engine::inline render {

Mesh::Mesh(MeshData data, std::span<const Material> palette, const SkinData* skin)
    : name(std::move(data.name)), blendShapeNames(std::move(data.blendShapeNames)) {
    for (SurfaceData& surface : data.surfaces) {
        if (surface.indices.empty()) continue;
        materials.push_back(palette[surface.material]);
        bounds.Add(surfaces.emplace_back(std::move(surface)).Box());
    }
    if (!skin) return;

    for (const Mat4& inverseBind : skin->inverseBinds) bones.push_back({inverseBind});
    for (const Surface& surface : surfaces) {
        const SurfaceData& vertices = surface.Data();
        for (size_t i = 0; i < vertices.joints.size(); ++i) {
            const float* weights = &vertices.weights[i].x;
            const auto strongest = static_cast<int>(std::max_element(weights, weights + 4) - weights);
            bones[vertices.joints[i][strongest]].bounds.Add(vertices.positions[i]);
        }
    }
}

}
