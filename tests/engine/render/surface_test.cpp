/*
 * Builds surfaces from plain vertex data and checks that what they give back matches that source.
 * One test cuts a sloping floor into clusters, gathers their triangles again and looks up a point
 * on the floor. The other reads back packed normals, colours and light, each within its own
 * tolerance.
 */
#include "engine/render/surface.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace engine {
namespace {

/// A floor of `side` by `side` quads, a quarter of a metre each, with baked light so that it is cut into clusters.
SurfaceData Floor(int side) {
    SurfaceData floor;
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            // Rises by a centimetre per column, so a height found on the floor tells where along X
            // it was taken.
            floor.positions.push_back({0.25f * x, 0.01f * x, 0.25f * z});
            floor.light.push_back(Vec3(0.5f));
        }
    }
    // Vertices lie row by row with side + 1 in each: for a side of 40, at(2, 1) is 43.
    const auto at = [&](int x, int z) { return static_cast<uint32_t>(z * (side + 1) + x); };
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            floor.indices.insert(floor.indices.end(),
                                 {at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x, z), at(x + 1, z + 1), at(x + 1, z)});
        }
    }
    return floor;
}

/// Each triangle with its corners in a fixed order, so that lists of them can be compared whatever their order.
std::vector<std::array<uint32_t, 3>> Triangles(std::span<const uint32_t> indices) {
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<uint32_t, 3> triangle{indices[i], indices[i + 1], indices[i + 2]};
        // Rotating keeps the winding: {5, 2, 9} becomes {2, 9, 5}, while the flipped {5, 9, 2}
        // becomes {2, 5, 9} and still counts as different.
        std::ranges::rotate(triangle, std::ranges::min_element(triangle));
        triangles.push_back(triangle);
    }
    std::ranges::sort(triangles);
    return triangles;
}

TEST(SurfaceTest, ClustersTogetherHoldEveryTriangleOnceWithinTheirBoundsAndTheFloorIsStillFound) {
    const SurfaceData source = Floor(40);
    const Surface surface(source);
    const auto clusters = surface.Clusters();
    // With only a few clusters the checks below would prove little.
    ASSERT_GT(clusters.size(), 4u);

    std::vector<uint32_t> gathered;
    for (const Surface::Cluster& cluster : clusters) {
        const auto indices = surface.Indices(cluster, 0);
        // Indices of a cluster refer to the source's own vertices, so they can be looked up there
        // directly.
        for (const uint32_t index : indices) EXPECT_TRUE(cluster.bounds.Contains(source.positions[index]));
        gathered.insert(gathered.end(), indices.begin(), indices.end());
    }
    // Equal sorted lists mean that no triangle is lost, doubled or flipped.
    EXPECT_EQ(Triangles(gathered), Triangles(source.indices));
    EXPECT_EQ(Triangles(surface.Data().indices), Triangles(source.indices));

    const auto floor = surface.FloorBelow({5.1f, 1, 7.3f});
    ASSERT_TRUE(floor && floor->light);
    // 5.1 / 0.25 is 20.4 columns, so the height is 0.204: between two columns, and thus
    // interpolated.
    EXPECT_NEAR(floor->position.y, 0.01f * 5.1f / 0.25f, 1e-4f);
    EXPECT_NEAR(floor->light->g, 0.5f, 0.01f);
    // A simplified level of a cluster stays within the cluster's own vertices.
    const auto coarse = surface.Indices(clusters.front(), Surface::kDetailLevels - 1);
    for (const uint32_t index : coarse) EXPECT_TRUE(clusters.front().bounds.Contains(source.positions[index]));
}

TEST(SurfaceTest, NormalsColoursAndLightKeepTheirValuesWhenPacked) {
    // The positions do not matter here, so all four vertices share one.
    SurfaceData data{.positions = std::vector(4, Vec3(0)), .indices = {0, 1, 2, 0, 2, 3}};
    data.normals = {Normalized({1, -2, 3}), Normalized({-0.3f, 0.1f, -1}), {0, -1, 0}, Normalized({-1, 1, 1})};
    data.colors = {{1, 0.5f, 0, 1}, {0.02f, 0.2f, 0.9f, 0.5f}, Vec4(0), Vec4(1)};
    // Goes well above 1, since baked light may be brighter than white.
    data.light = {Vec3(0), Vec3(0.1f), Vec3(1.3f, 2, 0.6f), Vec3(3.9f)};
    const Surface surface(data);
    for (size_t i = 0; i < 4; ++i) {
        // A tenth of a degree.
        EXPECT_GT(glm::dot(surface.NormalAt(i), data.normals[i]), std::cos(glm::radians(0.1f))) << i;
        EXPECT_LT(glm::distance(surface.ColorAt(i), data.colors[i]), 0.01f) << i;
        // The tolerance grows with the light: 0.02 for black, but about 0.1 for 3.9.
        EXPECT_LT(glm::distance(surface.LightAt(i), data.light[i]), 0.02f * (1 + data.light[i].x)) << i;
    }
    EXPECT_TRUE(surface.IsBaked());
}

}
}
