/*
 * Turns the pieces of a prop into colliders and into places to stand things on. A piece that
 * collides as a box gets one solid for each of its boxes; otherwise one solid is fitted to its
 * finished shape, with a hull as the fallback where a cylinder or sphere would fit badly. Tops are
 * found by comparing each piece with the others above it.
 */
#include "bake/props/solids.h"

namespace bake::inline props {
namespace {

using enum Solid::Kind;

/// A piece collides if it is this long, this wide and this thick.
constexpr Vec3 kSmallestSolid{0.1f, 0.028f, 0.012f};
constexpr float kNearlyEqual = 0.05f;

// The tolerance is a share of the larger value: 1.00 and 0.96 count as equal, 1.00 and 0.94 do
// not.
bool NearlyEqual(float a, float b) {
    return std::abs(a - b) <= kNearlyEqual * std::max(a, b);
}

// The lengths of the frame's axes are its scale. Size stays measured along the box's own axes and
// the turn goes into `rotation`, so a tilted box does not grow.
Solid BoxOf(const Bounds& box, const Mat4& frame) {
    const Vec3 scale(glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2]));
    return {.center = TransformPoint(frame, box.Center()),
            .size = box.Size() * scale,
            .rotation = LookRotation(Vec3(frame[2]), Vec3(frame[1]))};
}

bool IsDetail(const Piece& piece) {
    Vec3 size = BoxOf(piece.boxes[0], piece.frame).size;
    // Sorted from longest to shortest, so that the limits apply whichever way the piece lies: 0.3
    // by 0.01 by 0.2 fails on its thickness of 0.01.
    std::sort(&size.x, &size.x + 3, std::greater());
    return piece.boxes.size() == 1 && glm::any(glm::lessThan(size, kSmallestSolid));
}

}

Solid HullOf(const Shape& shape) {
    struct Circle {
        float rise;
        int directions;
    };
    // The steep first circle leans slightly outwards, which picks the rim of the base. It must
    // stay first, because a later point close to one already kept is dropped.
    constexpr Circle kCircles[] = {{-30, 8}, {-0.7f, 8}, {0, 12}, {1, 8}, {30, 4}};
    constexpr float kNearShare = 0.06f;
    const Bounds bounds = shape.Extent();
    const Vec3 size = glm::max(bounds.Size(), 1e-4f);
    Solid hull{.kind = Hull, .center = bounds.Center(), .size = bounds.Size()};
    for (const auto& [rise, directions] : kCircles) {
        for (int i = 0; i < directions; ++i) {
            const float angle = 2 * kPi * (i + 0.5f) / directions;
            // Dividing by the size spreads the directions as if the shape filled a unit cube. The
            // half step keeps them off the x and z axes, where a whole side of a box would tie.
            // `corners` must not be empty.
            const Vec3 toward = Vec3(std::sin(angle), rise, std::cos(angle)) / size;
            const Vec3 point = std::ranges::max(shape.corners, {}, [&](const Corner& corner) {
                                   return glm::dot(corner.position, toward);
                               }).position;
            const auto isNear = [&](Vec3 other) { return glm::length((other - point) / size) < kNearShare; };
            if (std::ranges::none_of(hull.points, isNear)) hull.points.push_back(point);
        }
    }
    return hull;
}

Solid SolidRound(const Shape& shape, Solid::Kind kind) {
    const Bounds bounds = shape.Extent();
    const Vec3 size = bounds.Size();
    Solid solid{.kind = kind, .center = bounds.Center(), .size = size};
    if (kind == Box) return solid;
    if (kind == Sphere && NearlyEqual(size.x, size.y) && NearlyEqual(size.y, size.z)) return solid;
    if (kind == Cylinder) {
        // Upright is tried first. A size of (0.1, 0.1, 0.4) fails for y and x, then fits z, since
        // x and y agree.
        for (const int axis : {1, 0, 2}) {
            solid.axis = axis;
            if (NearlyEqual(size[(axis + 1) % 3], size[(axis + 2) % 3])) return solid;
        }
    }
    return HullOf(shape);
}

std::vector<Solid> SolidsOf(const Piece& piece) {
    if (!piece.solid || (!piece.solidWasAskedFor && IsDetail(piece))) return {};
    if (piece.solid == Box) {
        std::vector<Solid> solids;
        for (const Bounds& box : piece.boxes) solids.push_back(BoxOf(box, piece.frame));
        return solids;
    }
    const Solid solid = SolidRound(piece.shape, *piece.solid);
    // A cylinder solid has an axis but no rotation, so a piece tilted by more than about 2.5
    // degrees from that axis gets a hull instead.
    const bool leans = std::abs(Normalized(Vec3(piece.frame[1]))[solid.axis]) < 0.999f;
    return {solid.kind == Cylinder && leans ? HullOf(piece.shape) : solid};
}

std::vector<Top> TopsOf(const std::vector<Piece>& pieces) {
    constexpr float kEdge = 0.02f;
    std::vector<Top> tops;
    for (const Piece& piece : pieces) {
        if (piece.topShare <= 0) continue;
        const Bounds box = piece.boxes[0].Transformed(piece.frame);
        Top top{.center = {box.Center().x, box.max.y, box.Center().z},
                .size = Vec2(box.Size().x, box.Size().z) * piece.topShare - 2 * kEdge};
        // Looks above the middle half of the top in each direction, so something that merely
        // overhangs the rim does not lower the headroom.
        const Vec3 reach = Vec3(top.size.x, 0, top.size.y) / 4.0f;
        const Bounds above{top.center - reach, top.center + reach + Vec3(0, kInfinity, 0)};
        for (const Piece& other : pieces) {
            const Bounds roof = other.shape.Extent();
            if (&other == &piece || roof.IsEmpty() || roof.max.y < top.center.y + kEdge || !roof.Overlaps(above))
                continue;
            // A piece that starts below the top and rises through it counts as no headroom, not as
            // a negative one.
            top.headroom = std::min(top.headroom, std::max(roof.min.y - top.center.y, 0.0f));
        }
        tops.push_back(top);
    }
    return tops;
}

}
