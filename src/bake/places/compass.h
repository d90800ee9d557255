#pragma once

#include "bake/prelude.h"
#include "engine/core/node.h"

namespace bake::inline places {

/// A side of a plan. North is +Z and east is +X.
struct Side {
    static Side Read(const Node& name);

    Vec3 outward;
    /// The axis that a wall on this side runs along: 0 for X, 2 for Z.
    int along;

    int Across() const { return 2 - along; }
    /// Where a box ends on this side.
    float EdgeOf(const Bounds& box) const { return (outward[Across()] > 0 ? box.max : box.min)[Across()]; }
    /// The turn that puts a thing's back to this side.
    float BackTurn() const { return glm::degrees(std::atan2(-outward.x, -outward.z)); }
};

inline constexpr Side kSides[] = {{{0, 0, 1}, 0}, {{1, 0, 0}, 2}, {{0, 0, -1}, 0}, {{-1, 0, 0}, 2}};

/// A point of the plan, at a height.
inline Vec3 Raised(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vec2 Flat(Vec3 point) {
    return {point.x, point.z};
}

/// The ground that a box covers.
inline Rect Flat(const Bounds& box) {
    return {Flat(box.min), Flat(box.Size())};
}

}
