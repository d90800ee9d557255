#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "engine/physics/solid.h"

namespace engine::inline physics {

/// A solid as Bullet knows it.
struct Shape {
    Shape() = default;
    explicit Shape(const Solid& solid);

    /// What a mesh shape reads its triangles from.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> bullet;
    /// Where it lies on its object, leaving scale aside.
    btTransform offset;
    /// The box round it.
    Vec3 size{0};
};

}
