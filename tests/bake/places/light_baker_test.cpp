#include <gmock/gmock.h>

#include "bake/places/light_baker.h"
#include "bake/props/builders.h"

namespace bake {
namespace {

/// A wall 6 m long standing alone under the sky, with its face towards +Z.
Site WallInTheOpen() {
    Site site;
    Zone& zone = site.zones.emplace_back();
    zone.fixtures.push_back({.shape = BevelledBox({6, 2, 0.2f}, 0)});
    return site;
}

/// The light of the corner of the wall's face nearest to a point.
float FaceLight(const Fixture& wall, Vec3 point) {
    float nearest = kInfinity, light = 0;
    for (size_t i = 0; i < wall.shape.corners.size(); ++i) {
        const Corner& corner = wall.shape.corners[i];
        const float distance = glm::distance(corner.position, point);
        if (corner.normal.z < 0.9f || distance >= nearest) continue;
        nearest = distance;
        light = wall.light[i].g;
    }
    return light;
}

TEST(LightBaker, LeavesALongFaceInEvenLightWholeAndFindsAShadowBetweenTheEndsAndTheMiddle) {
    Site open = WallInTheOpen();
    BakeLight(open, {});
    EXPECT_LE(open.zones[0].fixtures[0].shape.Triangles(), 24u) << "nothing varies along it";

    // A crate against the wall a quarter of the way along; the middle of the wall's top edge is far from it.
    Site shaded = WallInTheOpen();
    shaded.zones[0].fixtures.push_back({.shape = BevelledBox(Vec3(0.5f), 0).Move({-1.5f, 0, 0.35f})});
    BakeLight(shaded, {});
    const Fixture& wall = shaded.zones[0].fixtures[0];
    EXPECT_GT(wall.shape.Triangles(), 24u);
    EXPECT_LT(FaceLight(wall, {-1.5f, 0.5f, 0.1f}), FaceLight(wall, {1.5f, 0.5f, 0.1f}) - 0.05f);
}

}
}
