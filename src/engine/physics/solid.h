#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::inline physics {

/// The form of a collider at its object's scale.
struct Solid {
    /// Capsules and cylinders stand along Y.
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull, Mesh };

    Kind kind = Kind::Box;
    Vec3 center{0};
    Quat rotation = kNoRotation;
    /// The box round a primitive.
    Vec3 size{1};
    /// The corners of a hull or a mesh, and the triangles of a mesh.
    std::vector<Vec3> points = {};
    std::vector<uint32_t> indices = {};
};

}
