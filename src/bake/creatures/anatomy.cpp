/*
 * Turns a creature's recipe into one skinned surface with a texture layout. AddBody meshes the
 * solid and weighs each vertex against the skeleton's shapes, AddPart appends rigid pieces that
 * follow a single bone, and LayOut then places everything on the texture. A `detail` list runs
 * alongside the vertices through all of this and must hold one entry for each by the time LayOut
 * is called. BuildSkin takes the same path for another solid, without parts.
 */
#include "bake/creatures/anatomy.h"

#include <numeric>

#include "bake/creatures/layout.h"
#include "bake/creatures/mesher.h"
#include "bake/creatures/parts.h"

namespace bake::inline creatures {
namespace {

/// The nearest bone holds a point fully, and the others by how little further away their shapes are.
Influences Weigh(const Skeleton& skeleton, Vec3 point) {
    // Subtracted from each weight so that faint ones reach exactly 0. A bone drops out once its
    // shapes are about 3.2 times the softness further away than the nearest, since exp(-3.2) is
    // about 0.04.
    constexpr float kFaintest = 0.04f;
    std::vector<float> distances(skeleton.bones.size(), kInfinity);
    for (const Shape& shape : skeleton.field.shapes) {
        // Carving shapes are passed over. A bone with no other shape stays infinitely far away,
        // and so gets no weight beside one that has some.
        if (!shape.carve) distances[shape.bone] = std::min(distances[shape.bone], shape.Distance(point));
    }
    std::vector<int> order(distances.size());
    std::iota(order.begin(), order.end(), 0);
    // Being stable, the sort gives a tie to the bone with the lower index, so results repeat.
    std::ranges::stable_sort(order, {}, [&](int bone) { return distances[bone]; });

    Influences skin;
    float total = 0;
    for (size_t i = 0; i < Influences::kCount && i < order.size(); ++i) {
        // The smaller softness of the two bones applies, so a stiff bone keeps a sharp edge even
        // against a soft neighbour.
        const float softness = std::min(skeleton.bones[order[0]].softness, skeleton.bones[order[i]].softness);
        // With softness 0.1 and a second bone 0.1 further off, the raw weights are 1 - 0.04 = 0.96
        // and 0.37 - 0.04 = 0.33, which become about 0.75 and 0.25 once divided by their total.
        skin.weights[i] = std::max(std::exp((distances[order[0]] - distances[order[i]]) / softness) - kFaintest, 0.0f);
        // A slot without weight names the nearest bone instead of one that has no hold on the
        // point.
        skin.bones[i] = skin.weights[i] > 0 ? order[i] : order[0];
        total += skin.weights[i];
    }
    for (float& weight : skin.weights) weight /= total;
    return skin;
}

/// Meshes a solid that the skeleton bends, the body itself unless it is given, and returns each vertex's share of the
/// texture.
std::vector<float> AddBody(Anatomy& anatomy, const Node& skin, const Field* solid = nullptr) {
    constexpr float kFineDetail = 1.6f;
    constexpr float kOcclusionReachInCells = 9;
    skin.AllowOnly({"cell", "triangles", "texture", "fine"});
    const Field& field = solid ? *solid : anatomy.skeleton.field;
    const float cell = skin["cell"].As<float>();
    if (cell <= 0) skin.Fail("the cell must be positive");
    anatomy.surface = MeshField(field, cell, skin["triangles"].As<int>());
    if (anatomy.surface.triangles.empty()) skin.Fail("the body is thinner than a cell");
    anatomy.parts = {"body"};

    const std::vector<bool> fine = anatomy.skeleton.Flags(skin.Optional("fine"));
    std::vector<float> detail;
    for (SurfaceVertex& vertex : anatomy.surface.vertices) {
        // Weighs against the skeleton's own shapes even when another solid is meshed, so a costume
        // bends with the body beneath it.
        vertex.skin = Weigh(anatomy.skeleton, vertex.position);
        vertex.occlusion = field.Occlusion(vertex.position, vertex.normal, cell * kOcclusionReachInCells);
        // A vertex that the `fine` bones hold by more than half asks for 1.6 times the detail.
        detail.push_back(Hold(vertex.skin, fine) > 0.5f ? kFineDetail : 1);
    }
    return detail;
}

// Builds the piece once, for the right, and mirrors it for the left. Each vertex gets the same
// bone in all its slots, so the piece moves rigidly.
void AddPart(Anatomy& anatomy, const Node& node, std::vector<float>& detail) {
    node.AllowOnly({"bone", "mirror", "detail", "patch", "tubes", "shapes", "cell", "triangles"});
    const Surface right = BuildPart(node, anatomy.skeleton.field);
    for (Side side : SidesOf(node)) {
        Surface piece = side == Side::Left ? Mirrored(right) : right;
        const int bone = anatomy.skeleton.Find(node["bone"], side);
        for (SurfaceVertex& vertex : piece.vertices) {
            vertex.skin.bones.fill(bone);
            // The name is pushed only after the loop, so both sides share this index and it will
            // point at that name.
            vertex.part = int(anatomy.parts.size());
        }
        anatomy.surface.Append(piece);
    }
    // resize fills in only the new entries, so the values of the body and of earlier parts stay as
    // they are.
    detail.resize(anatomy.surface.vertices.size(), node.Get("detail", 0.0f));
    anatomy.parts.push_back(node.Key());
}

}

Anatomy BuildAnatomy(const Node& recipe) {
    recipe.AllowOnly({"skin", "bones", "parts", "meshes", "builds", "look"});
    Anatomy anatomy;
    anatomy.skeleton = ReadSkeleton(recipe["bones"]);
    // Must come before the parts, as it replaces the surface and the list of names that they add
    // to.
    std::vector<float> detail = AddBody(anatomy, recipe["skin"]);
    for (const Node& part : recipe.Optional("parts").RequireMap()) AddPart(anatomy, part, detail);
    anatomy.textureSize = recipe["skin"]["texture"].As<int>();
    LayOut(anatomy.surface, detail, anatomy.textureSize);
    return anatomy;
}

Anatomy BuildSkin(Skeleton skeleton, const Field& solid, const Node& skin) {
    Anatomy anatomy;
    anatomy.skeleton = std::move(skeleton);
    const std::vector<float> detail = AddBody(anatomy, skin, &solid);
    anatomy.textureSize = skin["texture"].As<int>();
    LayOut(anatomy.surface, detail, anatomy.textureSize);
    return anatomy;
}

// Needs a flag for each bone that the slots may name. Weights of 0.75 and 0.25 with only the
// second bone flagged give 0.25.
float Hold(const Influences& skin, const std::vector<bool>& bones) {
    float share = 0;
    for (int i = 0; i < Influences::kCount; ++i) share += bones[skin.bones[i]] ? skin.weights[i] : 0;
    return share;
}

}
