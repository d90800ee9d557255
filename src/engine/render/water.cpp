/*
 * Builds a flat fan of triangles round a centre point when the component is created, and hands it
 * to the mesh renderer as a mesh of its own with a water material.
 */
#include "engine/render/water.h"

#include "engine/render/mesh.h"
#include "engine/scene/type.h"

namespace engine::inline render {

void Water::Describe(Type<Water>& type) {
    type.Field("size", &Water::size).Field("round", &Water::round).Field("color", &Water::color);
}

void Water::OnCreate() {
    const int corners = round ? 32 : 4;
    // Turned by 45 degrees, a unit vector has sqrt(0.5) along X and Z, so another sqrt(0.5) puts a
    // square's corners at half of `size`. A circle just needs the radius, 0.5.
    const Vec3 reach = Vec3(size.x, 0, size.y) * (round ? 0.5f : std::sqrt(0.5f));
    SurfaceData sheet{.positions = {Vec3(0)}};
    for (int corner = 0; corner < corners; ++corner) {
        sheet.positions.push_back(AngleAxis(45 + 360.0f * corner / corners, kUp) * kForward * reach);
        // Vertex 0 is the centre, so corners count from 1, and the modulo joins the last one to
        // the first.
        sheet.indices.insert(sheet.indices.end(), {0u, corner + 1u, (corner + 1) % corners + 1u});
    }
    const Material look{.color = color, .water = true};
    SetMesh(Asset<Mesh>::Own(std::make_shared<Mesh>(MeshData{.surfaces = {std::move(sheet)}}, std::span(&look, 1))));
    castsShadows = false;
}

}
