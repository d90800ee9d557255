/*
 * Builds props from short YAML recipes and checks the bounds, error messages, colliders, shelf
 * tops, child parts and object templates that come out. The tests get their props through Build,
 * which parses the text and builds it against the asset folder. Some then pass the prop on to
 * PropTemplate, or to Shatter and PiecesTemplate, to see what the game would load.
 */
#include <gmock/gmock.h>

#include "bake/pipeline/source_tree.h"
#include "bake/props/shards.h"
#include "bake/props/templates.h"
#include "engine/core/files.h"

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class RecipeTest : public testing::Test {
protected:
    // Both names come back in results: "recipe" in front of the line number in errors, and "thing"
    // at the end of the path that $pieces becomes.
    Prop Build(std::string_view yaml) { return BuildRecipe(sources, Node::Parse(yaml, "recipe"), "thing"); }

    // The real assets, as the recipes below refer to shared ones such as ball.
    SourceTree sources{ShareFolder() / "assets"};
};

// With w = 2 the first box is 2 by 2*2+1 = 5 by 2/4 = 0.5. Boxes stand on y = 0, centred in x and
// z. A row is centred along x but climbs from 0, with i counting from 0 to n-1, so "if: i<n-1"
// drops the last of three. A strip 3.1416 long bent by 90 degrees follows an arc of radius 2.
TEST_F(RecipeTest, PutsShapesWhereTheWordsSay) {
    const struct {
        const char* part;
        Vec3 min, max;
    } cases[] = {
        {"{box: w w*2+1 max(1;w)/4}", {-1, 0, -0.25f}, {1, 5, 0.25f}},
        {"{box: 1 2 1, turn: 90 0 0, at: 0 -w 0}", {-0.5f, -2.5f, 0}, {0.5f, -1.5f, 2}},
        {"{box: 1, at: w 0 0, mirror: x}", {-2.5f, 0, -0.5f}, {2.5f, 1, 0.5f}},
        {"{box: 1, row: 3 w 1}", {-2.5f, 0, -0.5f}, {2.5f, 3, 0.5f}},
        {"{box: 1 h 1, row: 3 w, let: {h: i+1}, if: i<n-1}", {-2.5f, 0, -0.5f}, {0.5f, 2, 0.5f}},
        {"{box: 1, at: 0 0 w, ring: 2 90}", {-0.5f, 0, -0.5f}, {2.5f, 1, 2.5f}},
        {"{scale: 2, parts: [{box: 1, at: 1 0 0}]}", {1, 0, -1}, {3, 2, 1}},
        {"{use: ball, with: {r: w/4}, at: 0 1 0}", {-0.5f, 1, -0.5f}, {0.5f, 2, 0.5f}},
        {"{box: .01 3.1416 .01, bend: 90}", {0, 0, 0}, {0, 2, 2}},
    };
    for (const auto& [part, min, max] : cases) {
        const Bounds bounds = Build(fmt::format("{{params: {{w: 2}}, parts: [{}]}}", part)).bounds;
        // One limit for both corners together, loose enough for the thickness of the bent strip.
        EXPECT_LT(glm::distance(bounds.min, min) + glm::distance(bounds.max, max), 0.04f) << part;
    }
}

TEST_F(RecipeTest, NamesTheLineOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{box: 1 2}", "one number or three"},
        {"{box: depth}", "unknown parameter 'depth'"},
        {"{box: 1/0}", "no number"},
        {"{box: a, let: {a: a+1}}", "defined by itself"},
        {"{box: 1, colour: red}", "unknown key"},
        {"{box: 1, color: puce}", "not a colour"},
        {"{box: 1, surface: fur}", "'fur'"},
        {"{panel: 1, picture: nothing}", "nothing.svg"},
        {"{use: nothing}", "nothing.yaml"},
        {"{use: ball-square}", "no variant"},
        {"{use: ball, with: {q: 1}}", "no parameter 'q'"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Build(fmt::format("parts:\n  - {{box: 1}}\n  - {}", fault.first)); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("recipe:3"), HasSubstr(fault.second))));
    }
}

TEST_F(RecipeTest, FurnitureHasAColliderForEachPieceAndKnowsItsShelves) {
    const Prop shelves =
        Build("parts: [{box: 1 .1 .5, row: 2 0 .5, top: 1}, {ball: .01}, {box: 1, at: 3 0 0, solid: none}]");
    // Only the two boards count: the tiny ball and the box with "solid: none" add no collider.
    ASSERT_EQ(shelves.parts[0].solids.size(), 2u);
    EXPECT_NEAR(shelves.parts[0].solids[1].center.y, 0.55f, 1e-4f);
    ASSERT_EQ(shelves.tops.size(), 2u);
    EXPECT_NEAR(shelves.tops[0].center.y, 0.1f, 1e-4f);
    // The lower board's top is at 0.1 and the upper board starts at 0.5, which leaves 0.4. Nothing
    // is above the upper one.
    EXPECT_NEAR(shelves.tops[0].headroom, 0.4f, 1e-4f);
    EXPECT_EQ(shelves.tops[1].headroom, kInfinity);
}

TEST_F(RecipeTest, ANamedPartIsAChildAboutItsPivot) {
    const Prop prop =
        Build("parts: [{box: 1}, {name: door, at: 2 0 0, mirror: x, object: {tag: T}, parts: [{box: 1, at: .5 0 0}]}]");
    // The plain box is parts[0], and the door and its mirror image follow as parts of their own.
    ASSERT_EQ(prop.parts.size(), 3u);
    EXPECT_EQ(prop.parts[2].pivot, Vec3(-2, 0, 0));
    // Shapes are kept relative to the pivot, so the mirrored box lies at -0.5 and not at -2.5.
    EXPECT_NEAR(prop.parts[2].batches[0].shape.Extent().Center().x, -0.5f, 1e-4f);
    // The children start from parts[1], so child 1 is parts[2], the mirrored door.
    const Node door = PropTemplate(sources, prop)["children"].At(1);
    EXPECT_EQ(door["at"].Text(), "door2");
    EXPECT_EQ(door["tag"].Text(), "T");
    EXPECT_EQ(door["BoxCollider"].At(0)["center"].As<Vec3>(), Vec3(-0.5f, 0.5f, 0));
}

TEST_F(RecipeTest, ALoosePropIsOneDrawAndOneHullAndKnowsItsPieces) {
    const Prop prop = Build(R"({kind: breakable, material: glass, object: {Body: {drag: 2}, Link: {to: $pieces}},
                                parts: [{box: .2, surface: wood}, {ball: .05, at: 0 .25 0, surface: cloth}]})");
    ASSERT_EQ(prop.parts[0].batches.size(), 1u);
    EXPECT_EQ(prop.parts[0].batches[0].material.name, "wood");
    const Node object = PropTemplate(sources, prop);
    EXPECT_EQ(object["HullCollider"].Size(), 1u);
    EXPECT_EQ(object["Link"]["to"].Text(), "templates/props/pieces/thing");
    // The recipe gives only drag, so its Body is merged with the computed mass and does not
    // replace it.
    EXPECT_TRUE(object["Body"].Has("mass") && object["Body"].Has("drag"));

    const Prop broken = Shatter(prop, 5);
    EXPECT_EQ(PiecesTemplate(broken)["children"].Size(), 5u);
    float area = 0;
    // The first part is not a piece, so the sum starts after it.
    for (const PropPart& piece : std::span(broken.parts).subspan(1)) area += piece.batches[0].shape.Area();
    EXPECT_NEAR(area / prop.parts[0].batches[0].shape.Area(), 2, 0.2f) << "all of the outside, and an inside to it";
}

}
}
