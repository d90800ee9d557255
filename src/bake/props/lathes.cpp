/*
 * Turns a profile, a line of points given as radius and height, round the Y axis into a shape.
 * Rings gives each profile point its normals, Meridians gives the angles and offsets round the
 * axis, and Lathe adds one corner for each pair, ring by ring, before it stitches them. Cylinder,
 * Ellipsoid and Torus build a profile and hand it to Lathe. A profile has to run upwards along its
 * outer side, since normals point to the right of its direction.
 */
#include <algorithm>
#include <cmath>

#include "bake/props/builders.h"

namespace bake::inline props {
namespace {

constexpr float kOnAxis = 1e-6f;
constexpr float kGrooveShade = 0.4f;

/// A point of a profile with its outward normal.
struct Ring {
    Vec2 place;
    Vec2 normal;
};

/// One line of corners from the bottom of a lathe to its top.
struct Meridian {
    float angle;
    Vec2 offset;
};

/// A sharp turn gets two rings in one place. At a soft one the longer side has more say, which keeps flats flat.
std::vector<Ring> Rings(std::span<const Vec2> profile, float crease) {
    const auto outward = [&](size_t from) {
        const Vec2 along = profile[from + 1] - profile[from];
        // Left at full length, so that the sum of two sides is weighted by their lengths. A line
        // straight up, (0, 1), gives (1, 0).
        return Vec2(along.y, -along.x);
    };
    // A repeated point makes a side without length. It becomes zero here instead of being divided
    // by zero, and the other side then sets the normal alone.
    const auto unit = [](Vec2 v) { return glm::length(v) > kOnAxis ? glm::normalize(v) : Vec2(0); };
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 before = outward(i > 0 ? i - 1 : 0), after = outward(std::min(i, profile.size() - 2));
        if (glm::dot(unit(before), unit(after)) < std::cos(glm::radians(crease)) && unit(before) != Vec2(0) &&
            unit(after) != Vec2(0)) {
            rings.push_back({profile[i], unit(before)});
            rings.push_back({profile[i], unit(after)});
        } else {
            const Vec2 normal = unit(before + after);
            rings.push_back({profile[i], normal == Vec2(0) ? Vec2(1, 0) : normal});
        }
    }
    return rings;
}

std::vector<Meridian> Meridians(const LatheOptions& options) {
    std::vector<Meridian> meridians;
    if (options.spread == Vec2(0)) {
        for (int side = 0; side < options.sides; ++side) {
            meridians.push_back({glm::radians(360.0f * side / options.sides), Vec2(0)});
        }
        return meridians;
    }
    const Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // Both ends of a quarter turn are kept: 12 sides give 3 steps and 4 lines to a quadrant, 16 in
    // all if neither offset is zero. A flat lies between the last line of one quadrant and the
    // first of the next, which share an angle but not an offset.
    const int steps = std::max(options.sides / 4, 1);
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= steps; ++step) {
            const Meridian meridian{glm::radians(90.0f * quadrant + 90.0f * step / steps),
                                    quadrants[quadrant] * options.spread};
            // Where a rectangle is no wider than its corners, two quadrants meet without a flat between them, and a
            // second line there would only make slivers, which lose their last width to rounding once placed.
            const bool repeats = !meridians.empty() && meridians.back().angle == meridian.angle &&
                                 meridians.back().offset == meridian.offset;
            if (!repeats) meridians.push_back(meridian);
        }
    }
    // The last line comes round to the first, a whole turn on.
    if (meridians.back().offset == meridians.front().offset) meridians.pop_back();
    return meridians;
}

/// Fills the rectangle that spreading opens where a profile touches the axis.
void AddCap(Shape& shape, float height, Vec2 spread, float up) {
    const auto corner = [&](float x, float z) {
        return shape.AddCorner({{x * spread.x, height, z * spread.y}, {0, up, 0}});
    };
    const uint32_t a = corner(1, 1), b = corner(1, -1), c = corner(-1, -1), d = corner(-1, 1);
    shape.AddFacing(a, b, c);
    shape.AddFacing(a, c, d);
}

}

Shape Lathe(std::span<const Vec2> profile, const LatheOptions& options) {
    const std::vector<Ring> rings = Rings(profile, options.crease);
    const std::vector<Meridian> meridians = Meridians(options);
    Shape shape;
    for (const Ring& ring : rings) {
        // On the axis the normals would fan out from one point, so they are set straight up or
        // down.
        const Vec2 normal = ring.place.x < kOnAxis ? Vec2(0, ring.normal.y < 0 ? -1 : 1) : ring.normal;
        for (const auto& [angle, offset] : meridians) {
            const Vec3 out(std::sin(angle), 0, std::cos(angle));
            // With 8 flutes this is 1 at 0, 45 and 90 degrees, where the groove is deepest and the
            // colour falls to 0.6, and 0 halfway between them.
            const float groove = 1 - std::abs(std::sin(angle * options.flutes / 2));
            const float radius = std::max(ring.place.x, 0.0f) * (1 - options.fluteDepth * groove);
            shape.AddCorner({out * radius + Vec3(offset.x, ring.place.y, offset.y),
                             out * normal.x + Vec3(0, normal.y, 0), Vec2(0),
                             Vec3(options.flutes > 0 ? 1 - kGrooveShade * groove : 1)});
        }
    }
    shape.Stitch(static_cast<int>(rings.size()), static_cast<int>(meridians.size()), true);
    if (options.spread != Vec2(0)) {
        if (profile.front().x < kOnAxis) AddCap(shape, profile.front().y, options.spread, -1);
        if (profile.back().x < kOnAxis) AddCap(shape, profile.back().y, options.spread, 1);
    }
    if (options.flutes > 0) shape.SmoothNormals();
    return shape;
}

Shape Cylinder(float bottomRadius, float topRadius, float height, float round, const LatheOptions& options) {
    // More than half the height or either radius would make the profile turn back on itself. A
    // cone that ends in a point gets 0 here and takes the plain profile.
    round = std::min({round, height / 2, bottomRadius, topRadius});
    if (round <= 0) return Lathe({{Vec2(0), {bottomRadius, 0}, {topRadius, height}, {0, height}}}, options);
    const Vec2 profile[] = {{0, 0},
                            {bottomRadius - round, 0},
                            {bottomRadius, round},
                            {topRadius, height - round},
                            {topRadius - round, height},
                            {0, height}};
    LatheOptions soft = options;
    soft.crease = 180;
    return Lathe(profile, soft);
}

Shape Ellipsoid(Vec3 radii, int sides) {
    // 12 sides give 6 steps of 30 degrees from pole to pole. The sine of 180 degrees is not
    // exactly 0 as a float, but it is within kOnAxis, so the top still counts as a pole.
    const int steps = std::max((sides + 1) / 2, 2);
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(180.0f * step / steps);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    return Lathe(profile, {.sides = sides, .crease = 180}).Transform(Compose({}, kNoRotation, radii));
}

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
    // The profile ends where it began. The two rings at that seam each know one neighbour, so
    // their normals differ until SmoothNormals has run.
    std::vector<Vec2> profile;
    for (int step = 0; step <= tubeSides; ++step) {
        const float angle = glm::radians(360.0f * step / tubeSides);
        profile.emplace_back(radius + thickness * std::sin(angle), -thickness * std::cos(angle));
    }
    return Lathe(profile, {.sides = sides, .crease = 180}).SmoothNormals();
}

}
