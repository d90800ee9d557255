/*
 * Ties a renderer to its mesh, its starting materials and its cached world bounds. Reading or
 * copying the "mesh" field ends in `SetMesh`, which overwrites the materials, so the material
 * fields have to be applied after it to keep their own values; `Describe` lists them in that
 * order.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/stage.h"
#include "engine/scene/type.h"

namespace engine::inline scene {

template <>
struct Codec<MeshRenderer::MeshField> {
    using Field = MeshRenderer::MeshField;

    static void Read(const Node& node, Field& field, const ReadContext& context) {
        Asset<Mesh> mesh;
        Codec<Asset<Mesh>>::Read(node, mesh, context);
        field.renderer.SetMesh(mesh);
    }
    static Node Write(const Field& field) { return Codec<Asset<Mesh>>::Write(field.renderer.GetMesh()); }
    static void Copy(const Field& from, Field& to, const CopyMap&) { to.renderer.SetMesh(from.renderer.GetMesh()); }
};

}

namespace engine::inline render {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::meshField)
        .Field("material", &MeshRenderer::material)
        .Field("otherMaterials", &MeshRenderer::otherMaterials)
        .Field("static", &MeshRenderer::isStatic)
        .Field("castsShadows", &MeshRenderer::castsShadows);
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    // Without this, `WorldBounds` would go on returning the old mesh's bounds until the object
    // moved.
    boundsMoveCount.reset();
    baked = mesh && std::ranges::any_of(mesh->surfaces, &Surface::IsBaked);
    // A mesh without materials leaves those set before in place.
    if (!mesh || mesh->materials.empty()) return;
    material = mesh->materials.front();
    otherMaterials.assign(mesh->materials.begin() + 1, mesh->materials.end());
}

const Material& MeshRenderer::MaterialOf(size_t surface) {
    // With two other materials, surfaces 1 and 2 take entries 0 and 1, and surface 3 falls back to
    // the first material.
    if (surface == 0 || surface > otherMaterials.size()) return material;
    Material& other = otherMaterials[surface - 1];
    const Asset<Texture>& original = mesh->materials[surface].texture;
    // Compares the mesh's own textures, not the renderer's, so the link survives a change of
    // `material.texture`.
    if (original.IsSet() && original == mesh->materials.front().texture) other.texture = material.texture;
    return other;
}

Bounds MeshRenderer::WorldBounds() const {
    const uint32_t moveCount = Owner().MoveCount();
    // An empty count differs from any number, so the first call after `SetMesh` computes the
    // bounds.
    if (std::exchange(boundsMoveCount, moveCount) != moveCount) {
        bounds = mesh && !mesh->bounds.IsEmpty() ? mesh->bounds.Transformed(Owner().Matrix()) : Bounds();
    }
    return bounds;
}

void MeshRenderer::OnEnable() {
    Use<Stage>().meshes.push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Use<Stage>().meshes, this);
}

}
