#pragma once

#include <span>

#include "bake/props/shape.h"

namespace bake::inline places {

Rect Between(Vec2 min, Vec2 max);
/// What two rectangles have in common; its size is not positive if that is nothing.
Rect Intersection(const Rect& a, const Rect& b);
bool HasArea(const Rect& rect);

/// What is left of a rectangle round its holes, as a few rectangles.
std::vector<Rect> Subtract(const Rect& whole, std::span<const Rect> holes);

/// A flat piece of floor, wall or ceiling. Its coordinates are the place's own along two axes, so patterns line up.
struct Plane {
    Vec3 origin;
    Vec3 u;
    Vec3 v;
    Vec3 normal;

    Vec3 At(Vec2 point, float out = 0) const { return origin + u * point.x + v * point.y + normal * out; }
    /// The box over a rectangle, between two distances from the plane.
    Bounds Slab(const Rect& rect, float from, float to) const;
};

/// A grid over a rectangle with holes, of cells no longer than `cell`. Its texture coordinates are in metres.
Shape Sheet(const Plane& plane, const Rect& whole, std::span<const Rect> holes, float cell);

/// A profile of (distance from the plane, height) points, from the bottom up, run along `u` between two ends.
Shape Moulding(const Plane& plane, float from, float to, std::span<const Vec2> profile);

}
