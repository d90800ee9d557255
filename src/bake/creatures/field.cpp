/*
 * Measures solids made of squeezed round cones and ellipsoids by signed distance, negative inside.
 * ReadShapes makes the shapes from a recipe node, Field::Distance folds them together in list
 * order, and the other queries of Field learn about the surface by sampling that distance. The
 * order matters: a carving cuts what comes before it and leaves later shapes whole.
 */
#include "bake/creatures/field.h"

#include "bake/creatures/curves.h"

#include <algorithm>
#include <cmath>

namespace bake::inline creatures {
namespace {

constexpr float kFar = 1e6f;
constexpr float kTiny = 1e-12f;

float SmoothMin(float a, float b, float width) {
    if (width <= 0) return std::min(a, b);
    const float overlap = std::max(width - std::abs(a - b), 0.0f) / width;
    return std::min(a, b) - overlap * overlap * width / 4;
}

float Smallest(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

}

float Shape::Distance(Vec3 point) const {
    const Quat toLocal = glm::conjugate(axes);
    const bool turned = axes.w != 1;
    const Vec3 local = (turned ? toLocal * (point - a) : point - a) / scale;
    const Vec3 axis = (turned ? toLocal * (b - a) : b - a) / scale;

    Vec3 offset = local;
    float radius = radiusA;
    if (const float length = glm::length(axis); length > 0) {
        // The nearest of the spheres that sweep the cone lies off the foot of the perpendicular by the taper.
        const float along = glm::dot(local, axis) / length;
        const float across = std::sqrt(std::max(glm::dot(local, local) - along * along, 0.0f));
        // With radii 0.1 and 0.3 over a length of 1 the taper is 0.2; a point 0.5 along and 0.4
        // across then moves on by 0.08, to t = 0.58. The clamp keeps the root below above zero.
        const float taper = std::clamp((radiusB - radiusA) / length, -0.99f, 0.99f);
        const float t = std::clamp((along + across * taper / std::sqrt(1 - taper * taper)) / length, 0.0f, 1.0f);
        offset = local - axis * t;
        radius = glm::mix(radiusA, radiusB, t);
    }
    const float span = glm::length(offset);
    const float slope = glm::length(offset / scale);
    // The gradient of span has length slope / span, and dividing by it turns the squeezed distance
    // into a true one to first order. At the centre it can't be divided by, so the smallest
    // half-width is taken.
    return slope < kTiny ? -radius * Smallest(scale) : (span - radius) * span / slope;
}

float Shape::Reach() const {
    return std::max(radiusA, radiusB) * std::max({scale.x, scale.y, scale.z});
}

Shape Shape::Mirrored() const {
    Shape other = *this;
    other.a = MirrorPoint(a);
    other.b = MirrorPoint(b);
    // A turn about x looks the same in the mirror, while turns about y and z reverse.
    other.axes = Quat(axes.w, axes.x, -axes.y, -axes.z);
    return other;
}

std::vector<Vec4> ReadLine(const Node& node) {
    constexpr int kSteps = 4;
    const auto points = node["line"].As<std::vector<Vec4>>();
    if (points.size() < 2) node.Fail("a line needs two points or more");
    if (!node.Get("smooth", false)) return points;
    std::vector<Vec4> curve;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // An end has no neighbour beyond it, so one is extended in a straight line, which makes
        // the slope there the segment itself.
        const Vec4 before = i > 0 ? points[i - 1] : 2.0f * points[i] - points[i + 1];
        const Vec4 after = i + 2 < points.size() ? points[i + 2] : 2.0f * points[i + 1] - points[i];
        for (int step = 0; step < kSteps; ++step) {
            curve.push_back(Hermite(points[i], (points[i + 1] - before) / 2.0f, points[i + 1],
                                    (after - points[i]) / 2.0f, float(step) / kSteps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

std::vector<Shape> ReadShapes(const Node& node) {
    Shape shape{.scale = node.Get("squeeze", Vec3(1)),
                .axes = node.Get("turn", kNoRotation),
                .blend = node.Get("blend", 0.0f),
                .carve = node.Get("carve", false)};
    if (!node.Has("line")) {
        shape.a = shape.b = node["at"].As<Vec3>();
        // The radii stay 1, so the size gives half-widths. Distance divides by them, hence the
        // check.
        shape.scale *= node["size"].As<Vec3>();
        if (Smallest(shape.scale) <= 0) node.Fail("a size must be positive");
        return {shape};
    }
    std::vector<Shape> cones;
    const std::vector<Vec4> points = ReadLine(node);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        shape.a = points[i];
        shape.b = points[i + 1];
        shape.radiusA = points[i].w;
        shape.radiusB = points[i + 1].w;
        cones.push_back(shape);
        // Blending the later cones too would swell every joint.
        shape.blend = 0;
    }
    return cones;
}

float Field::Distance(Vec3 point) const {
    float distance = kFar;
    for (const Shape& shape : shapes) {
        const float own = shape.Distance(point);
        // Without a blend, a carving takes the larger of distance and -own: at -0.3 in the solid
        // and -0.1 in the hollow the result is 0.1, outside.
        distance = shape.carve ? -SmoothMin(-distance, own, shape.blend) : SmoothMin(distance, own, shape.blend);
    }
    return distance;
}

Vec3 Field::Normal(Vec3 point, float step) const {
    Vec3 gradient{0};
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 nudge{0};
        nudge[axis] = step;
        gradient[axis] = Distance(point + nudge) - Distance(point - nudge);
    }
    return glm::length(gradient) < kTiny ? Vec3(0, 1, 0) : glm::normalize(gradient);
}

Vec3 Field::Project(Vec3 point) const {
    constexpr float kStep = 1e-4f;
    for (int i = 0; i < 2; ++i) point -= Normal(point, kStep) * Distance(point);
    return point;
}

Vec3 Field::Drape(Vec3 point, Vec3 facing) const {
    constexpr int kSteps = 64;
    constexpr float kCaution = 0.6f;
    // Stepping by the signed distance settles on the surface from either side of it.
    for (int i = 0; i < kSteps; ++i) point -= facing * (Distance(point) * kCaution);
    return point;
}

float Field::Occlusion(Vec3 point, Vec3 normal, float reach) const {
    constexpr int kSamples = 4;
    float hidden = 0;
    for (int i = 1; i <= kSamples; ++i) {
        const float height = reach * float(i) / kSamples;
        // Over flat ground the distance equals the height and nothing is hidden; a wall that
        // halves it hides half.
        hidden += std::clamp(1 - Distance(point + normal * height) / height, 0.0f, 1.0f);
    }
    return hidden / kSamples;
}

}
