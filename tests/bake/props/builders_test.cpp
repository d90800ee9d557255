/*
 * Checks the mesh builders by measuring what they return instead of comparing corner lists. Volume
 * and NormalsAgreeWithFaces take a shape's indices three at a time, and the first test runs both
 * over a table of shapes with known volumes. The other tests cut a box in two by area and walk the
 * places that AlongLoop lays round an octagon.
 */
#include "bake/props/builders.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

/// Negative if the shape is inside out.
float Volume(const Shape& shape) {
    // Adds up signed tetrahedra, one from the origin to each triangle. Over a closed shape the
    // parts outside cancel, wherever the origin lies.
    float volume = 0;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto at = [&](size_t k) { return shape.corners[shape.indices[i + k]].position; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

bool NormalsAgreeWithFaces(const Shape& shape) {
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto at = [&](size_t k) { return shape.corners[shape.indices[i + k]]; };
        const Vec3 face = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Written as a negated "greater than" so that a triangle without area, or a NaN, fails
        // too.
        if (!(glm::dot(face, at(0).normal + at(1).normal + at(2).normal) > 0)) return false;
    }
    return true;
}

TEST(Builders, MakeClosedShapesThatFaceOutwards) {
    // An L of area 3, so 0.5 deep it holds 1.5. Its clockwise order must not turn the extrusion
    // inside out.
    const Vec2 clockwiseEll[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Vec4 rod[] = {{0, 0, 0, 0.1f}, {0, 0, 10, 0.1f}};
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } cases[] = {
        {"plain box", BevelledBox({1, 2, 3}, 0), 6},
        {"bevelled box", BevelledBox({1, 2, 3}, 0.05f, 2), 6},
        {"mirrored box", BevelledBox({1, 2, 3}, 0.05f).Transform(Compose({}, kNoRotation, {-1, 2, 1})), 12},
        {"cushion", Cushion({1, 1, 1}, 0.05f, 0), 1},
        {"cylinder", Cylinder(1, 1, 2, 0.02f, {.sides = 32}), 2 * kPi},
        {"slab", Cylinder(0.1f, 0.1f, 1, 0.01f, {.spread = {0.9f, 0.4f}}), 2},
        {"slab no wider than its corners", Cylinder(0.1f, 0.1f, 1, 0.01f, {.spread = {0, 0.4f}}), kPi / 100 + 0.16f},
        {"ellipsoid", Ellipsoid({1, 2, 3}, 40), 8 * kPi},
        {"torus", Torus(2, 0.5f, 40, 24), kPi * kPi},
        {"sweep", Sweep(rod, 24), kPi / 10},
        {"concave extrusion", Extrusion(clockwiseEll, 0.5f, 0.02f), 1.5f},
    };
    // The 3% leaves room for bevels and flat facets: a 32-sided cylinder holds about 99.4% of the
    // round one.
    for (auto [name, shape, volume] : cases) {
        // Away from the origin, a missing face would change the volume greatly.
        EXPECT_NEAR(Volume(shape.Move({3, 4, 5})), volume, volume * 0.03f) << name;
        EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
    }
}

TEST(Builders, SplittingKeepsEveryFaceOnce) {
    const Shape box = BevelledBox({1, 1, 1}, 0);
    // At 0.25 the lower part has the floor, 1, and four sides of 0.25, so 2. A face lying in the
    // cut counts as below: 1 at height 0, and all 6 at height 1.
    for (const auto& [height, areaBelow] : {std::pair{0.25f, 2.0f}, {0, 1}, {1, 6}, {-1, 0}}) {
        const auto [below, above] = Split(box, kUp, height);
        EXPECT_NEAR(below.Area(), areaBelow, 1e-4f) << height;
        // The two areas still add up to 6, so the cut is left open and no face is lost or doubled.
        EXPECT_NEAR(above.Area(), 6 - areaBelow, 1e-4f) << height;
    }
}

TEST(Builders, PlacesAlongALoopAreEvenAndFaceTheWayOn) {
    // Round an octagon, as a track of sleepers is laid, from the first corner on.
    std::vector<Vec4> octagon;
    for (int corner = 0; corner < 8; ++corner) {
        const float angle = kPi / 4 * corner;
        octagon.emplace_back(5 * std::cos(angle), 0, 5 * std::sin(angle), 0);
    }
    const std::vector<Waypoint> places = AlongLoop(octagon, 0.5f);
    ASSERT_GT(places.size(), 50u);
    EXPECT_NEAR(glm::distance(places.front().at, Vec3(octagon.front())), 0, 1e-4f);
    const float spacing = glm::distance(places[0].at, places[1].at);
    EXPECT_NEAR(spacing, 0.5f, 0.02f);
    for (size_t i = 0; i < places.size(); ++i) {
        // The index wraps round, so the gap from the last place back to the first is measured too.
        const Waypoint& next = places[(i + 1) % places.size()];
        EXPECT_NEAR(glm::distance(places[i].at, next.at), spacing, 1e-3f) << i;
        // 0.995 allows about 5.7 degrees between the heading and the way to the next place.
        EXPECT_GT(glm::dot(places[i].ahead, glm::normalize(next.at - places[i].at)), 0.995f) << i;
    }
    // It passes through every corner, and bulges outside the straight sides between them.
    const auto nearest = [&](Vec3 point) {
        return std::ranges::min(places, {}, [&](const Waypoint& place) { return glm::distance(place.at, point); }).at;
    };
    EXPECT_LT(glm::distance(nearest(octagon[3]), Vec3(octagon[3])), spacing);
    // The middle of a side is 5 * cos(22.5°) = 4.62 from the centre. 1.1 times that is 5.08, just
    // outside the circle through the corners.
    const Vec3 side = Vec3(octagon[0] + octagon[1]) / 2.0f;
    EXPECT_GT(glm::length(nearest(side * 1.1f)), glm::length(side));
}

}
}
