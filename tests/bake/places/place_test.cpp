/*
 * Builds a small house from a plan, furnishes it, and checks the faults it reports, where things
 * stand, what its colliders block and how light falls in it. Shell makes the rooms, Furnished also
 * puts the things in them, and the light tests call BakeLight after that, since furniture casts
 * shade. Zones follow the order of the rooms in the plan, so Store is zone 0 and Den, where the
 * tests add their lines, is zone 1.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/source_tree.h"
#include "bake/places/arranger.h"
#include "bake/places/furnishing.h"
#include "bake/places/house.h"
#include "bake/places/light_baker.h"
#include "engine/core/files.h"

namespace bake {
namespace {

using testing::HasSubstr;

/// What a test adds to this belongs to the room "Den", and starts on line 9.
constexpr std::string_view kPlan = R"(props:
  table: {parts: [{box: 1 .7 .6, top: 1}]}
  cup: {kind: knockable, material: wood, parts: [{box: .1 .1 .1}]}
rooms:
  Store: {at: [4, 0], size: [2, 4]}
  Den:
    at: [0, 0]
    size: [4, 4]
)";

class PlaceTest : public testing::Test {
protected:
    // Only the first line of the added text is indented here. Later lines bring their own indent:
    // four spaces for another key of the Den, two for another room.
    Site Shell(std::string_view den) {
        plan = Node::Parse(fmt::format("{}    {}", kPlan, den), "plan");
        return BuildHouse(sources, HousePlan::Read(sources, plan));
    }

    Site Furnished(std::string_view den) {
        Site site = Shell(den);
        Furnish(sources, plan, site);
        return site;
    }

    /// The baked light of the floor's corner nearest to a point.
    static float FloorLight(const Zone& zone, Vec2 point) {
        const auto& corners = zone.fixtures[0].shape.corners;
        const auto distance = [&](const Corner& corner) { return glm::distance(Flat(corner.position), point); };
        // Lights and corners run in parallel, so the index of the nearest corner finds its light.
        // The zone must have been through BakeLight.
        return zone.fixtures[0].light[std::ranges::min_element(corners, {}, distance) - corners.begin()].g;
    }

    static bool IsBlocked(const Site& site, Vec3 point) {
        for (const Zone& zone : site.zones) {
            for (const Node& object : zone.objects) {
                // An object without a collider gets a box of no size, which can hold no point but
                // the origin. Only the box's own center is read, not the object's position, so the
                // probes count on centers given in the coordinates of the site.
                const Node& box = object.Optional("BoxCollider");
                const Vec3 center = box.Get("center", Vec3(0)), half = box.Get("size", Vec3(0)) / 2.0f;
                if (Bounds{center - half, center + half}.Contains(point)) return true;
            }
        }
        return false;
    }

    SourceTree sources{ShareFolder() / "assets"};
    Node plan;
};

TEST_F(PlaceTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"things: [{prop: table, at: [2, 2]},\n      {prop: table, at: [2.7, 2], turn: 30}]",
         "plan:10: 'table' overlaps 'table' of line 9"},
        {"things: [{prop: table, at: [0.3, 2]}]", "plan:9: 'table' sticks out"},
        {"things: [{prop: table, at: [2, 2], up: 0.3}]", "plan:9: 'table' floats"},
        {"things: [{prop: table, at: [2, 2]}, {prop: mug, on: table, at: [0.7, 0]}]", "plan:9: this is over the edge"},
        {"things: [{prop: table, at: [2, 2]}, {scatter: [mug], count: 200, on: table}]", "plan:9: there is no room"},
        {"things: [{prop: mug, on: table}]", "plan:9: nothing before this"},
        {"things: [{prop: nonesuch, at: [2, 2]}]", "plan:9: "},
        {"openings: [{door: west, at: 2}]", "plan:9: there is no room behind"},
        {"openings: [{window: north, at: 3.8}]", "plan:9: this does not fit"},
        {"stairs: {at: [1, 0.1], towards: north}", "plan:9: "},
    };
    for (const auto& [den, fault] : cases) {
        EXPECT_THAT([&] { Furnished(den); }, testing::ThrowsMessage<ContentError>(HasSubstr(fault))) << den;
    }
}

TEST_F(PlaceTest, ClutterRestsOnItsTopAndApart) {
    Site site = Shell("things: [{prop: table, wall: east, at: 2}, {scatter: [cup], count: 14, on: table}]");
    Catalogue catalogue(sources, plan["props"]);
    // The plan's own props are passed in, as the table and the cup are defined there.
    Arranger arranger(site.zones[1], catalogue, 0);
    for (const Node& thing : site.zones[1].things) arranger.Arrange(thing);

    // The first placement is the table itself.
    const auto cups = std::span(arranger.placements).subspan(1);
    ASSERT_EQ(cups.size(), 14);
    // Against the east wall the table is turned, with its length of 1 along the wall: from 1.5 to
    // 2.5 around the 2 that was asked for. Its depth of 0.6 ends at 3.875, short of the wall's
    // line at 4.
    const Rect tableTop{{3.275f, 1.5f}, {0.6f, 1}};
    for (const Placed& cup : cups) {
        EXPECT_NEAR(cup.stand.position.y, 0.7f, 1e-4f);
        EXPECT_TRUE(tableTop.Contains(Flat(cup.stand.position)));
        // Takes just the cups before this one, so a pair is compared once and no cup with itself.
        for (const Placed& other : cups.first(&cup - cups.data())) {
            EXPECT_GT(glm::distance(cup.stand.position, other.stand.position), 0.1f);
        }
    }
}

TEST_F(PlaceTest, DoorsAndStairsLetThroughAndWindowsDoNot) {
    const Site site = Furnished(R"(openings: [{door: east, at: 2}, {window: south, at: 2}]
  Hall: {at: [0, 4], size: [6, 2], stairs: {at: [0.8, 1.35], towards: east}}
  Landing: {at: [0, 4], size: [6, 2], storey: 1})");
    // The wall between Den and Store runs along x = 4, and the probes lie on both sides of that
    // line. The doorway at 2 must be clear through both, while the floor just below it holds.
    for (const float x : {3.95f, 4.05f}) {
        EXPECT_FALSE(IsBlocked(site, {x, 0.1f, 2}));
        EXPECT_TRUE(IsBlocked(site, {x, 0.1f, 1}));
        EXPECT_TRUE(IsBlocked(site, {x, -0.01f, 2}));
    }
    EXPECT_TRUE(IsBlocked(site, {2, 1.5f, -0.05f}));
    // The stairs run along z = 4 + 1.35 = 5.35, so the floor above must be open there, yet closed
    // at 4.4 beside them.
    EXPECT_FALSE(IsBlocked(site, {3, 2.75f, 5.35f}));
    EXPECT_TRUE(IsBlocked(site, {3, 2.75f, 4.4f}));
    // At the eastern end, probes a centimetre below and above 2.9 pin down the height of the
    // surface that the cat steps onto.
    for (const float x : {5.1f, 5.4f}) {
        EXPECT_TRUE(IsBlocked(site, {x, 2.89f, 5.35f}));
        EXPECT_FALSE(IsBlocked(site, {x, 2.91f, 5.35f}));
    }
}

TEST_F(PlaceTest, LightPoolsAtWindowsFadesByFurnitureAndStopsAtWalls) {
    Site lit = Furnished("openings: [{window: west, at: 1.2}]\n    things: [{prop: table, at: [2, 3]}]");
    Site dark = Furnished("things: []");
    BakeLight(lit, {});
    BakeLight(dark, {});
    EXPECT_GT(FloorLight(lit.zones[1], {1.2f, 1.2f}), FloorLight(dark.zones[1], {1.2f, 1.2f}) + 0.1f);
    // The table's end is at 2.5, so this point is just beside it, and darker than the bare floor
    // even with a window in the room.
    EXPECT_LT(FloorLight(lit.zones[1], {2.55f, 3}), FloorLight(dark.zones[1], {2.55f, 3}) - 0.1f);
    EXPECT_LT(FloorLight(dark.zones[1], {0, 0}), FloorLight(dark.zones[1], {2, 2}) - 0.2f);
    // Store must come out exactly the same, as no light from the Den's window may pass the wall.
    EXPECT_EQ(lit.zones[0].fixtures[0].light, dark.zones[0].fixtures[0].light);

    const Shape& table = lit.zones[1].fixtures.back().shape;
    // The top is 1 by 0.6 and the sides are 0.7 high around it, 2.84 in all. The underside would
    // add 0.6, far more than the tolerance.
    EXPECT_NEAR(table.Area(), 0.6f + 2 * 0.7f * 1.6f, 0.12f) << "all but its underside should be left";
}

TEST_F(PlaceTest, TubsRoundedToTheirWidthAreLit) {
    // The corners take up at least half of the shorter side, 0.31 of 0.62 or 0.3 of 0.5, which
    // leaves no straight stretch there.
    for (const char* tub :
         {"{tub: .62 .32 .62, corner: .31}", "{tub: .62 .32 .9, corner: .31}", "{tub: .9 .3 .5, corner: .3}"}) {
        plan =
            Node::Parse(fmt::format("rooms: {{Den: {{at: [0, 0], size: [4, 4], things: [{{prop: t, at: [2, 2]}}]}}}}\n"
                                    "props: {{t: {{parts: [{}]}}}}",
                                    tub),
                        "plan");
        Site site = BuildHouse(sources, HousePlan::Read(sources, plan));
        Furnish(sources, plan, site);
        BakeLight(site, {});
        const Fixture& fixture = site.zones[0].fixtures.back();
        EXPECT_TRUE(std::ranges::all_of(fixture.light, [](Vec3 light) { return IsFinite(light); })) << tub;
    }
}

TEST_F(PlaceTest, AThingWhoseTemplateHoldsItsPropIsMadeByThatAlone) {
    const Site site = Furnished(R"(things:
      - {prop: grandfather_clock, wall: north, at: 1, name: Clock, template: templates/clocktower/long_clock}
      - {prop: ball, at: [2, 2], name: Ball, template: templates/quests/ball})");
    const auto templateOf = [&](std::string_view name) {
        const auto& objects = site.zones[1].objects;
        const auto found =
            std::ranges::find_if(objects, [&](const Node& object) { return object["name"].Text() == name; });
        // A missing object gives "none", so the test fails on a comparison instead of reading past
        // the end.
        return found == objects.end() ? std::string("none") : found->Optional("template").ToYaml();
    };
    // Compared whole, to show that no template of the prop was added; the ball's must hold both.
    EXPECT_EQ(templateOf("Clock"), "templates/clocktower/long_clock\n");
    EXPECT_THAT(templateOf("Ball"), HasSubstr("templates/props/ball"));
    EXPECT_THAT(templateOf("Ball"), HasSubstr("templates/quests/ball"));
}

}
}
