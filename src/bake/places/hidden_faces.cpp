#include "bake/places/hidden_faces.h"

namespace bake::inline places {
namespace {

/// No eye gets into a gap narrower than these: behind or under furniture, and between two things.
constexpr float kGapToShell = 0.035f;
constexpr float kGapToThing = 0.004f;
constexpr float kThickestThing = 0.5f;
constexpr float kLift = 0.0005f;
/// The weights of a triangle's corners at the points where it is tried: the middle, by each corner, by each edge.
constexpr Vec3 kProbes[] = {{0.34f, 0.33f, 0.33f}, {0.98f, 0.01f, 0.01f}, {0.01f, 0.98f, 0.01f}, {0.01f, 0.01f, 0.98f},
                            {0.49f, 0.49f, 0.02f}, {0.02f, 0.49f, 0.49f}, {0.49f, 0.02f, 0.49f}};

bool IsCovered(Vec3 point, Vec3 normal, const Tracer& tracer) {
    // What touches the shell would start its other rays on the far side of it.
    const auto touch = tracer.Cast(point - normal * kLift, normal, 2 * kLift);
    if (touch && touch->isShell && !touch->fromInside) return true;
    const auto hit = tracer.Cast(point + normal * kLift, normal, kThickestThing);
    if (!hit) return false;
    // A bevel leans towards the floor too, but is seen from the side.
    const bool facesShell =
        hit->isShell && std::max({std::abs(normal.x), std::abs(normal.y), std::abs(normal.z)}) > 0.98f;
    if (!hit->fromInside) return hit->distance < (facesShell ? kGapToShell : kGapToThing);
    // An open shape, such as a lampshade, has backs too; only a closed one has them on the sides as well.
    const Vec3 side = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? kUp : kRight));
    return std::ranges::all_of(
        std::array{side, -side, glm::cross(normal, side), glm::cross(side, normal)}, [&](Vec3 way) {
            const auto wall = tracer.Cast(point + normal * kLift, glm::normalize(normal + way), kInfinity);
            return wall && wall->fromInside;
        });
}

}

void DropHiddenFaces(Shape& shape, const Tracer& tracer) {
    Shape kept;
    std::vector<int> newIndex(shape.corners.size(), -1);
    for (size_t first = 0; first < shape.indices.size(); first += 3) {
        const auto at = [&](size_t k) { return shape.corners[shape.indices[first + k]].position; };
        const Mat3 triangle(at(0), at(1), at(2));
        const Vec3 normal = glm::normalize(glm::cross(at(1) - at(0), at(2) - at(0)));
        // A sliver that placing has rounded flat has no side to be seen from, and no way for a ray to go.
        if (!IsFinite(normal)) continue;
        if (std::ranges::all_of(kProbes, [&](Vec3 probe) { return IsCovered(triangle * probe, normal, tracer); }))
            continue;
        for (size_t k = first; k < first + 3; ++k) {
            int& index = newIndex[shape.indices[k]];
            if (index < 0) index = static_cast<int>(kept.AddCorner(shape.corners[shape.indices[k]]));
            kept.indices.push_back(index);
        }
    }
    shape = std::move(kept);
}

}
