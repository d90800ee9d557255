#include "bake/pipeline/glb_writer.h"

#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/render/gltf_reader.h"

namespace bake {
namespace {

ModelData WrittenAndRead(const ModelData& model, const std::string& asset = "models/props/shelf") {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "model.glb", ToGlb(model, asset));
    return ReadGlb(folder.Path() / "model.glb");
}

/// A rolling field of `side` by `side` squares, enough for packing to pay.
SurfaceData Field(int side) {
    SurfaceData field;
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            // Whole centimetres, which stay whole millimetres through packing.
            field.positions.emplace_back(x * 0.1f, 0.01f * std::round(5 * std::sin(x * 0.7f + z * 0.3f)), z * 0.1f);
            field.normals.push_back(glm::normalize(Vec3(0.1f * std::cos(x * 0.7f), 1, 0.1f * std::sin(z * 0.3f))));
            field.colors.emplace_back(0.3f + 0.01f * x, 0.5f, 0.2f + 0.01f * z, 1);
        }
    }
    const auto corner = [&](int x, int z) { return static_cast<uint32_t>(z * (side + 1) + x); };
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            field.indices.insert(field.indices.end(), {corner(x, z), corner(x, z + 1), corner(x + 1, z)});
            field.indices.insert(field.indices.end(), {corner(x + 1, z), corner(x, z + 1), corner(x + 1, z + 1)});
        }
    }
    return field;
}

/// Each triangle's corners as written and as read, turned to start at the least position, for packing may turn them.
std::vector<std::array<Vec3, 3>> Triangles(const SurfaceData& surface) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
        std::array<Vec3, 3> corners;
        // In millimetres, and with no negative zero.
        for (int k = 0; k < 3; ++k) corners[k] = glm::round(surface.positions[surface.indices[i + k]] * 1000.0f) + 0.0f;
        const auto least = std::ranges::min_element(
            corners, [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
        std::ranges::rotate(corners, least);
        triangles.push_back(corners);
    }
    return triangles;
}

void ExpectNear(const std::vector<Vec3>& read, const std::vector<Vec3>& written, float within) {
    ASSERT_EQ(read.size(), written.size());
    for (size_t i = 0; i < read.size(); ++i) EXPECT_LT(glm::distance(read[i], written[i]), within) << i;
}

TEST(GlbWriter, TheGameReadsBackWhatWasWritten) {
    const Quat turn = FromEuler({20, 50, 70});
    const SurfaceData surface{.positions = {{1, 2, 3}, {2, 2, 3}, {1, 4, 5}},
                              .normals = std::vector(3, Vec3(0.6f, 0, -0.8f)),
                              .light = std::vector(3, Vec3(0.1f, 0.7f, 2.5f)),
                              .indices = {0, 1, 2}};
    const TrackData track{0, TrackData::Property::Rotation, {0.5f}, {turn.x, turn.y, turn.z, turn.w}};
    const ModelData model{.materials = {{.texture = "textures/oak", .gloss = 0.5f, .unlit = true}},
                          .meshes = {{"Shelf", {surface}}},
                          .nodes = {{.name = "Shelf", .position = {7, 8, 9}, .rotation = turn, .mesh = 0}},
                          .clips = {{"tilt", true, {track}}}};
    const std::string bytes = ToGlb(model, "models/props/shelf");
    const ModelData read = WrittenAndRead(model);

    EXPECT_NE(bytes.find("../../textures/oak.png"), std::string::npos);
    EXPECT_EQ(read.materials.at(0).texture, "textures/oak");
    EXPECT_TRUE(read.materials[0].unlit);
    const SurfaceData& back = read.meshes.at(0).surfaces.at(0);
    ExpectNear(back.positions, surface.positions, 1e-4f);
    EXPECT_EQ(back.indices, surface.indices);
    EXPECT_LT(glm::distance(back.normals.at(0), surface.normals[0]), 0.01f);
    EXPECT_LT(glm::distance(back.light.at(0), surface.light[0]), 0.02f);
    EXPECT_LT(glm::distance(read.nodes.at(0).position, model.nodes[0].position), 1e-5f);
    EXPECT_EQ(read.nodes[0].scale, Vec3(1));
    EXPECT_NEAR(glm::dot(read.nodes[0].rotation, turn), 1, 1e-5f);
    const std::vector<float>& keys = read.clips.at(0).tracks.at(0).values;
    ASSERT_EQ(keys.size(), 4u);
    // The pose normalises what it blends, so only the direction of the stored turn counts.
    EXPECT_NEAR(glm::dot(glm::normalize(Quat(keys[3], keys[0], keys[1], keys[2])), turn), 1, 1e-7f);
}

