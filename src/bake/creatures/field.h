#pragma once

#include <vector>

#include "bake/prelude.h"
#include "engine/core/node.h"

namespace bake::inline creatures {

/// A round cone from `a` to `b`, squeezed by `scale` about `a`. With both ends in one place it is an ellipsoid.
struct Shape {
    Vec3 a{0}, b{0};
    float radiusA = 1, radiusB = 1;
    Vec3 scale{1};
    /// Turns the axes along which `scale` squeezes.
    Quat axes = kNoRotation;
    /// Width of the smooth joint with the shapes before it.
    float blend = 0;
    /// Cuts a hollow instead of adding.
    bool carve = false;
    int bone = 0;

    /// Signed distance, exact on the surface and approximate away from it.
    float Distance(Vec3 point) const;
    /// No point of the shape is further than this from the segment between its ends.
    float Reach() const;
    /// The same shape on the other side of the body.
    Shape Mirrored() const;
};

/// Reads `at` and `size` as an ellipsoid, or `line`, a list of [x, y, z, radius], as a run of cones. Both take
/// `squeeze`, `turn`, `blend` and `carve`; `smooth` bends a line into a curve through its points.
std::vector<Shape> ReadShapes(const Node& node);
/// The points of a `line`.
std::vector<Vec4> ReadLine(const Node& node);

/// Shapes joined smoothly, in order, into one solid.
struct Field {
    std::vector<Shape> shapes;

    float Distance(Vec3 point) const;
    Vec3 Normal(Vec3 point, float step) const;
    /// The nearest point of the surface, for a point that is close to it.
    Vec3 Project(Vec3 point) const;
    /// Where the surface is met coming from outside, against `facing`, along the line through `point`.
    Vec3 Drape(Vec3 point, Vec3 facing) const;
    /// 0 in the open to 1 deep in a crease.
    float Occlusion(Vec3 point, Vec3 normal, float reach) const;
};

inline Vec3 MirrorPoint(Vec3 point) {
    return {-point.x, point.y, point.z};
}
inline Vec3 MirrorAngles(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

}
