/*
 * Poses a mesh in two steps: blend shapes are added to the resting vertices, then bones bend the
 * result. `Pose` does both for each surface and leaves the vertices in the owner's local space, in
 * buffers that the next call overwrites. `WorldBounds` goes by the same bone matrices but reads no
 * vertices, so it does not depend on a pose having been made.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/mesh.h"
#include "engine/scene/type.h"

namespace engine::inline render {
namespace {

/// The top three rows of an affine matrix, one to each column, so that a point's coordinates are three dot products.
using Rows = glm::mat3x4;

Rows RowsOf(const Mat4& matrix) {
    return Rows(glm::row(matrix, 0), glm::row(matrix, 1), glm::row(matrix, 2));
}

/// Skinning runs on the processor for every vertex of every creature in sight, so it blends only the twelve numbers
/// of each bone's matrix that matter, and only for the bones that pull the vertex.
void Bend(const SurfaceData& rest, std::span<const Rows> bones, std::vector<PosedVertex>& vertices) {
    for (size_t i = 0; i < rest.joints.size(); ++i) {
        const Vec4& weights = rest.weights[i];
        // Dividing by the sum lets weights that do not add up to one still blend fully: 0.5 and
        // 0.3 count as 0.625 and 0.375.
        const float total = weights.x + weights.y + weights.z + weights.w;
        // A vertex that no bone pulls stays where the blend shapes left it.
        if (total <= 0) continue;
        Rows blend(0);
        for (int k = 0; k < 4; ++k) {
            if (weights[k] > 0) blend += bones[rest.joints[i][k]] * (weights[k] / total);
        }
        const Vec4 point(vertices[i].position, 1);
        const Vec3& normal = vertices[i].normal;
        // The new vertex is built whole before it is assigned, so `normal` may refer to the one it
        // replaces. Normals leave out the translation and are not brought back to unit length
        // here.
        vertices[i] = {
            Vec3(glm::dot(blend[0], point), glm::dot(blend[1], point), glm::dot(blend[2], point)),
            Vec3(glm::dot(Vec3(blend[0]), normal), glm::dot(Vec3(blend[1]), normal), glm::dot(Vec3(blend[2]), normal))};
    }
}

}

void SkinnedMeshRenderer::Describe(Type<SkinnedMeshRenderer>& type) {
    type.Extends<MeshRenderer>()
        .Field("bones", &SkinnedMeshRenderer::bones)
        .Field("blendShapes", &SkinnedMeshRenderer::blendShapes);
}

int SkinnedMeshRenderer::BlendShapeCount() const {
    return GetMesh() ? static_cast<int>(GetMesh()->blendShapeNames.size()) : 0;
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    return index >= 0 && index < std::ssize(blendShapes) ? blendShapes[index] : 0;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // The list may be shorter than the mesh's, so it is filled out with zeros, which is what
    // missing weights read as.
    blendShapes.resize(BlendShapeCount());
    blendShapes[index] = weight;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t index) const {
    const Object* bone = index < bones.size() ? bones[index].Get() : nullptr;
    // What follows an unset bone moves rigidly with the owner. For a bone that is set, `index`
    // must also be within the mesh's own list, which is not checked.
    return bone ? bone->Matrix() * GetMesh()->bones[index].inverseBind : Owner().Matrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!GetMesh() || GetMesh()->bones.empty()) return MeshRenderer::WorldBounds();
    Bounds all;
    for (size_t index = 0; index < GetMesh()->bones.size(); ++index) {
        // These boxes are in the mesh's resting space, since `BoneMatrix` includes the inverse
        // bind.
        const Bounds& followers = GetMesh()->bones[index].bounds;
        if (!followers.IsEmpty()) all.Add(followers.Transformed(BoneMatrix(index)));
    }
    return all;
}

void SkinnedMeshRenderer::Reshape(const Surface& surface, std::vector<PosedVertex>& vertices) const {
    const SurfaceData& rest = surface.Data();
    vertices.resize(rest.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {rest.positions[i], surface.NormalAt(i)};
    for (int index = 0; index < std::ssize(rest.blendShapes); ++index) {
        // A weight of 50 adds half of each offset, and several shapes add up.
        const float weight = BlendShapeWeight(index) / kFullWeight;
        if (weight == 0) continue;
        const BlendShapeData& shape = rest.blendShapes[index];
        for (size_t i = 0; i < shape.positions.size(); ++i) vertices[i].position += shape.positions[i] * weight;
        for (size_t i = 0; i < shape.normals.size(); ++i) vertices[i].normal += shape.normals[i] * weight;
    }
}

std::span<const std::vector<PosedVertex>> SkinnedMeshRenderer::Pose() {
    const Mesh& mesh = *GetMesh();
    // Bone matrices lead to the world, so the owner's is taken out again. There must be a mesh by
    // now.
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    std::vector<Rows> matrices;
    matrices.reserve(mesh.bones.size());
    for (size_t index = 0; index < mesh.bones.size(); ++index) matrices.push_back(RowsOf(toLocal * BoneMatrix(index)));

    posed.resize(mesh.surfaces.size());
    for (size_t index = 0; index < posed.size(); ++index) {
        Reshape(mesh.surfaces[index], posed[index]);
        if (!matrices.empty()) Bend(mesh.surfaces[index].Data(), matrices, posed[index]);
    }
    return posed;
}

}
