#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/mesh.h"
#include "engine/scene/type.h"

namespace engine::inline render {
namespace {

void Bend(const SurfaceData& rest, std::span<const Mat4> matrices, std::vector<PosedVertex>& vertices) {
    for (size_t i = 0; i < rest.joints.size(); ++i) {
        Mat4 blend(0);
        float total = 0;
        for (int k = 0; k < 4; ++k) {
            const float weight = rest.weights[i][k];
            if (weight > 0) blend += matrices[rest.joints[i][k]] * weight;
            total += weight;
        }
        if (total == 0) continue;
        vertices[i] = {TransformPoint(blend, vertices[i].position) / total, Mat3(blend) * vertices[i].normal};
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
    blendShapes.resize(BlendShapeCount());
    blendShapes[index] = weight;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(size_t index) const {
    const Object* bone = index < bones.size() ? bones[index].Get() : nullptr;
    return bone ? bone->Matrix() * GetMesh()->bones[index].inverseBind : Owner().Matrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!GetMesh() || GetMesh()->bones.empty()) return MeshRenderer::WorldBounds();
    Bounds all;
    for (size_t index = 0; index < GetMesh()->bones.size(); ++index) {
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
        const float weight = BlendShapeWeight(index) / kFullWeight;
        if (weight == 0) continue;
        const BlendShapeData& shape = rest.blendShapes[index];
        for (size_t i = 0; i < shape.positions.size(); ++i) vertices[i].position += shape.positions[i] * weight;
        for (size_t i = 0; i < shape.normals.size(); ++i) vertices[i].normal += shape.normals[i] * weight;
    }
}

std::span<const std::vector<PosedVertex>> SkinnedMeshRenderer::Pose() {
    const Mesh& mesh = *GetMesh();
    const Mat4 toLocal = glm::inverse(Owner().Matrix());
    std::vector<Mat4> matrices;
    for (size_t index = 0; index < mesh.bones.size(); ++index) matrices.push_back(toLocal * BoneMatrix(index));

    posed.resize(mesh.surfaces.size());
    for (size_t index = 0; index < posed.size(); ++index) {
        Reshape(mesh.surfaces[index], posed[index]);
        if (!matrices.empty()) Bend(mesh.surfaces[index].Data(), matrices, posed[index]);
    }
    return posed;
}

}
