/*
 * Turns the fields of the colliders into a `Solid` at the scale that is handed in. The center
 * takes the scale with its sign, and so do the points of hulls and meshes. Boxes, spheres and
 * round forms measure their stretch as a length, so a mirroring scale does not make a size
 * negative.
 */
#include "engine/physics/colliders.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

namespace engine::inline physics {
namespace {

// Takes the points by value, so the collider keeps its own unscaled.
std::vector<Vec3> Scaled(std::vector<Vec3> points, Vec3 scale) {
    for (Vec3& point : points) point *= scale;
    return points;
}

}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>().Field("size", &BoxCollider::size).Field("rotation", &BoxCollider::rotation);
}

Solid BoxCollider::MakeSolid(Vec3 scale) const {
    const Quat turn = FromEuler(rotation);
    // Measures how far the object's scale stretches each of the box's own axes after its turn.
    // With a scale of (2, 1, 1) and a quarter turn about Y, the depth doubles and the width stays.
    const auto stretch = [&](Vec3 axis) { return glm::length(turn * axis * scale); };
    return {Solid::Kind::Box, center * scale, turn, size * Vec3(stretch(kRight), stretch(kUp), stretch(kForward))};
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>().Field("radius", &SphereCollider::radius);
}

Solid SphereCollider::MakeSolid(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    // The largest stretch counts, since a sphere cannot become an ellipsoid: radius 0.5 at scale
    // (1, 3, 2) gives a width of 3.
    const float width = 2 * radius * std::max({stretch.x, stretch.y, stretch.z});
    return {Solid::Kind::Sphere, center * scale, kNoRotation, Vec3(width)};
}

void RoundCollider::Describe(Type<RoundCollider>& type) {
    type.Extends<Collider>()
        .Field("radius", &RoundCollider::radius)
        .Field("height", &RoundCollider::height)
        .Field("axis", &RoundCollider::axis);
}

Solid RoundCollider::MakeRound(Solid::Kind kind, Vec3 scale) const {
    // A solid's round forms stand along Y, so X and Z each need a quarter turn about the remaining
    // axis.
    const Quat turns[] = {AngleAxis(90, kForward), kNoRotation, AngleAxis(90, kRight)};
    const int along = std::clamp(axis, 0, 2);
    const Vec3 stretch = glm::abs(scale);
    // The remainders pick the two axes across the form. For axis 1 at scale (2, 3, 1), radius 0.5
    // and height 1 become width 2 and height 3.
    const float width = 2 * radius * std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);
    return {kind, center * scale, turns[along], Vec3(width, height * stretch[along], width)};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<RoundCollider>();
}

void CylinderCollider::Describe(Type<CylinderCollider>& type) {
    type.Extends<RoundCollider>();
}

void HullCollider::Describe(Type<HullCollider>& type) {
    type.Extends<Collider>().Field("points", &HullCollider::points);
}

Solid HullCollider::MakeSolid(Vec3 scale) const {
    return {.kind = Solid::Kind::Hull, .center = center * scale, .points = Scaled(points, scale)};
}

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>().Field("points", &MeshCollider::points).Field("triangles", &MeshCollider::triangles);
}

Solid MeshCollider::MakeSolid(Vec3 scale) const {
    Solid solid{.kind = Solid::Kind::Hull, .center = center * scale, .points = Scaled(points, scale)};
    // Comes before the check of the triangles, so under a body bad ones are neither used nor
    // logged.
    if (AttachedBody()) return solid;
    const auto isCorner = [&](int index) { return index >= 0 && index < std::ssize(points); };
    // With 4 points, the indices 0 to 3 pass. Negative ones must be caught here, because the solid
    // stores them unsigned, where they would become huge.
    if (triangles.empty() || triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isCorner)) {
        LogError("The triangles of the mesh collider on '{}' do not fit its points.", Owner().Name());
        return solid;
    }
    solid.kind = Solid::Kind::Mesh;
    solid.indices.assign(triangles.begin(), triangles.end());
    return solid;
}

}
