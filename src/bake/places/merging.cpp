/*
 * Pools the fixtures of each zone by material into one surface apiece, and gives the zone a node
 * that points at its mesh by index. The list of materials is shared by the whole model, so zones
 * reuse each other's entries.
 */
#include "bake/places/merging.h"

namespace bake::inline places {
namespace {

MeshData MergeZone(const Zone& zone, std::vector<MaterialData>& materials) {
    std::map<int, Fixture> byMaterial;
    for (const Fixture& fixture : zone.fixtures) {
        if (fixture.shape.indices.empty()) continue;
        auto material = std::ranges::find(materials, fixture.material);
        // New materials go at the end, so the indices already given to surfaces stay true.
        if (material == materials.end()) material = materials.insert(material, fixture.material);
        Fixture& merged = byMaterial[static_cast<int>(material - materials.begin())];
        merged.shape.Append(fixture.shape);
        // Light is one value a corner, so it must be appended in the same order as the shapes.
        merged.light.insert(merged.light.end(), fixture.light.begin(), fixture.light.end());
    }
    MeshData mesh{.name = zone.name};
    for (auto& [material, merged] : byMaterial) {
        SurfaceData& surface = mesh.surfaces.emplace_back(ToSurface(merged.shape, material));
        surface.light = std::move(merged.light);
        if (materials[material].texture.empty()) surface.uvs.clear();
    }
    return mesh;
}

}

ModelData MergeFixtures(const Site& site) {
    ModelData model;
    for (const Zone& zone : site.zones) {
        model.nodes.push_back({.name = zone.name, .mesh = static_cast<int>(model.meshes.size())});
        model.meshes.push_back(MergeZone(zone, model.materials));
    }
    return model;
}

}
