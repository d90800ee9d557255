#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine::inline render {

/// Draws a mesh that blend shapes reshape and bones bend. That is done on the processor, once for a picture and its
/// shadows, which at our creatures' size costs less than a draw call and puts no limit on the bones.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr float kFullWeight = 100;

    static void Describe(Type<SkinnedMeshRenderer>& type);

    int BlendShapeCount() const;
    /// From 0 to `kFullWeight`. A shape that the mesh lacks reads as 0 and cannot be set.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    Bounds WorldBounds() const override;
    std::span<const std::vector<PosedVertex>> Pose() override;
    /// From the mesh's space to the world's, for what follows a bone.
    Mat4 BoneMatrix(size_t index) const;

    std::vector<Ref<Object>> bones;
    std::vector<float> blendShapes;

private:
    void Reshape(const Surface& surface, std::vector<PosedVertex>& vertices) const;

    std::vector<std::vector<PosedVertex>> posed;
};

}
