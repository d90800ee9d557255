/*
 * Darkens corners by casting a fixed fan of short rays from each one and counting those that hit a
 * blocker. ShadeCreases first narrows the blockers to the faces near the corner with FacesNear,
 * then tests each ray against them with Blocks. The result is multiplied into the colour already
 * there, so a second call darkens again.
 */
#include "bake/props/occlusion.h"

#include <algorithm>
#include <cmath>

namespace bake::inline props {
namespace {

constexpr int kRays = 20;
constexpr float kGoldenAngle = 2.39996f;
constexpr float kReachOfSize = 0.22f;
constexpr float kLongestReach = 0.2f;
constexpr float kLift = 0.002f;
constexpr Vec3 kDarkestTint(0.52f, 0.4f, 0.38f);

struct Face {
    Vec3 origin, edgeA, edgeB;
};

/// Only fronts stop a ray: a corner that is buried in another part would otherwise blacken the face that it is on.
bool Blocks(const Face& face, Vec3 from, Vec3 ray) {
    // Solves for the hit without dividing: u, v and distance are all still multiplied by `scale`,
    // hence the comparisons with it. The ray carries its own length, so a distance below `scale`
    // is a hit within reach.
    const Vec3 p = glm::cross(ray, face.edgeB);
    const float scale = glm::dot(face.edgeA, p);
    if (scale <= 0) return false;
    const Vec3 offset = from - face.origin, q = glm::cross(offset, face.edgeA);
    const float u = glm::dot(offset, p), v = glm::dot(ray, q), distance = glm::dot(face.edgeB, q);
    return u >= 0 && v >= 0 && u + v <= scale && distance > 0 && distance < scale;
}

std::vector<Face> FacesNear(const Shape& shape, Vec3 point, float reach) {
    std::vector<Face> faces;
    for (size_t i = 0; i < shape.indices.size(); i += 3) {
        const auto at = [&](size_t k) { return shape.corners[shape.indices[i + k]].position; };
        const Vec3 a = at(0), b = at(1), c = at(2);
        // Measures to the box around the triangle, which may keep a face that is too far but does
        // not lose one within reach.
        const Vec3 nearest = glm::clamp(point, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
        if (glm::distance(nearest, point) < reach) faces.push_back({a, b - a, c - a});
    }
    return faces;
}

}

void ShadeCreases(Shape& shape, const Shape& blockers) {
    // A diagonal of 0.5 gives a reach of 0.11; from about 0.91 on, the limit of 0.2 holds.
    const float reach = std::min(glm::length(blockers.Extent().Size()) * kReachOfSize, kLongestReach);
    for (Corner& corner : shape.corners) {
        // Starts just off the surface, so that rays do not begin in the face that holds the
        // corner.
        const Vec3 from = corner.position + corner.normal * kLift;
        const std::vector<Face> faces = FacesNear(blockers, from, reach);
        // The helper axis changes for a normal close to vertical, where the cross product with Y
        // would shrink to nothing.
        const Vec3 side =
            glm::normalize(glm::cross(corner.normal, std::abs(corner.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0)));
        const Vec3 other = glm::cross(corner.normal, side);
        int blocked = 0;
        for (int i = 0; i < kRays; ++i) {
            // The slant is the sine of the angle from the normal and runs from 0.15 to 0.94, about
            // 70 degrees. The square root spreads the rays evenly over the disc below them.
            const float slant = std::sqrt(0.9f * (i + 0.5f) / kRays), angle = i * kGoldenAngle;
            const Vec3 ray = (side * std::cos(angle) + other * std::sin(angle)) * slant +
                             corner.normal * std::sqrt(1 - slant * slant);
            blocked += std::ranges::any_of(faces, [&](const Face& face) { return Blocks(face, from, ray * reach); });
        }
        // With 10 of 20 rays blocked the colour is multiplied by (0.76, 0.7, 0.69).
        corner.color *= glm::mix(Vec3(1), kDarkestTint, static_cast<float>(blocked) / kRays);
    }
}

}
