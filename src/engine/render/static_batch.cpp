/*
 * Merges many rigid renderers into one mesh in the root's space. `CombineStatic` walks the
 * sources, `Append` copies each surface, transformed, into the one that `Batch::For` picks, and a
 * new child of the root draws the result. Each source renderer is disabled once merged, so that
 * nothing is drawn twice.
 */
#include "engine/render/static_batch.h"

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instantiate.h"

namespace engine::inline render {
namespace {

void Append(const Surface& surface, const Mat4& matrix, SurfaceData& merged) {
    const SurfaceData& source = surface.Data();
    // Indices count from their own surface's start: after 100 merged vertices, index 2 becomes
    // 102.
    const auto first = static_cast<uint32_t>(merged.positions.size());
    // The inverse transpose keeps normals upright on their faces where the scale is uneven.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    for (size_t i = 0; i < source.positions.size(); ++i) {
        merged.positions.push_back(TransformPoint(matrix, source.positions[i]));
        merged.normals.push_back(Normalized(forNormals * surface.NormalAt(i)));
        merged.uvs.push_back(source.uvs.empty() ? Vec2(0) : source.uvs[i]);
        merged.colors.push_back(surface.ColorAt(i));
        if (surface.IsBaked()) merged.light.push_back(surface.LightAt(i));
    }
    const size_t firstIndex = merged.indices.size();
    for (const uint32_t index : source.indices) merged.indices.push_back(first + index);
    // A mirroring matrix turns triangles inside out. Reversing the stretch turns them back: 0 1 2,
    // 3 4 5 becomes 5 4 3, 2 1 0.
    if (glm::determinant(Mat3(matrix)) < 0) std::reverse(merged.indices.begin() + firstIndex, merged.indices.end());
}

/// Surfaces that are being merged, and their materials.
struct Batch {
    // Baked and unbaked surfaces stay apart, so that `light` is either empty or has an entry for
    // each vertex. The reference lasts only until the next call, which may move the surfaces.
    SurfaceData& For(const Material& material, bool baked) {
        for (SurfaceData& surface : mesh.surfaces) {
            if (palette[surface.material] == material && surface.light.empty() != baked) return surface;
        }
        palette.push_back(material);
        return mesh.surfaces.emplace_back(SurfaceData{.material = static_cast<int>(palette.size()) - 1});
    }

    MeshData mesh;
    std::vector<Material> palette;
};

}

void CombineStatic(Object& root, std::span<Object* const> sources) {
    const Mat4 toRoot = glm::inverse(root.Matrix());
    Batch batch;
    for (Object* source : sources) {
        if (!source || !source->IsActiveSelf()) continue;
        for (MeshRenderer* renderer : source->GetAllInChildren<MeshRenderer>()) {
            // The exact type is compared, as a derived renderer such as a skinned one may reshape
            // its mesh.
            const bool rigid = typeid(*renderer) == typeid(MeshRenderer) && renderer->GetMesh();
            if (!rigid || !renderer->IsEnabled() || renderer->Owner().GetLayer() != root.GetLayer()) continue;
            const std::vector<Surface>& surfaces = renderer->GetMesh()->surfaces;
            for (size_t index = 0; index < surfaces.size(); ++index) {
                Append(surfaces[index], toRoot * renderer->Owner().Matrix(),
                       batch.For(renderer->MaterialOf(index), surfaces[index].IsBaked()));
            }
            renderer->SetEnabled(false);
        }
    }
    if (batch.palette.empty()) return;

    Object& object = CreateObject("StaticBatch", {.parent = &root});
    object.SetLayer(root.GetLayer());
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetMesh(Asset<Mesh>::Own(std::make_shared<Mesh>(std::move(batch.mesh), batch.palette)));
    renderer.isStatic = true;
}

}
