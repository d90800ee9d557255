/*
 * Tests whether two upright boxes, each turned with its thing, come too close. The constructor
 * takes a box from the thing's own space to the plan; `Touches` compares heights first, then
 * outlines.
 */
#include "bake/places/footprint.h"

namespace bake::inline places {
namespace {

/// What rests on a thing is not in it.
constexpr float kResting = 0.012f;
constexpr float kThinnest = 0.001f;

/// Whether one of the first outline's edges has all of the second beyond it.
bool HasEdgeBetween(const std::array<Vec2, 4>& outline, const std::array<Vec2, 4>& other, float gap) {
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 edge = outline[(i + 1) % outline.size()] - outline[i], outward = Normalized(Vec2(edge.y, -edge.x));
        if (std::ranges::all_of(other, [&](Vec2 point) { return glm::dot(point - outline[i], outward) >= gap; }))
            return true;
    }
    return false;
}

}

// Turning about the upright leaves heights alone, so scale and position are enough for them.
Footprint::Footprint(const Bounds& local, const Stand& stand)
    : corners{Flat(local.min), Vec2(local.max.x, local.min.z), Flat(local.max), Vec2(local.min.x, local.max.z)},
      bottom(stand.position.y + local.min.y * stand.scale),
      top(stand.position.y + local.max.y * stand.scale) {
    const Mat4 matrix = stand.Matrix();
    for (Vec2& corner : corners) corner = Flat(TransformPoint(matrix, Raised(corner)));
}

bool Footprint::Touches(const Footprint& other, float gap) const {
    const float shared = std::min(top, other.top) - std::max(bottom, other.bottom);
    // With a rug 0.01 thick, sharing 0.005 of height counts; between things over 0.024 thick it
    // takes 0.012.
    const float thinner = std::min(top - bottom, other.top - other.bottom);
    if (shared < std::clamp(thinner / 2, kThinnest, kResting)) return false;
    // Convex outlines are apart just when an edge of either divides them, so both are tried.
    return !HasEdgeBetween(corners, other.corners, gap) && !HasEdgeBetween(other.corners, corners, gap);
}

}
