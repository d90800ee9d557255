#pragma once

#include "engine/render/mesh.h"

namespace engine::inline render {

/// A ".glb" file in memory. Its meshes, its `ModelData` and its template are assets of the same path.
struct Model {
    explicit Model(ModelData source);

    /// By name or number; the first for "". Throws if there is none.
    std::shared_ptr<Mesh> FindMesh(std::string_view part) const;
    /// Describes an object for each node, with a renderer where it has a mesh. A lone top node that is not moved is
    /// the described object itself; otherwise the top nodes are its children. `path` is the model's asset path.
    Node ToTemplate(std::string_view path) const;

    /// Its meshes keep their names, but their surfaces have gone to `meshes`.
    std::shared_ptr<ModelData> data;
    std::vector<std::shared_ptr<Mesh>> meshes;
};

}