// Positions are kept as fractions of the mesh's size, and the nodes that show it carry the size: read back, every
// node and every mesh is where it was, and a node that was not moved is still not, as templates rely on.
TEST(GlbWriter, StillMeshesComeBackInMetresWhereverTheirNodesAre) {
    const SurfaceData surface{.positions = {{10, 0, -2}, {14, 0.5f, -2}, {10, 3, 6}}, .indices = {0, 1, 2}};
    const ModelData model{.meshes = {{"Wall", {surface}}},
                          .nodes = {{.name = "Still", .mesh = 0},
                                    {.name = "Moved",
                                     .position = {-3, 1, 2},
                                     .rotation = FromEuler({0, 90, 10}),
                                     .scale = Vec3(2, 1, 0.5f),
                                     .mesh = 0}}};
    const ModelData read = WrittenAndRead(model);

    // A quarter of a millimetre on a wall eight metres long.
    ExpectNear(read.meshes.at(0).surfaces.at(0).positions, surface.positions, 2.5e-4f);
    const NodeData& still = read.nodes.at(0);
    EXPECT_EQ(still.position, Vec3(0));
    EXPECT_EQ(still.rotation, kNoRotation);
    EXPECT_EQ(still.scale, Vec3(1));
    const NodeData& moved = read.nodes.at(1);
    EXPECT_LT(glm::distance(moved.position, model.nodes[1].position), 1e-5f);
    EXPECT_LT(glm::distance(moved.scale, model.nodes[1].scale), 1e-6f);
}

TEST(GlbWriter, VerticesAlikeInEverythingAreStoredOnce) {
    // Two triangles that share an edge, each with its own copy of the edge's ends; the far corners differ in colour.
    const SurfaceData surface{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                              .normals = std::vector(6, Vec3(0, 0, -1)),
                              .colors = {Vec4(1, 0, 0, 1), Vec4(1), Vec4(1), Vec4(1), Vec4(1), Vec4(0, 0, 1, 1)},
                              .indices = {0, 1, 2, 3, 5, 4}};
    const ModelData read = WrittenAndRead({.meshes = {{"Tile", {surface}}}, .nodes = {{.mesh = 0}}});

    const SurfaceData& back = read.meshes.at(0).surfaces.at(0);
    EXPECT_EQ(back.positions.size(), 4u);
    ASSERT_EQ(back.indices.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_LT(glm::distance(back.positions[back.indices[i]], surface.positions[surface.indices[i]]), 1e-4f);
        EXPECT_LT(glm::distance(back.colors[back.indices[i]], surface.colors[surface.indices[i]]), 1e-3f);
    }
}

// A skin or a blend shape moves vertices in the mesh's own space, which a node's scale cannot stand for.
TEST(GlbWriter, WhatBendsKeepsItsOwnSpaceAndAllItsVertices) {
    const SurfaceData tail{.positions = {{0, 0, 0}, {0.1f, 0, 0}, {0, 0.2f, 0}, {0, 0.2f, 0}},
                           .joints = std::vector(4, glm::u8vec4(0)),
                           .weights = std::vector(4, Vec4(1, 0, 0, 0)),
                           .indices = {0, 1, 2, 0, 1, 3}};
    SurfaceData belly{.positions = tail.positions, .indices = tail.indices};
    belly.blendShapes.push_back({{Vec3(0), Vec3(0.01f, 0, 0), Vec3(0, -0.3f, 0), Vec3(0, 0, 0.004f)}, {}});
    const ModelData model{
        .meshes = {{"Tail", {tail}}, {"Belly", {belly}, {"fat"}}},
        .nodes = {{.name = "Bone"}, {.name = "Tail", .mesh = 0, .skin = 0}, {.name = "Belly", .mesh = 1}},
        .skins = {{{0}, {Mat4(1)}}}};
    const ModelData read = WrittenAndRead(model);

    EXPECT_EQ(read.meshes.at(0).surfaces.at(0).positions, tail.positions);
    const SurfaceData& back = read.meshes.at(1).surfaces.at(0);
    EXPECT_EQ(back.positions, belly.positions);
    ExpectNear(back.blendShapes.at(0).positions, belly.blendShapes[0].positions, 1e-4f);
    EXPECT_EQ(read.nodes.at(2).scale, Vec3(1));
}

