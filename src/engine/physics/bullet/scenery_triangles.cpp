#include "engine/physics/bullet/scenery_triangles.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>

#include <array>
#include <span>

#include "engine/physics/bullet/convert.h"

namespace engine::inline physics {
namespace {

/// Turns every triangle of a mesh shape into a triangle of the world.
class Collect : public btInternalTriangleIndexCallback {
public:
    Collect(Triangles& triangles, const btTransform& pose) : triangles(triangles), pose(pose) {}

    void internalProcessTriangleIndex(btVector3* corners, int, int) override {
        const Vec3 a = FromBullet(pose * corners[0]), b = FromBullet(pose * corners[1]),
                   c = FromBullet(pose * corners[2]);
        // Ground is walked on from above, whichever way its triangles were wound.
        const bool upwards = glm::cross(b - a, c - a).y >= 0;
        triangles.Add(a, upwards ? b : c, upwards ? c : b);
    }

private:
    Triangles& triangles;
    const btTransform& pose;
};

/// Adds the faces of a convex form, each turned to look away from its middle.
void AddFaces(Triangles& triangles, std::span<const btVector3> corners, std::span<const unsigned int> indices,
              const btTransform& pose) {
    Vec3 middle(0);
    for (const btVector3& corner : corners) middle += FromBullet(pose * corner) / static_cast<float>(corners.size());
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const Vec3 a = FromBullet(pose * corners[indices[first]]);
        const Vec3 b = FromBullet(pose * corners[indices[first + 1]]);
        const Vec3 c = FromBullet(pose * corners[indices[first + 2]]);
        const bool outwards = glm::dot(glm::cross(b - a, c - a), a - middle) >= 0;
        triangles.Add(a, outwards ? b : c, outwards ? c : b);
    }
}

/// Most scenery is boxes, which need no hull to be found.
void AddBox(Triangles& triangles, const btVector3& half, const btTransform& pose) {
    // Corner i lies on the + side of x, y and z by its bits 1, 2 and 4; two triangles a side.
    static constexpr std::array<unsigned int, 36> kFaces = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                                            2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    std::array<btVector3, 8> corners;
    for (unsigned int i = 0; i < corners.size(); ++i) {
        corners[i] = {i & 1 ? half.x() : -half.x(), i & 2 ? half.y() : -half.y(), i & 4 ? half.z() : -half.z()};
    }
    AddFaces(triangles, corners, kFaces, pose);
}

}

/// Boxes and hulls are most of the scenery, and are kept as they are; anything else is turned into triangles at once.
struct Forms::Form {
    btTransform pose;
    /// A box's half size, margin included.
    btVector3 half{0, 0, 0};
    /// A hull's corners, in its own space, and its margin.
    std::vector<btVector3> corners;
    float margin = 0;
    Triangles triangles;
};

namespace {

void AddHull(Triangles& triangles, const btConvexShape& shape, const btTransform& pose) {
    btShapeHull hull(&shape);
    if (!hull.buildHull(shape.getMargin())) return;
    AddFaces(triangles, {hull.getVertexPointer(), static_cast<size_t>(hull.numVertices())},
             {hull.getIndexPointer(), static_cast<size_t>(hull.numIndices())}, pose);
}

}

Forms::Forms() = default;
Forms::Forms(Forms&&) noexcept = default;
Forms& Forms::operator=(Forms&&) noexcept = default;
Forms::~Forms() = default;

void Forms::Add(Form form) {
    forms.push_back(std::move(form));
}

Triangles Forms::Triangulate() const {
    Triangles triangles;
    for (const Form& form : forms) {
        if (!form.corners.empty()) {
            btConvexHullShape hull(&form.corners.front().x(), static_cast<int>(form.corners.size()));
            hull.setMargin(form.margin);
            AddHull(triangles, hull, form.pose);
        } else if (form.triangles.indices.empty()) {
            AddBox(triangles, form.half, form.pose);
        }
        for (size_t first = 0; first < form.triangles.indices.size(); first += 3) {
            const auto corner = [&](size_t i) { return form.triangles.points[form.triangles.indices[first + i]]; };
            triangles.Add(corner(0), corner(1), corner(2));
        }
    }
    return triangles;
}

void Triangles::Add(Vec3 a, Vec3 b, Vec3 c) {
    for (Vec3 corner : {a, b, c}) {
        indices.push_back(static_cast<int>(points.size()));
        points.push_back(corner);
    }
}

void AddForm(Forms& forms, const Proxy& proxy) {
    Forms::Form form{.pose = proxy.object.getWorldTransform()};
    const btCollisionShape& shape = *proxy.shape.bullet;
    if (proxy.shape.triangles) {
        Collect collect(form.triangles, form.pose);
        const btVector3 far(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        proxy.shape.triangles->InternalProcessAllTriangles(&collect, -far, far);
    } else if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        form.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
    } else if (shape.getShapeType() == CONVEX_HULL_SHAPE_PROXYTYPE) {
        const auto& hull = static_cast<const btConvexHullShape&>(shape);
        form.corners.assign(hull.getUnscaledPoints(), hull.getUnscaledPoints() + hull.getNumPoints());
        form.margin = hull.getMargin();
    } else if (shape.isConvex()) {
        AddHull(form.triangles, proxy.Convex(), form.pose);
    } else {
        return;
    }
    forms.Add(std::move(form));
}

}
