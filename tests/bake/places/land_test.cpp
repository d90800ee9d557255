/*
 * Reads small plans of land, builds them into a site, and checks the ground's heights, water,
 * paths, colliders, texture and tiles, and the things scattered over it. Read joins a test's lines
 * to the common plan and keeps the land in the fixture; Build goes on from there to fill the site.
 * Tests of scatter, light and tiles then run the later steps themselves on that site, in the order
 * that a bake needs.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/source_tree.h"
#include "bake/places/arranger.h"
#include "bake/places/house_plan.h"
#include "bake/places/land.h"
#include "bake/places/light_baker.h"
#include "engine/core/files.h"

namespace bake {
namespace {

using testing::HasSubstr;

/// Level ground 20 by 16 with a hill, a pond, a flat, and a path from south to north; tests add its edges.
constexpr std::string_view kLand = R"(land:
  size: [20, 16]
  roll: 0
  heights:
    - {hill: [15, 12], radius: 3, height: 2}
    - {hollow: [5, 5], radius: 3, depth: 1}
    - {flat: [12, 2, 18, 6], height: .5, blend: 1}
  water: {level: -.3}
  paths: [{through: [[10, 0], [10, 16]], width: 1.6}]
)";

class LandTest : public testing::Test {
protected:
    // The added lines continue the "land" map, so their keys need an indent of two spaces. A
    // second call assigns over the same Land, so a reference from an earlier call then shows the
    // new one.
    const Land& Read(std::string_view more) {
        plan = Node::Parse(fmt::format("{}{}", kLand, more), "plan");
        land = Land::Read(sources, plan);
        return *land;
    }

    // The zone returned lives in the site's vector, so the reference must not be used once zones
    // are added or split.
    Zone& Build(std::string_view more) {
        Read(more);
        BuildLand(*land, site);
        return site.zones.back();
    }

    /// The height of the ground's colliders under a point, from the triangles that they are made of.
    static float ColliderHeight(const Zone& zone, Vec2 point) {
        for (const Node* ground : Named(zone, "Ground")) {
            const auto points = (*ground)["MeshCollider"]["points"].As<std::vector<Vec3>>();
            const auto triangles = (*ground)["MeshCollider"]["triangles"].As<std::vector<int>>();
            for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
                const Vec3 a = points[triangles[i]], b = points[triangles[i + 1]], c = points[triangles[i + 2]];
                const Vec2 ab = Flat(b - a), ac = Flat(c - a), ap = point - Flat(a);
                // Twice the signed area of the triangle seen from above; dividing by it makes u
                // and v the weights of b and c whichever way the triangle winds. With a at (0, 0),
                // b at (1, 0), c at (0, 1) and the point at (0.25, 0.5), det is 1, u is 0.25 and v
                // is 0.5; their sum of 0.75 puts the point inside.
                const float det = ab.x * ac.y - ab.y * ac.x;
                const float u = (ap.x * ac.y - ap.y * ac.x) / det, v = (ab.x * ap.y - ab.y * ap.x) / det;
                // The small tolerance keeps a point on a shared edge from falling between two
                // triangles.
                if (u >= -1e-4f && v >= -1e-4f && u + v <= 1 + 1e-4f) return a.y + u * (b.y - a.y) + v * (c.y - a.y);
            }
        }
        // No ground lies under the point; a thing compared with this height fails its test.
        return kInfinity;
    }

    // The pointers lead into the zone's objects and hold only while that list is unchanged.
    static std::vector<const Node*> Named(const Zone& zone, std::string_view name) {
        std::vector<const Node*> found;
        for (const Node& object : zone.objects) {
            if (object.Get<std::string>("name", "") == name) found.push_back(&object);
        }
        return found;
    }

    SourceTree sources{ShareFolder() / "assets"};
    Node plan;
    std::optional<Land> land;
    Site site;
};

TEST_F(LandTest, HeightsFollowTheirShapesAndTheEdges) {
    const Land& shaped = Read("");
    // Each probe is the middle of its shape, where the full height holds: the flat spans 12 to 18
    // by 2 to 6, so its middle is (15, 4).
    EXPECT_NEAR(shaped.HeightAt({15, 12}), 2, 1e-3f);
    EXPECT_NEAR(shaped.HeightAt({5, 5}), -1, 1e-3f);
    EXPECT_NEAR(shaped.HeightAt({15, 4}), 0.5f, 1e-3f);
    EXPECT_NEAR(shaped.HeightAt({10, 8}), 0, 1e-3f) << "away from every shape the ground is level";
    EXPECT_TRUE(shaped.IsUnderWater({5, 5}));
    EXPECT_FALSE(shaped.IsUnderWater({15, 12}));
    // The path runs along x = 10 and is 1.6 wide, so it reaches 0.8 to each side: 10.5 is on it
    // and 12 is off.
    EXPECT_GT(shaped.PathAt({10.5f, 8}), 0.9f);
    EXPECT_EQ(shaped.PathAt({12, 8}), 0);

    const Land& edged = Read("  edge: {north: cliffs, south: water}\n");
    EXPECT_GT(edged.HeightAt({10, 16}), 3) << "cliffs rise along the north";
    EXPECT_LT(edged.HeightAt({10, 0}), -1.5f) << "the south falls into the sea";
    EXPECT_NEAR(edged.HeightAt({10, 8}), 0, 1e-3f) << "and the middle stays as it was";
}

TEST_F(LandTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"  edge: {north: lava}\n", "plan:10: expected woods"},
        {"  heights: [{mountain: [1, 1]}]\n", "plan:"},
        {"  cell: 5\n", "plan:10: a cell is"},
    };
    for (const auto& [more, fault] : cases) {
        EXPECT_THAT([&] { Read(more); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault))) << more;
    }
    // An edge of water takes its height from the land's water level, which this plan leaves out.
    const Node dry = Node::Parse("land: {size: [8, 8], edge: {east: water}}", "plan");
    EXPECT_THAT([&] { Land::Read(sources, dry); },
                testing::ThrowsMessage<ContentError>(HasSubstr("needs the land's water level")));
}

TEST_F(LandTest, ARoomOnLandMayOpenOntoItAndOneWithoutMayNot) {
    // "rooms" starts at the margin, which ends the "land" map and makes the two siblings.
    constexpr std::string_view kYard = R"(
rooms:
  Yard: {at: [4, 4], size: [6, 5], sky: true, openings: [{arch: south, at: 3}]}
)";
    const Node onLand = Node::Parse(fmt::format("{}{}", kLand, kYard), "plan");
    EXPECT_EQ(HousePlan::Read(sources, onLand).openings.size(), 1);
    const Node alone = Node::Parse(kYard, "plan");
    EXPECT_THAT([&] { HousePlan::Read(sources, alone); },
                testing::ThrowsMessage<ContentError>(HasSubstr("a way out must be a shutDoor")));
}

TEST_F(LandTest, TheCatIsHeldOnTheGroundAndWithinTheEdges) {
    const Zone& zone = Build("  edge: {east: water}\n");
    const auto ground = Named(zone, "Ground");
    ASSERT_FALSE(ground.empty());
    size_t triangles = 0;
    for (const Node* piece : ground) {
        EXPECT_EQ((*piece)["tag"].Text(), "podlaha");
        triangles += (*piece)["MeshCollider"]["triangles"].Size() / 3;
    }
    EXPECT_EQ(triangles, 20 * 16 * 2) << "one metre squares, each of two triangles, with none missed between tiles";

    const auto edges = Named(zone, "Edge");
    // Four barriers stand although the plan gives only the east edge a kind.
    ASSERT_EQ(edges.size(), 4);
    for (const Node* edge : edges) EXPECT_GE((*edge)["BoxCollider"]["size"].As<Vec3>().y, 8);

    // The pond has a sheet of its own; the sea runs to the horizon, but its collider stays on the land.
    const auto lakes = Named(zone, "Lake"), seas = Named(zone, "Sea");
    ASSERT_EQ(lakes.size(), 1);
    ASSERT_EQ(seas.size(), 1);
    const Node& pond = *lakes[0];
    EXPECT_EQ(pond["tag"].Text(), "Water");
    EXPECT_NEAR(pond["position"].As<Vec3>().y, -0.3f, 1e-3f);
    // The hollow has a radius of 3, so its water is at most about 6 across; a sheet of 7 or more
    // would spread past the pond.
    EXPECT_LT(pond["Water"]["size"].As<Vec2>().x, 7);
    const Node& sea = *seas[0];
    EXPECT_GT(sea["Water"]["size"].As<Vec2>().x, 100);
    EXPECT_LE(sea["BoxCollider"]["size"].As<Vec3>().x, 20);
}

TEST_F(LandTest, ScatterStandsOnDryGroundOffThePaths) {
    Zone& zone = Build(R"(  things:
    - {scatter: [nature/rock, nature/bush], count: 30}
    - {scatter: [nature/pine_cone], count: 20}
    - {prop: nature/fir, at: [15, 12]}
)");
    Catalogue catalogue(sources, Node());
    Arranger arranger(zone, catalogue, 3);
    for (const Node& thing : zone.things) arranger.Arrange(thing);
    // 30 and 20 scattered things and the one fir.
    ASSERT_EQ(arranger.placements.size(), 51);
    for (const Placed& placed : arranger.placements) {
        const Vec2 at = Flat(placed.stand.position);
        EXPECT_FALSE(land->IsUnderWater(at));
        EXPECT_EQ(land->PathAt(at), 0);
        EXPECT_NEAR(placed.stand.position.y, land->HeightAt(at), 0.3f) << "it stands on the ground, not at zero";
        if (placed.article->prop.IsLoose()) {
            // Loose things rest on the colliders, or they wake as the level starts and roll away.
            EXPECT_GE(placed.stand.position.y, ColliderHeight(zone, at) - 1e-3f) << placed.article->prop.name;
            EXPECT_LT(placed.stand.position.y, ColliderHeight(zone, at) + 0.015f) << placed.article->prop.name;
        } else {
            // Things that are not loose may sink into a slope, but may not hover over it.
            EXPECT_LE(placed.stand.position.y, land->HeightAt(at) + 1e-4f) << "nor above it on a slope";
        }
    }
    // Placements keep the order of the plan, so the last is the fir on top of the hill, whose
    // height is 2.
    EXPECT_NEAR(arranger.placements.back().stand.position.y, 2, 0.1f);
}

TEST_F(LandTest, TheGroundsTextureKeepsItsSizeUpACliffAndStaysPutOnTheLevel) {
    const Zone& zone = Build("  edge: {north: cliffs, west: cliffs}\n");
    const Shape& ground = zone.fixtures[0].shape;
    const float tile = land->surface.tile;
    // Corners are stored row by row, with as many to a row as the land has columns.
    const auto cornerAt = [&](int column, int row) { return ground.corners[row * land->columns + column]; };
    float steepest = 0;
    for (int row = 0; row + 1 < land->rows; ++row) {
        for (int column = 0; column + 1 < land->columns; ++column) {
            // Along a row the texture's u goes as far as the ground does, and along a column its v.
            for (const int axis : {0, 1}) {
                // Axis 0 steps to the next column and axis 1 to the next row.
                const Corner here = cornerAt(column, row), next = cornerAt(column + 1 - axis, row + axis);
                const float length = glm::distance(here.position, next.position);
                steepest = std::max(steepest, std::abs(next.position.y - here.position.y) / land->cell);
                // Times the tile's size, the step in the texture is in metres and must match the
                // distance along the slope, not the one seen from above. Over a cell of 1 m that
                // rises 2 m, that is about 2.24 m.
                EXPECT_NEAR((next.uv - here.uv)[axis] * tile, length, 0.01f * length) << column << ", " << row;
            }
        }
    }
    EXPECT_GT(steepest, 1) << "the cliffs should be steeper than 45 degrees somewhere";
    const Corner middle = cornerAt(land->columns / 2, land->rows / 2);
    // The middle is level and far from both cliffs, so there the texture simply follows the
    // position.
    EXPECT_EQ(middle.uv, Flat(middle.position) / tile);
}

TEST_F(LandTest, TilesKeepEveryTriangleAndItsLight) {
    Build("");
    BakeLight(site, {});
    // A copy, because TileZone replaces the zone that holds it. The light is baked before the
    // split, so that the tiles have light to carry over.
    const Fixture whole = site.zones[0].fixtures[0];
    TileZone(site, "Land", 8);
    // 20 m in tiles of 8 need three, and 16 m need two.
    EXPECT_EQ(site.zones.size(), 3 * 2);
    size_t triangles = 0;
    for (const Zone& tile : site.zones) {
        for (const Fixture& fixture : tile.fixtures) {
            triangles += fixture.shape.Triangles();
            EXPECT_EQ(fixture.light.size(), fixture.shape.corners.size());
            const Bounds extent = fixture.shape.Extent();
            // Triangles stay whole, so a tile may reach half a one metre square past each of its
            // sides.
            EXPECT_LE(extent.Size().x, 8 + 2 * 0.5f);
        }
    }
    EXPECT_EQ(triangles, whole.shape.Triangles());
}

}
}
