#include "bake/pipeline/glb_writer.h"

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "engine/render/gltf_reader.h"

namespace bake {
namespace {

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
    const TemporaryFolder folder;
    const std::string bytes = ToGlb(model, "models/props/shelf");
    WriteFile(folder.Path() / "shelf.glb", bytes);
    const ModelData read = ReadGlb(folder.Path() / "shelf.glb");

    EXPECT_NE(bytes.find("../../textures/oak.png"), std::string::npos);
    EXPECT_EQ(read.materials.at(0).texture, "textures/oak");
    EXPECT_TRUE(read.materials[0].unlit);
    const SurfaceData& back = read.meshes.at(0).surfaces.at(0);
    EXPECT_EQ(back.positions, surface.positions);
    EXPECT_EQ(back.indices, surface.indices);
    EXPECT_LT(glm::distance(back.normals.at(0), surface.normals[0]), 0.01f);
    EXPECT_LT(glm::distance(back.light.at(0), surface.light[0]), 0.02f);
    EXPECT_EQ(read.nodes.at(0).position, model.nodes[0].position);
    EXPECT_NEAR(glm::dot(read.nodes[0].rotation, turn), 1, 1e-5f);
    EXPECT_EQ(read.clips.at(0).tracks.at(0).values, track.values);
}

}
}
