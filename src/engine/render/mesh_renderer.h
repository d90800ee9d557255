#pragma once

#include "engine/render/material.h"
#include "engine/render/surface.h"
#include "engine/scene/component.h"

namespace engine::inline render {

struct Mesh;

/// Draws a mesh at its object's place.
class MeshRenderer : public Component {
public:
    /// What the renderer has found out about the floor beneath it.
    struct Footing {
        std::optional<FloorPoint> floor;
        /// How the light there differs from that on an open floor.
        Vec3 tint{1};
        Vec3 probedFrom{kInfinity};
        double nextProbeAt = 0;
        double tintedAt = -kInfinity;
    };

    /// The "mesh" field, which is more than an asset: reading it also takes over the mesh's materials.
    struct MeshField {
        MeshRenderer& renderer;
    };

    static void Describe(Type<MeshRenderer>& type);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    /// The materials become the mesh's own.
    void SetMesh(Asset<Mesh> value);
    /// Other surfaces that started with the first one's texture follow it when it is changed.
    const Material& MaterialOf(size_t surface);
    /// In the world; empty without a mesh.
    virtual Bounds WorldBounds() const;
    /// Whether it was marked so, or has baked light.
    bool IsStatic() const { return isStatic || baked; }

    /// Bends the mesh for this frame, and returns the vertices of each surface; nothing if it is rigid.
    virtual std::span<const std::vector<PosedVertex>> Pose() { return {}; }

    /// Of the first surface, and of those after it.
    Material material;
    std::vector<Material> otherMaterials;
    /// It never moves, so its shadow is drawn once, and it needs no contact shadow.
    bool isStatic = false;
    bool castsShadows = true;
    Footing footing;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Mesh> mesh;
    MeshField meshField{*this};
    bool baked = false;
    mutable Bounds bounds;
    mutable std::optional<uint32_t> boundsMoveCount;
};

}
