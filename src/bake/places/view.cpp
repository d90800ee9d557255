/*
 * Models the scenery round a house as two meshes with their light painted into the corner colours.
 * The Gardener's constructor measures the house, then adds lawn, plants, hills and fence to one
 * shape and keeps the outer walls in another. ToModel then colours copies of both by sun and
 * distance. The centre and the garden's radius must be set first, as all placing and shading
 * counts from them.
 */
#include "bake/places/view.h"

#include "bake/places/house.h"
#include "bake/props/builders.h"
#include "engine/core/random.h"

namespace bake::inline places {
namespace {

constexpr float kGroundLevel = -0.25f;
constexpr float kGardenWidth = 4.5f;
constexpr float kHorizon = 70;
constexpr Vec3 kShadeLight{0.62f, 0.7f, 0.74f};
constexpr Vec3 kSunlight{0.6f, 0.5f, 0.3f};
constexpr Vec3 kHaze{0.72f, 0.84f, 0.84f};

/// Round things that stand in a ring about the house.
struct Ring {
    int count;
    /// The least and the most, beyond the garden.
    Vec2 distance;
    Vec2 radius;
    float flatness;
    /// In radii.
    float trunk;
};

constexpr Ring kBushes{26, {-1, 0.5f}, {0.7f, 1.2f}, 0.9f, 0};
constexpr Ring kTrees{30, {0.5f, 8}, {1.3f, 2.1f}, 1.1f, 1.1f};
constexpr Ring kHills{14, {32, 45}, {13, 20}, 0.4f, 0};

class Gardener {
public:
    Gardener(Sources& sources, const Node& node, const HousePlan& house) : sources(sources), node(node) {
        node.AllowOnly({"ground", "leaves", "walls"});
        Bounds whole;
        for (const RoomPlan& room : house.rooms) whole.Add(room.box);
        center = Raised(Flat(whole).Center(), kGroundLevel);
        // Half the diagonal clears the corners of the house whichever way it lies: one of 8 by 6
        // gives 5 + 4.5 = 9.5.
        garden = glm::length(Flat(whole).size) / 2 + kGardenWidth;

        // Listed from the rim inwards, like the top of a solid, so the lawn faces up. The rings in
        // between give the haze corners to be painted on, as colours are set only at corners.
        const Vec2 lawn[] = {{kHorizon, 0}, {kHorizon / 2, 0}, {garden, 0}, {0, 0}};
        shape.Append(Lathe(lawn, {.sides = 16}).Move(center).Paint(Tint("ground", "A6D67A")));
        walls = OuterWalls(house).Paint(Tint("walls", "peach"));
        // Everything planted draws from one random sequence with a fixed seed, so the view is the
        // same each time, but a change to a ring's count or to the order moves all that is planted
        // after it.
        for (const Ring& ring : {kBushes, kTrees}) Plant(ring, Tint("leaves", "7CC265"));
        Plant(kHills, Tint("ground", "A6D67A"));
        Fence();
    }

    ModelData ToModel(Vec3 towardsSun) const {
        return {.materials = {{.name = "view", .unlit = true}},
                .meshes = {{"View", {Lit(shape, towardsSun)}}, {"Walls", {Lit(walls, towardsSun)}}},
                .nodes = {{.name = "View", .mesh = 0}, {.name = "Walls", .mesh = 1}}};
    }

private:
    SurfaceData Lit(Shape lit, Vec3 towardsSun) const {
        for (Corner& corner : lit.corners) {
            // Full sun where the face looks straight at it, 0.35 at a right angle, and none from
            // about 123 degrees away.
            const float sun = Clamp01(0.35f + 0.65f * glm::dot(corner.normal, towardsSun));
            const float far = InverseLerp(garden, kHorizon * 1.3f, glm::distance(corner.position, center));
            // The root brings the haze on early: a quarter of the way out it already has a share
            // of 0.35, half of its most.
            corner.color = Lerp(corner.color * (kShadeLight + kSunlight * sun), kHaze, std::sqrt(far) * 0.7f);
        }
        SurfaceData surface = ToSurface(lit, 0);
        surface.uvs.clear();
        return surface;
    }

    Vec3 Tint(std::string_view key, const char* usual) const {
        return PaletteColor(sources, node.Get(key, Node(usual)));
    }

    Vec3 Round(float turns, float distance) const { return center + AngleAxis(360 * turns, kUp) * kForward * distance; }

    void Plant(const Ring& ring, Vec3 color) {
        for (int i = 0; i < ring.count; ++i) {
            // Each one keeps to its own slice of the circle and the last 0.3 of that stays free,
            // so two of the 30 trees are at least 3.6 degrees apart.
            const float turns = (i + random.Float(0, 0.7f)) / ring.count;
            const Vec3 foot = Round(turns, garden + random.Float(ring.distance.x, ring.distance.y));
            const float radius = random.Float(ring.radius.x, ring.radius.y), trunk = ring.trunk * radius;
            const Vec3 radii = radius * Vec3(1, ring.flatness, 1),
                       tint = color * Vec3{random.Float(0.7f, 1.3f), random.Float(0.85f, 1.05f), 1};
            const bool isHill = ring.flatness < 0.5f;
            Shape crown = isHill ? Ellipsoid(radii, 16) : Foliage(radii, 12, i);
            // Hills are centred on the ground and bushes sink into it, so what lies below is cut
            // away. A tree of radius 2 has its crown's centre at 3.4 and its trunk's top at 2.2,
            // about 1 inside the crown.
            shape.Append(
                Split(crown.Paint(tint).Move(foot + kUp * (trunk + (isHill ? 0 : radius * 0.6f))), kUp, kGroundLevel)
                    .above);
            if (trunk > 0)
                shape.Append(
                    Cylinder(0.22f, 0.15f, trunk, 0, {.sides = 6}).Move(foot).Paint(PaletteColor(sources, "walnut")));
        }
    }

    void Fence() {
        constexpr Vec2 kPicket[] = {{-0.08f, 0}, {0.08f, 0}, {0.08f, 1.15f}, {0, 1.28f}, {-0.08f, 1.15f}};
        constexpr float kPitch = 0.26f;
        const float radius = garden - 2;
        // Rounded down, so pickets are never closer than the pitch: a radius of 7.5 gives 181.
        const int count = static_cast<int>(2 * kPi * radius / kPitch);
        Shape fence;
        for (int i = 0; i < count; ++i) {
            const Vec3 foot = Round(static_cast<float>(i) / count, radius);
            fence.Append(Extrusion(kPicket, 0).Transform(Compose(foot, LookRotation(center - foot), Vec3(1))));
        }
        // Listed downwards, so that the rail faces the house. Between its 40 corners it dips
        // inwards by 0.3%, some 0.023 at a radius of 7.6, which the 0.1 outweighs to keep it
        // behind the pickets.
        const Vec2 rail[] = {{radius + 0.1f, 0.95f}, {radius + 0.1f, 0.83f}};
        fence.Append(Lathe(rail, {.sides = 40}).Move(center));
        shape.Append(fence.Paint(Vec3(1.15f, 1.05f, 0.98f)));
    }

    Sources& sources;
    const Node& node;
    Random random{1};
    Vec3 center;
    /// The radius of the garden.
    float garden;
    Shape shape;
    Shape walls;
};

}

ModelData BuildView(Sources& sources, const Node& node, const HousePlan& house, Vec3 towardsSun) {
    return Gardener(sources, node, house).ToModel(towardsSun);
}

}
