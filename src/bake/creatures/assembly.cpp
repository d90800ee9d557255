/*
 * Turns a finished Anatomy and its recipe into model data: materials, a skin, bone nodes and mesh
 * nodes. AssembleModel adds the bones first, so that a bone's index is also its node's and its
 * joint's. BuildMesh then picks the triangles for each mesh and sorts them by material, and Export
 * turns each group into vertex arrays with blend shapes. Material slots and the order of `builds`
 * are shared by position between these steps.
 */
#include "bake/creatures/assembly.h"

#include "bake/creatures/posture.h"

namespace bake::inline creatures {
namespace {

// The values serve both as indices into BuildMesh's surfaces and as material numbers, so they must
// keep the order in which BuildMaterials returns its materials.
enum MaterialSlot { kCoat, kHair };

/// Stretches the space about a point, less and less further from it. A build is a few of these.
struct Swelling {
    Vec3 centre, reach, grow;

    Vec3 Shift(Vec3 point) const {
        const Vec3 relative = (point - centre) / reach;
        const float squared = glm::dot(relative, relative);
        // The falloff is exp(-r⁴), with r measured in reaches: nearly flat close to the centre,
        // 0.94 at half the reach, 0.37 at the full reach and under 0.01 at one and a half. No
        // component of `reach` may be 0, as it divides.
        return (point - centre) * grow * std::exp(-squared * squared);
    }
};

// Yields offsets from the surface's positions and normals, not new values, one pair for each
// vertex in the same order.
BlendShapeData BuildBlendShape(const Node& build, const SurfaceData& surface) {
    constexpr float kStep = 0.001f;
    std::vector<Swelling> swellings;
    for (const Node& node : build.RequireList()) {
        node.AllowOnly({"at", "reach", "grow"});
        swellings.push_back({node["at"].As<Vec3>(), node["reach"].As<Vec3>(), node["grow"].As<Vec3>()});
    }
    const auto shift = [&](Vec3 point) {
        Vec3 sum{0};
        // Each swelling is measured from the point at rest and the shifts are added, so the order
        // in the recipe makes no real difference.
        for (const Swelling& swelling : swellings) sum += swelling.Shift(point);
        return sum;
    };
    BlendShapeData shape;
    for (size_t i = 0; i < surface.positions.size(); ++i) {
        const Vec3 point = surface.positions[i], moved = shift(point);
        Mat3 stretch(1);
        // Estimates how the shift changes along each axis by taking a small step, which gives the
        // matrix that maps directions before the stretch to those after it.
        for (int axis = 0; axis < 3; ++axis) stretch[axis] += (shift(point + Mat3(kStep)[axis]) - moved) / kStep;
        shape.positions.push_back(moved);
        // Normals need the inverse transpose to stay perpendicular to a stretched surface. If x
        // grows by 1.2, the normal (0.71, 0.71, 0) becomes about (0.64, 0.77, 0), leaning away
        // from the stretch.
        shape.normals.push_back(glm::normalize(glm::transpose(glm::inverse(stretch)) * surface.normals[i]) -
                                surface.normals[i]);
    }
    return shape;
}

SurfaceData Export(Surface surface, MaterialSlot material, const Node& recipe) {
    // BuildMesh passes the full vertex list with only some of its triangles. Compacting has to
    // precede the loops below, which copy vertices and indices that must agree. The surface is a
    // copy, so the anatomy is left alone.
    surface.Compact();
    const Vec3 crease = recipe["look"].Get("crease", Color{}).Linear();
    // Tipping up what faces down keeps a pale chin from looking dirty.
    const float lift = recipe["look"].Get("lift", 0.0f);
    SurfaceData data;
    data.material = material;
    for (const SurfaceVertex& vertex : surface.vertices) {
        const auto& [bones, weights] = vertex.skin;
        data.positions.push_back(vertex.position);
        // Only normals with a negative y change. With a lift of 0.5, (0.6, -0.8, 0) becomes (0.6,
        // -0.4, 0) before it is normalized again.
        data.normals.push_back(glm::normalize(vertex.normal + kUp * lift * std::max(-vertex.normal.y, 0.0f)));
        data.uvs.push_back(vertex.uv);
        // White up to an occlusion of 0.05, the full crease colour from 0.8, and halfway between
        // them at 0.425.
        data.colors.emplace_back(glm::mix(Vec3(1), crease, glm::smoothstep(0.05f, 0.8f, vertex.occlusion)), 1);
        data.joints.emplace_back(bones[0], bones[1], bones[2], bones[3]);
        data.weights.emplace_back(weights[0], weights[1], weights[2], weights[3]);
    }
    for (const SurfaceTriangle& triangle : surface.triangles)
        data.indices.insert(data.indices.end(), triangle.begin(), triangle.end());
    // Runs last, because the offsets are taken from the positions and normals just stored, lift
    // included.
    for (const Node& build : recipe.Optional("builds")) data.blendShapes.push_back(BuildBlendShape(build, data));
    return data;
}

/// The creature less the bones that the mesh is `without`. The part named as `hair` has a material of its own.
MeshData BuildMesh(const Anatomy& anatomy, const Node& node, const Node& recipe) {
    node.AllowOnly({"without"});
    const std::vector<bool> without = anatomy.skeleton.Flags(node.Optional("without"));
    const auto hair = recipe["look"].Get<std::string>("hair", "");
    const std::vector<SurfaceVertex>& vertices = anatomy.surface.vertices;
    // Both start with all the vertices, so triangles can be sorted between them without
    // renumbering their corners.
    std::array<Surface, 2> surfaces{Surface{vertices, {}}, Surface{vertices, {}}};
    for (const SurfaceTriangle& triangle : anatomy.surface.triangles) {
        // A triangle goes only if the left-out bones hold all three corners by more than half. One
        // that straddles the border stays, so the cut falls just past the part that is kept.
        if (std::ranges::all_of(triangle, [&](uint32_t corner) { return Hold(vertices[corner].skin, without) > 0.5f; }))
            continue;
        // The first corner can speak for all three, as the body and the parts are meshed apart and
        // no triangle joins two of them.
        surfaces[anatomy.parts[vertices[triangle[0]].part] == hair ? kHair : kCoat].triangles.push_back(triangle);
    }
    MeshData mesh{node.Key(), {}, {}};
    for (MaterialSlot slot : {kCoat, kHair}) {
        // An empty group adds no surface, but the other keeps its own slot number, so a mesh of
        // nothing but hair still uses material 1.
        if (!surfaces[slot].triangles.empty()) mesh.surfaces.push_back(Export(surfaces[slot], slot, recipe));
    }
    // Follows the same order as the blend shapes in Export, so a name and its shape share an
    // index.
    for (const Node& build : recipe.Optional("builds")) mesh.blendShapeNames.push_back(build.Key());
    return mesh;
}

std::vector<MaterialData> BuildMaterials(const Node& look) {
    look.AllowOnly({"texture", "crease", "lift", "rim", "gloss", "hair"});
    MaterialData coat;
    coat.name = "coat";
    coat.texture = look["texture"].Text();
    coat.rim = look.Get("rim", 0.0f);
    coat.gloss = look.Get("gloss", 0.0f);
    if (!look.Has("hair")) return {coat};
    MaterialData hair;
    // The renderer knows this name, and draws such tubes no thinner than a pixel.
    hair.name = "whiskers";
    hair.color = Color::Hex(0xFFF8EE);
    hair.unlit = true;
    return {coat, hair};
}

}

ModelData AssembleModel(const Anatomy& anatomy, const Node& recipe) {
    const Skeleton& skeleton = anatomy.skeleton;
    ModelData model;
    model.materials = BuildMaterials(recipe["look"]);
    SkinData& skin = model.skins.emplace_back();
    const Posture rest = Solve(skeleton, PoseBook(skeleton).Rest());
    for (int index = 0; index < int(skeleton.bones.size()); ++index) {
        const Bone& bone = skeleton.bones[index];
        const Placement local = Local(skeleton, rest, index);
        model.nodes.push_back({bone.name, bone.parent, local.position, local.rotation, local.scale});
        skin.joints.push_back(index);
        // Moves a vertex from the creature's space to one centred on the bone's pivot, with no
        // turn or scale: for a pivot at height 1, a point at 1.2 comes to 0.2.
        skin.inverseBinds.push_back(Compose(-bone.pivot, kNoRotation, Vec3(1)));
    }
    for (const Node& mesh : recipe["meshes"].RequireMap()) {
        // The size is read before the mesh is added on the next line, so it is that mesh's index.
        model.nodes.push_back({.name = mesh.Key(), .mesh = int(model.meshes.size()), .skin = 0});
        model.meshes.push_back(BuildMesh(anatomy, mesh, recipe));
    }
    return model;
}

}
