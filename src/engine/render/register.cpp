/*
 * Adds rendering to a world: its two systems, the loaders for its assets and its component types.
 * The mesh, `ModelData` and template loaders all go through `Asset<Model>` of the same path
 * instead of parsing the file themselves. `Assets` and `Types` must be available beforehand, as
 * nothing here adds them.
 */
#include "engine/render/register.h"

#include "engine/render/camera.h"
#include "engine/render/gltf_reader.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/rooms.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/stage.h"
#include "engine/render/texture.h"
#include "engine/render/water.h"
#include "engine/scene/assets.h"
#include "engine/scene/template.h"
#include "engine/scene/types.h"
#include "engine/scene/world.h"

namespace engine::inline render {
namespace {

/// The mesh keeps its whole model in memory, or whoever wanted a clip of it later would read the file again.
std::shared_ptr<Mesh> LoadMesh(const AssetFile& source) {
    const auto model = std::make_shared<Asset<Model>>(source.path);
    // The pointer leads to the mesh but shares ownership of the model's asset handle, which keeps
    // the mesh alive through the model's own list. An unknown part throws.
    return {model, (*model)->FindMesh(source.part).get()};
}

void AddLoaders(Assets& assets) {
    assets.AddLoader<Texture>(".png", [](const AssetFile& source) { return std::make_shared<Texture>(source.file); });
    assets.AddLoader<Material>(".yaml", [](const AssetFile& source) {
        return std::make_shared<Material>(ReadAs<Material>(Node::Load(source.file).RequireMap()));
    });
    assets.AddLoader<Model>(".glb",
                            [](const AssetFile& source) { return std::make_shared<Model>(ReadGlb(source.file)); });
    // Shares the model's own data, whose surfaces have already been moved into its meshes.
    assets.AddLoader<ModelData>(".glb", [](const AssetFile& source) { return Asset<Model>(source.path)->data; });
    assets.AddLoader<Mesh>(".glb", LoadMesh);
    assets.AddLoader<Template>(".glb", [](const AssetFile& source) {
        // The path goes into the template's mesh references, which lead back to `LoadMesh`.
        return std::make_shared<Template>(Asset<Model>(source.path)->ToTemplate(source.path));
    });
}

}

void RegisterRender(World& world) {
    world.Add<Stage>();
    world.Add<Renderer>();
    AddLoaders(Use<Assets>());
    // `ToTemplate` writes "MeshRenderer" and "SkinnedMeshRenderer" as keys, so those names must
    // match.
    Use<Types>()
        .Add<Camera>("Camera")
        .Add<Lighting>("Lighting")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<Particles>("Particles")
        .Add<PointLight>("PointLight")
        .Add<Portal>("Portal")
        .Add<Room>("Room")
        .Add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Add<Water>("Water");
}

}
