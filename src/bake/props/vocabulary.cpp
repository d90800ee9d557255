/*
 * Translates the shape words of recipes into calls of the mesh builders. `FindShapeWord` looks a
 * word up in a constant table, and the entry's `build` function reads the word's value and its
 * optional keys through the scope. Defaults mostly follow the size of the shape, so that small
 * things get finer rounding and fewer sides. `TubWalls` reads a tub's keys a second time to
 * describe it as boxes, and has to agree with `MakeTub` on the defaults.
 */
#include "bake/props/vocabulary.h"

#include "bake/props/builders.h"

namespace bake::inline props {
namespace {

using enum Solid::Kind;

constexpr float kUsualRound = 0.012f;
constexpr float kUsualWall = 0.02f;

float Smallest(Vec3 size) {
    return std::min({size.x, size.y, size.z});
}

// Reports the recipe's node if any of the three sizes is zero or negative, before the size reaches
// a builder or a division.
Vec3 SizeOf(const Node& value, const Scope& scope) {
    const Vec3 size = scope.Vector(value);
    if (Smallest(size) <= 0) value.Fail("a size must be above zero");
    return size;
}

/// Enough sides for something of this radius to look round from a cat's distance.
int Sides(const Node& part, const Scope& scope, float radius) {
    // The limits are upper bounds that are not included: a radius of 0.05 gets 12 sides, and 0.07
    // already gets 16.
    const int usual = radius < 0.012f ? 6 : radius < 0.03f ? 8 : radius < 0.07f ? 12 : radius < 0.22f ? 16 : 24;
    return scope.Count(part, "sides", usual, 3);
}

LatheOptions Spinning(const Node& part, const Scope& scope, float radius) {
    LatheOptions options{.sides = Sides(part, scope, radius)};
    if (part.Has("spread")) options.spread = scope.Pair(part["spread"]);
    if (part.Has("flutes")) {
        const Vec2 flutes = scope.Pair(part["flutes"]);
        options.flutes = static_cast<int>(flutes.x);
        options.fluteDepth = flutes.y;
        // Each flute needs corners of its own to show, so the default becomes three sides per
        // flute, whatever the radius: 8 flutes give 24 sides. A recipe's own `sides` still comes
        // first.
        options.sides = scope.Count(part, "sides", options.flutes * 3, 3);
    }
    return options;
}

std::vector<Vec2> Outline(const Node& value, const Node& part, const Scope& scope, bool closed) {
    // The spline works on four numbers per point; the conversion to `Vec2` below keeps x and y.
    const std::vector<Vec4> points = Spline(scope.Points(value, 2, 2), scope.Count(part, "smooth", 1), closed);
    return {points.begin(), points.end()};
}

std::vector<Vec2> Oval(Vec2 radii, int sides) {
    std::vector<Vec2> points;
    for (int side = 0; side < sides; ++side) {
        // Starts at the top and goes towards positive x. Four sides with radii (1, 2) give (0, 2),
        // (1, 0), (0, -2) and (-1, 0).
        const float angle = 2 * kPi * side / sides;
        points.push_back(radii * Vec2(std::sin(angle), std::cos(angle)));
    }
    return points;
}

/// How to spin a rounded rectangle of this size, and the radius of its corners.
std::pair<LatheOptions, float> Rectangle(Vec3 size, const Node& part, const Scope& scope) {
    // The corner is held to half the shorter side, so the spread below cannot turn negative. A
    // size of 0.4 by 0.2 with corner 0.04 spreads by (0.16, 0.06), and corner plus spread is half
    // the size again.
    const float corner = std::min({scope.Number(part, "corner", 0.04f), size.x / 2, size.z / 2});
    return {{.sides = Sides(part, scope, corner), .spread = Vec2(size.x, size.z) / 2.0f - corner}, corner};
}

Shape MakeBox(const Node& value, const Node& part, const Scope& scope) {
    const Vec3 size = SizeOf(value, scope);
    // A quarter of the thinnest side, up to `kUsualRound`: a board 0.02 thick is rounded by 0.005.
    // The default round therefore gets one step, and more steps come only with a larger `round`
    // from the recipe.
    const float round = scope.Number(part, "round", std::min(kUsualRound, Smallest(size) / 4));
    return BevelledBox(size, round, scope.Count(part, "steps", round > 0.075f ? 3 : round > 0.024f ? 2 : 1));
}

Shape MakeSlab(const Node& value, const Node& part, const Scope& scope) {
    const Vec3 size = SizeOf(value, scope);
    const auto [options, corner] = Rectangle(size, part, scope);
    // A slab is a cylinder with the radius of its corners, spread out to the full rectangle. The
    // name needs `props::` because the enumerator `Cylinder` hides the function here.
    return props::Cylinder(corner, corner, size.y, scope.Number(part, "round", std::min(kUsualRound, size.y / 3)),
                           options);
}

Shape MakeTub(const Node& value, const Node& part, const Scope& scope) {
    const Vec3 size = SizeOf(value, scope);
    const auto [options, outer] = Rectangle(size, part, scope);
    const float wall = scope.Number(part, "wall", kUsualWall), floor = scope.Number(part, "floor", wall);
    // Radii count from the centres of the rounded corners. With outer 0.04 and wall 0.02, inner is
    // 0.02 and lip 0.007. The lower bound keeps the inner radius above zero when the wall is
    // thicker than the corner.
    const float inner = std::max(outer - wall, 0.001f), lip = wall * 0.35f;
    // The limits stop the foot and the bowl from reaching past the axis, and leave a tenth of the
    // inner radius as flat floor.
    const float belly = std::min(scope.Number(part, "belly", lip), outer), bowl = std::min(belly, inner * 0.9f);
    // The outline runs in one direction: out along the underside, up the outside, over the lip,
    // down the inside and back to the axis on the floor. The shares of the height hold both lower
    // curves down in a shallow tub.
    std::vector<Vec2> profile = {{0, 0},
                                 {outer - belly, 0},
                                 {outer, std::min(belly * 1.4f, size.y * 0.7f)},
                                 {outer, size.y - lip},
                                 {outer - lip, size.y},
                                 {inner + lip, size.y},
                                 {inner, size.y - lip},
                                 {inner, floor + std::min(bowl, (size.y - floor) * 0.6f)},
                                 {inner - bowl, floor},
                                 {0, floor}};
    return Lathe(profile, options);
}

Shape MakeCushion(const Node& value, const Node& part, const Scope& scope) {
    const Vec3 size = SizeOf(value, scope);
    return Cushion(size, scope.Number(part, "round", Smallest(size) * 0.42f),
                   scope.Number(part, "puff", Smallest(size) * 0.1f));
}

Shape MakePillow(const Node& value, const Node&, const Scope& scope) {
    return Pillow(SizeOf(value, scope));
}

Shape MakeCylinder(const Node& value, const Node& part, const Scope& scope) {
    const std::vector<float> numbers = scope.Numbers(value, 2, 3);
    // The height is last and the top radius just before it. With two numbers that index is 0, so
    // [0.1, 0.3] has radius 0.1 at both ends.
    const float bottom = numbers[0], top = numbers[numbers.size() - 2], height = numbers.back();
    const float radius = std::max(bottom, top);
    // Below a radius of 0.03 the edge stays sharp. A radius of 0.06 gives a round of 0.01, if the
    // height is at least 0.03.
    const float usualRound = radius < 0.03f ? 0 : std::min({kUsualRound, height / 3, radius / 6});
    return props::Cylinder(bottom, top, height, scope.Number(part, "round", usualRound), Spinning(part, scope, radius));
}

Shape MakeLathe(const Node& value, const Node& part, const Scope& scope) {
    const std::vector<Vec2> profile = Outline(value, part, scope, false);
    // The widest point of the smoothed outline decides the sides, as that is where flat facets
    // show most. The outline must have a point.
    return Lathe(profile, Spinning(part, scope, std::ranges::max(profile, {}, &Vec2::x).x));
}

Shape MakeBall(const Node& value, const Node& part, const Scope& scope) {
    // These are radii, so a ball is twice as large as a box with the same numbers.
    const Vec3 radii = SizeOf(value, scope);
    return Ellipsoid(radii, Sides(part, scope, std::max(radii.x, radii.z)));
}

Shape MakeTorus(const Node& value, const Node& part, const Scope& scope) {
    const Vec2 radii = scope.Pair(value);
    const int tube = scope.Count(part, "tube", radii.y < 0.01f ? 4 : radii.y < 0.04f ? 6 : 8, 3);
    // The ring's sides follow its outer edge, which is the ring's radius plus the tube's.
    return Torus(radii.x, radii.y, Sides(part, scope, radii.x + radii.y), tube);
}

Shape MakeSweep(const Node& value, const Node& part, const Scope& scope) {
    std::vector<Vec4> path = scope.Points(value, 3, 4);
    const Vec2 radii = part.Has("radius") ? scope.Pair(part["radius"]) : Vec2(0.01f);
    for (size_t i = 0; i < path.size(); ++i) {
        // A point without a width of its own takes one from `radius`, by its place in the list:
        // the third of five points between 0.02 and 0.01 gets 0.015. This has to come before
        // `widest` and the spline, which read the widths.
        if (path[i].w == 0) path[i].w = glm::mix(radii.x, radii.y, static_cast<float>(i) / (path.size() - 1));
    }
    const bool closed = scope.Number(part, "closed", 0) != 0;
    const float widest = std::ranges::max(path, {}, &Vec4::w).w;
    return Sweep(Spline(path, scope.Count(part, "smooth", 1), closed),
                 scope.Count(part, "sides",
                             widest < 0.006f  ? 4
                             : widest < 0.02f ? 6
                                              : 8,
                             3),
                 closed);
}

Shape MakeExtrusion(const Node& value, const Node& part, const Scope& scope) {
    const float depth = scope.Number(part, "depth", 0);
    // A depth of 0 also makes the default round 0, which gives a flat sheet.
    return Extrusion(Outline(value, part, scope, true), depth,
                     scope.Number(part, "round", std::min(depth / 4, 0.008f)));
}

Shape MakePanel(const Node& value, const Node&, const Scope& scope) {
    const Vec2 half = scope.Pair(value) / 2.0f;
    return Extrusion({{-half, {half.x, -half.y}, half, {-half.x, half.y}}}, 0);
}

Shape MakeDisc(const Node& value, const Node& part, const Scope& scope) {
    constexpr float kFlatIsCheap = 0.025f; // So a disc gets the sides of something a little larger.
    const Vec2 radii = scope.Pair(value);
    // A radius of 0.05 is looked up as 0.075 and gets 16 sides instead of 12.
    return Extrusion(Oval(radii, Sides(part, scope, radii.x + kFlatIsCheap)), 0);
}

Shape MakeLeaf(const Node& value, const Node& part, const Scope& scope) {
    const Vec2 size = scope.Pair(value);
    return Leaf(size.x, size.y, scope.Number(part, "curl", 50), scope.Count(part, "steps", size.x < 0.13f ? 3 : 5, 2));
}

Shape MakeFoliage(const Node& value, const Node& part, const Scope& scope) {
    // The random number is scaled up before the cast, which would otherwise drop its fraction and
    // leave few different seeds.
    return Foliage(SizeOf(value, scope), scope.Count(part, "sides", 14, 3),
                   static_cast<uint32_t>(scope.Random(0) * 1e6f));
}

Shape MakeDrape(const Node& value, const Node& part, const Scope& scope) {
    return Drape(scope.Pair(value), scope.Count(part, "folds", 5), scope.Number(part, "depth", 0.06f),
                 scope.Number(part, "gather", 0));
}

// The second column has to name each key that the build function reads, including those read
// inside `Sides`, `Spinning`, `Rectangle` and `Outline`. An empty third column means that the
// shape does not collide by default.
constexpr ShapeWord kShapeWords[] = {
    {"box", "round steps", Box, MakeBox},
    {"slab", "corner round sides", Box, MakeSlab},
    {"tub", "corner wall floor belly sides", Box, MakeTub},
    {"cushion", "round puff", Box, MakeCushion},
    {"pillow", "", Hull, MakePillow},
    {"cylinder", "round sides flutes spread", Solid::Kind::Cylinder, MakeCylinder},
    {"lathe", "smooth sides flutes spread", Hull, MakeLathe},
    {"ball", "sides", Sphere, MakeBall},
    {"torus", "sides tube", {}, MakeTorus},
    {"sweep", "radius smooth sides closed", {}, MakeSweep},
    {"extrude", "depth round smooth", Hull, MakeExtrusion},
    {"panel", "", {}, MakePanel},
    {"disc", "sides", {}, MakeDisc},
    {"leaf", "curl steps", {}, MakeLeaf},
    {"foliage", "sides", {}, MakeFoliage},
    {"drape", "folds depth gather", {}, MakeDrape},
};

}

// The name must match exactly. The result points into the constant table, so it stays valid and is
// not to be freed; an unknown word gives null.
const ShapeWord* FindShapeWord(std::string_view name) {
    const auto word = std::ranges::find(kShapeWords, name, &ShapeWord::name);
    return word == std::end(kShapeWords) ? nullptr : word;
}

std::vector<Bounds> TubWalls(const Node& part, const Scope& scope) {
    const Vec3 size = SizeOf(part["tub"], scope);
    const float wall = scope.Number(part, "wall", kUsualWall);
    const Bounds whole{{-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, size.z / 2}};
    // Five copies of the whole box, each with one side pulled in; the first is the floor. For a
    // width of 0.4 and a wall of 0.02, the second spans x from -0.2 to -0.18. The boxes overlap at
    // the corners and ignore the rounding.
    std::vector<Bounds> walls(5, whole);
    walls[0].max.y = scope.Number(part, "floor", wall);
    walls[1].max.x = whole.min.x + wall;
    walls[2].min.x = whole.max.x - wall;
    walls[3].max.z = whole.min.z + wall;
    walls[4].min.z = whole.max.z - wall;
    return walls;
}

}
