#include "bake/pipeline/glb_writer.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/gltf_reader.h"

namespace bake {
namespace {

ModelData WrittenAndRead(const ModelData& model, const std::string& asset = "models/props/shelf") {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "model.glb", ToGlb(model, asset));
    return ReadGlb(folder.Path() / "model.glb");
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

}
}
