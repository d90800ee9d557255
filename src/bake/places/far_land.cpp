/*
 * Builds a backdrop model: rings of ground round the land, trees beyond its dry sides and, where
 * there are rooms, the outer walls of the house. `Country` gathers ground and trees in one shape
 * while it is constructed. `Lit` then paints sunlight and haze into the corner colours, for that
 * shape and for the walls. `HeightAt` and `Share` give the height and the kind of edge at a point
 * to both ground and trees, so trees follow the same hills as the rings.
 */
#include "bake/places/far_land.h"

#include "bake/places/house.h"
#include "bake/props/builders.h"
#include "engine/core/random.h"

namespace bake::inline places {
namespace {

// A corner's colour is multiplied by the shade light plus a share of the sunlight: in full sun,
// red gets 0.62 + 0.6 = 1.22.
constexpr Vec3 kShadeLight{0.62f, 0.7f, 0.74f};
constexpr Vec3 kSunlight{0.6f, 0.5f, 0.3f};
constexpr Vec3 kHaze{0.72f, 0.84f, 0.84f};
/// Distances of the rings of ground from the land's edge, out to the horizon.
constexpr float kRings[] = {0, 1.5f, 4, 8, 14, 24, 40, 65, 100, 150};
constexpr int kAround = 128;
/// Hills rise this high far away, where they close the view.
constexpr float kHillHeight = 16;
constexpr float kSeaBed = 2.5f;
constexpr float kGrassShade = 0.8f;

float SmoothStep(float from, float to, float value) {
    const float t = Clamp01((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

/// Trees in rows along a side, from `near` to `far` beyond it, `spacing` apart.
struct Stand {
    float near;
    float far;
    float spacing;
};

constexpr Stand kWoods{0.3f, 9, 1.9f};
constexpr Stand kCopses{5, 45, 9};

class Country {
public:
    // The hill phases must be drawn before `Ground`, since `HeightAt` reads them. Ground and trees
    // share one `random`, so one more draw changes what is planted after it.
    Country(Sources& sources, const Node& node, const Land& land) : sources(sources), node(node), land(land) {
        node.AllowOnly({"ground", "leaves", "walls"});
        phases = {random.Float(0, 6), random.Float(0, 6), random.Float(0, 6), random.Float(0, 6)};
        Ground();
        for (size_t side = 0; side < std::size(kSides); ++side) {
            const Edge edge = land.edges[side];
            if (edge == Edge::Water) continue;
            Plant(kSides[side], edge == Edge::Woods ? kWoods : kCopses);
            if (edge == Edge::Woods) Plant(kSides[side], kCopses);
        }
    }

    Shape shape;

    // Works on a copy. A face edge-on to the sun still gets 0.35 of its light. Haze grows with the
    // root of the distance: 42 beyond the edge, (42 - 6) / 144 is 0.25, so the colour goes 0.5 *
    // 0.7 = 0.35 of the way to `kHaze`.
    SurfaceData Lit(Shape lit, Vec3 towardsSun) const {
        for (Corner& corner : lit.corners) {
            const float sun = Clamp01(0.35f + 0.65f * glm::dot(corner.normal, towardsSun));
            const float far = InverseLerp(6, kRings[std::size(kRings) - 1], Beyond(Flat(corner.position)));
            corner.color = Lerp(corner.color * (kShadeLight + kSunlight * sun), kHaze, std::sqrt(far) * 0.7f);
        }
        SurfaceData surface = ToSurface(lit, 0);
        surface.uvs.clear();
        return surface;
    }

private:
    float Beyond(Vec2 point) const { return glm::distance(point, glm::clamp(point, Vec2(0), land.size)); }

    /// How much of the edge nearest a point is of one kind, so that kinds blend round the corners.
    float Share(Vec2 point, Edge edge) const {
        // How far beyond north, east, south and west.
        std::array<float, 4> beyond{point.y - land.size.y, point.x - land.size.x, -point.y, -point.x};
        // On the land or exactly on its edge, the weights below would all be 0 and the division 0
        // / 0. The nearest side, which has the greatest of these distances, counts alone instead.
        if (std::ranges::all_of(beyond, [](float each) { return each <= 0; })) {
            const auto nearest = std::ranges::max_element(beyond) - beyond.begin();
            return land.edges[static_cast<size_t>(nearest)] == edge ? 1 : 0;
        }
        // Each side weighs as much as the point lies beyond it: 3 past woods and 1 past water
        // makes 0.75 woods and 0.25 water.
        float total = 0, of = 0;
        for (size_t side = 0; side < beyond.size(); ++side) {
            const float weight = std::max(0.0f, beyond[side]);
            total += weight;
            if (land.edges[side] == edge) of += weight;
        }
        return of / total;
    }

    // At the edge itself every blend gives `base`, so the first ring lies 0.02 below the land
    // whatever the kind of edge. Farther out, open country sinks to 0 over 30 while hills rise
    // between 8 and 70, cliffs keep the edge's height under those hills, and water goes down to
    // its bed within 10.
    float HeightAt(Vec2 point) const {
        const Vec2 edge = glm::clamp(point, Vec2(0), land.size);
        const float beyond = glm::distance(point, edge), base = land.HeightAt(edge) - 0.02f;
        const float hills = 0.5f + 0.5f * std::sin(point.x * 0.045f + phases.x) * std::cos(point.y * 0.05f + phases.y) +
                            0.25f * std::sin((point.x + point.y) * 0.11f + phases.z);
        const float cliffs = Share(point, Edge::Cliffs), water = Share(point, Edge::Water);
        const float low = Lerp(base, 0.0f, SmoothStep(0, 30, beyond));
        const float country = Lerp(low, base, cliffs) + hills * kHillHeight * SmoothStep(8, 70, beyond);
        const float seaBed = Lerp(base, (land.water ? *land.water : 0) - kSeaBed, SmoothStep(0, 10, beyond));
        return Lerp(country, seaBed, water);
    }

    Vec3 Tint(std::string_view key, Vec3 usual) const {
        return node.Has(key) ? PaletteColor(sources, node[key]) : usual;
    }

    void Ground() {
        const Vec2 center = land.size / 2.0f, half = land.size / 2.0f;
        const Vec3 grass = Tint("ground", land.grass), bed = land.sand * Vec3(0.7f, 0.85f, 0.85f);
        const auto rings = static_cast<int>(std::size(kRings));
        for (const float distance : kRings) {
            for (int step = 0; step < kAround; ++step) {
                const float angle = 2 * kPi * step / kAround;
                const Vec2 way{std::cos(angle), std::sin(angle)};
                // How far the edge is from the centre this way: on land 40 by 20, due east gives
                // 20. A unit vector cannot have both parts near 0, so one of the two distances is
                // finite.
                const float reach = std::min(std::abs(way.x) > 1e-4f ? half.x / std::abs(way.x) : kInfinity,
                                             std::abs(way.y) > 1e-4f ? half.y / std::abs(way.y) : kInfinity);
                const Vec2 point = center + way * (reach + distance);
                const float water = Share(point, Edge::Water);
                // Its painted light is brighter than the land's baked light, so its grass is a shade darker.
                const Vec3 color =
                    Lerp(Lerp(grass, land.lush, 0.5f + 0.5f * std::sin(angle * 7)) * kGrassShade, bed, water);
                shape.AddCorner({Raised(point, HeightAt(point)), kUp, Vec2(0), color});
            }
        }
        // Indices count from 0, so the shape must still be empty here; planting has to come after
        // the ground.
        const auto first = static_cast<uint32_t>(0);
        for (int ring = 0; ring + 1 < rings; ++ring) {
            for (int step = 0; step < kAround; ++step) {
                // The remainder joins the last step to the first, which closes the ring.
                const auto at = [&](int r, int s) { return first + static_cast<uint32_t>(r * kAround + s % kAround); };
                shape.AddTriangle(at(ring, step), at(ring + 1, step), at(ring + 1, step + 1));
                shape.AddTriangle(at(ring, step), at(ring + 1, step + 1), at(ring, step + 1));
            }
        }
        // Done before any tree is added, so that trees keep their own normals.
        shape.SmoothNormals();
    }

    void Plant(const Side& side, const Stand& stand) {
        const Vec3 leaves = Tint("leaves", PaletteColor(sources, Node("7CC265")));
        // `along` is 0 or 2, an axis of a Vec3; halved, it picks x or y of the plan.
        const float length = land.size[side.along / 2];
        const int rows = std::max(1, static_cast<int>((stand.far - stand.near) / stand.spacing));
        for (int row = 0; row < rows; ++row) {
            const float out = Lerp(stand.near, stand.far, (row + 0.5f) / rows);
            // Rows run on past the corners, so that woods meet round them.
            const float reach = out + stand.spacing;
            for (float along = -reach; along < length + reach; along += stand.spacing * random.Float(0.8f, 1.25f)) {
                Vec3 foot(0);
                foot[side.along] = along;
                foot[side.Across()] = side.outward[side.Across()] > 0 ? land.size[side.Across() / 2] : 0;
                foot += side.outward * (out + random.Float(-0.4f, 0.4f) * stand.spacing);
                foot.y = HeightAt(Flat(foot));
                // Rows that run past a corner may reach the water of the next side.
                if (Share(Flat(foot), Edge::Water) > 0.3f) continue;
                Tree(foot, leaves);
            }
        }
    }

    void Tree(Vec3 foot, Vec3 leaves) {
        // Braces make the three draws happen from left to right; between a call's parentheses
        // their order would be open.
        const Vec3 tint = leaves * Vec3{random.Float(0.7f, 1.2f), random.Float(0.85f, 1.05f), random.Float(0.8f, 1)};
        const float size = random.Float(0.8f, 1.35f);
        const Vec3 bark = PaletteColor(sources, Node("walnut"));
        if (random.Chance(0.55f)) {
            // A fir: cones on a short trunk.
            shape.Append(Cylinder(0.18f * size, 0.12f * size, 0.9f * size, 0, {.sides = 5}).Move(foot).Paint(bark));
            for (int tier = 0; tier < 3; ++tier) {
                // Cones start 1.15 apart but are 2.2 tall, so each overlaps the next. At size 1
                // the radii are 1.5, 1.12 and 0.74.
                const float radius = (1.5f - 0.38f * tier) * size, base = (0.7f + 1.15f * tier) * size;
                shape.Append(Cylinder(radius, 0.05f, 2.2f * size, 0, {.sides = 7})
                                 .Move(foot + kUp * base)
                                 .Paint(tint * (0.85f + 0.08f * tier)));
            }
        } else {
            const float radius = 1.6f * size;
            shape.Append(Cylinder(0.2f * size, 0.14f * size, 1.7f * size, 0, {.sides = 5}).Move(foot).Paint(bark));
            shape.Append(Foliage(Vec3(radius, radius * 0.9f, radius), 8, random.Int(0, 1000))
                             .Move(foot + kUp * (1.5f * size + radius * 0.7f))
                             .Paint(tint * 1.05f));
        }
    }

    Sources& sources;
    const Node& node;
    const Land& land;
    Random random{3};
    Vec4 phases;
};

}

ModelData BuildFarLand(Sources& sources, const Node& node, const Land& land, const HousePlan& house, Vec3 towardsSun) {
    const Country country(sources, node, land);
    ModelData model{.materials = {{.name = "view", .unlit = true}},
                    .meshes = {{"View", {country.Lit(country.shape, towardsSun)}}},
                    .nodes = {{.name = "View", .mesh = 0}}};
    if (!house.rooms.empty()) {
        const Shape walls = OuterWalls(house).Paint(PaletteColor(sources, node.Get("walls", Node("peach"))));
        // The walls need the same `country` for their distances. Their mesh goes in second, which
        // is the index 1 that the node names.
        model.meshes.push_back({"Walls", {country.Lit(walls, towardsSun)}});
        model.nodes.push_back({.name = "Walls", .mesh = 1});
    }
    return model;
}

}
