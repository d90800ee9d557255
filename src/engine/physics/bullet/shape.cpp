/*
 * Builds the Bullet shape for a solid, together with its offset and the size of its box. The
 * points of hulls and meshes are stored relative to their mean, which the offset adds back, so
 * shape and offset belong together.
 */
#include "engine/physics/bullet/shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/convert.h"

namespace engine::inline physics {
namespace {

/// Bullet's own 4 cm is the size of a whole prop here.
constexpr float kMargin = 0.004f;
// Keeps flat solids from having no thickness, which MakeHull would divide by.
constexpr float kLeastHalfSize = 0.001f;

template <class Primitive>
std::unique_ptr<btCollisionShape> WithMargin(Vec3 half) {
    auto shape = std::make_unique<Primitive>(ToBullet(half));
    // Boxes and cylinders hold their margin inside the given size. It is at most half the thinnest
    // half size, so that a core is left: 0.001 gets 0.0005.
    shape->setMargin(std::min({kMargin, half.x / 2, half.y / 2, half.z / 2}));
    return shape;
}

/// A hull's margin lies outside its points, so they are drawn in by as much.
std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& points, Vec3 origin, Vec3 middle, Vec3 half) {
    const float margin = std::min({kMargin, half.x / 2, half.y / 2, half.z / 2});
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(margin);
    for (const Vec3& point : points) {
        // With a half size of 0.1 and a margin of 0.004, a point 0.1 from the middle goes to
        // 0.096, and the margin fills the rest.
        hull->addPoint(ToBullet(middle - origin + (point - middle) * (half - margin) / half), false);
    }
    hull->recalcLocalAabb();
    return hull;
}

}

Shape::Shape(const Solid& solid) {
    Bounds bounds;
    // The mean of a hull's points is sure to lie inside it, as the middle of their bounds is not.
    Vec3 origin(0);
    for (const Vec3& point : solid.points) {
        bounds.Add(point);
        origin += point / static_cast<float>(solid.points.size());
    }
    const bool hasPoints = !bounds.IsEmpty();
    const Vec3 half = glm::max((hasPoints ? bounds.Size() : solid.size) * 0.5f, kLeastHalfSize);
    offset = ToBullet(solid.center + origin, solid.rotation);
    size = half * 2.0f;

    switch (solid.kind) {
        case Solid::Kind::Box: bullet = WithMargin<btBoxShape>(half); break;
        case Solid::Kind::Cylinder: bullet = WithMargin<btCylinderShape>(half); break;
        case Solid::Kind::Sphere: bullet = std::make_unique<btSphereShape>(half.x); break;
        case Solid::Kind::Capsule:
            // Bullet's height runs between the centres of the caps: a radius of 0.3 and a half
            // height of 1 give 1.4. A capsule too short for its caps becomes a sphere.
            bullet = std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.0f));
            break;
        case Solid::Kind::Hull:
            bullet = hasPoints ? MakeHull(solid.points, origin, bounds.Center(), half) : WithMargin<btBoxShape>(half);
            break;
        case Solid::Kind::Mesh:
            triangles = std::make_unique<btTriangleMesh>();
            for (size_t first = 0; first < solid.indices.size(); first += 3) {
                const auto corner = [&](size_t i) { return ToBullet(solid.points[solid.indices[first + i]] - origin); };
                triangles->addTriangle(corner(0), corner(1), corner(2));
            }
            bullet = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            break;
    }
}

}