// Coordinates are kept as fractions of what each textured material uses, and come back as they were, however far
// a floor's planks repeat.
TEST(GlbWriter, TextureCoordinatesComeBackAsTheyWere) {
    const SurfaceData floor{.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}},
                            .uvs = {{-18.5f, 0.25f}, {37, 0.25f}, {3.1f, 12.75f}},
                            .indices = {0, 1, 2}};
    SurfaceData rug = floor;
    rug.uvs = {{0, 0}, {1, 0}, {0.5f, 1}};
    rug.material = 1;
    const ModelData model{
        .materials = {{.texture = "textures/planks"}, {}}, .meshes = {{"Floor", {floor, rug}}}, .nodes = {{.mesh = 0}}};
    const ModelData read = WrittenAndRead(model);

    for (int surface = 0; surface < 2; ++surface) {
        const auto& written = model.meshes[0].surfaces[surface].uvs;
        const auto& back = read.meshes.at(0).surfaces.at(surface).uvs;
        ASSERT_EQ(back.size(), written.size());
        // A step of the span that floor uses is well under a texel of a 1024-pixel texture.
        for (size_t i = 0; i < back.size(); ++i) EXPECT_LT(glm::distance(back[i], written[i]), 6e-4f) << surface;
    }
}

// Vertices and triangles are packed without loss. A still mesh comes back with the same triangles, reordered to pack
// better; one that bends with its vertices and triangles in their order, as clothes fitted to them rely on.
TEST(GlbWriter, PackedMeshesComeBackWithTheSameTriangles) {
    const SurfaceData field = Field(24);
    SurfaceData bent = field;
    bent.joints.assign(field.positions.size(), glm::u8vec4(0));
    bent.weights.assign(field.positions.size(), Vec4(1, 0, 0, 0));
    // A second of a bone's sway, whose keys pack as the vertices do.
    TrackData sway{1, TrackData::Property::Rotation};
    for (int key = 0; key <= 60; ++key) {
        const Quat turn = FromEuler({0, 0, 20 * std::sin(key * 0.1f)});
        sway.times.push_back(key / 60.0f);
        sway.values.insert(sway.values.end(), {turn.x, turn.y, turn.z, turn.w});
    }
    const ModelData model{
        .meshes = {{"Still", {field}}, {"Bent", {bent}}},
        .nodes = {{.name = "Still", .mesh = 0}, {.name = "Bone"}, {.name = "Bent", .mesh = 1, .skin = 0}},
        .skins = {{{1}, {Mat4(1)}}},
        .clips = {{"sway", true, {sway}}}};
    const std::string bytes = ToGlb(model, "models/places/field");
    const ModelData read = WrittenAndRead(model);

    EXPECT_NE(bytes.find("EXT_meshopt_compression"), std::string::npos);
    const auto sorted = [](std::vector<std::array<Vec3, 3>> triangles) {
        std::ranges::sort(triangles, [](const auto& a, const auto& b) {
            return std::lexicographical_compare(&a[0].x, &a[0].x + 9, &b[0].x, &b[0].x + 9);
        });
        return triangles;
    };
    const SurfaceData& still = read.meshes.at(0).surfaces.at(0);
    EXPECT_EQ(sorted(Triangles(still)), sorted(Triangles(field)));
    EXPECT_EQ(still.colors.size(), still.positions.size());
    const SurfaceData& back = read.meshes.at(1).surfaces.at(0);
    EXPECT_EQ(back.positions, bent.positions);
    EXPECT_EQ(Triangles(back), Triangles(bent));
    const TrackData& keys = read.clips.at(0).tracks.at(0);
    EXPECT_EQ(keys.times, sway.times);
    ASSERT_EQ(keys.values.size(), sway.values.size());
    for (size_t i = 0; i < keys.values.size(); ++i) EXPECT_NEAR(keys.values[i], sway.values[i], 2e-5f) << i;
}

TEST(GlbWriter, ADamagedPackedModelIsAContentError) {
    const std::string written =
        ToGlb({.meshes = {{"Field", {Field(24)}}}, .nodes = {{.mesh = 0}}}, "models/places/field");
    uint32_t description;
    std::memcpy(&description, &written[12], 4);
    // The packed bytes start with the triangles, whose first byte says how they were packed.
    const size_t triangles = 12 + 8 + description + 8;
    const std::function<void(std::string&)> damages[] = {
        [&](std::string& bytes) { bytes[triangles] = static_cast<char>(0xFF); },
        [](std::string& bytes) { bytes.resize(bytes.size() - 100); },
    };
    for (const auto& damage : damages) {
        std::string bytes = written;
        damage(bytes);
        const TemporaryFolder folder;
        WriteFile(folder.Path() / "field.glb", bytes);
        EXPECT_THROW(ReadGlb(folder.Path() / "field.glb"), ContentError);
    }
}

}
}
