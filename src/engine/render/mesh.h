#pragma once

#include "engine/render/material.h"
#include "engine/render/surface.h"

namespace engine::inline render {

/// A shape that renderers share, with the materials that they start from. As an asset it is "models/vase#lid", by
/// name or number, or "models/vase" for the first.
struct Mesh {
    /// `palette` is what the surfaces' material numbers refer to. `skin` is null for a mesh without bones.
    Mesh(MeshData data, std::span<const Material> palette, const SkinData* skin = nullptr);

    struct Bone {
        Mat4 inverseBind;
        /// Round the vertices that follow it most, in the mesh's own space; empty if there are none.
        Bounds bounds;
    };

    std::string name;
    std::vector<Surface> surfaces;
    /// One for each surface.
    std::vector<Material> materials;
    std::vector<std::string> blendShapeNames;
    std::vector<Bone> bones;
    Bounds bounds;
    /// Where it touches the floor as it stands, if that is on a few legs.
    std::vector<Bounds> feet;
};

}
