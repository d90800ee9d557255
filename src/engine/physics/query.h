#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/scene/layer.h"

namespace engine::inline scene {
class Object;
}

namespace engine::inline physics {

class Collider;

/// Which colliders a ray, a cast or an overlap test may find.
struct Filter {
    LayerMask layers = {};
    bool triggers = false;
    /// The colliders of this object and of everything under it are passed over.
    const Object* ignore = nullptr;
    /// A further test, if there is one.
    std::function<bool(const Collider&)> accept = {};
};

/// Where a ray or a cast met a collider.
struct Hit {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the centre of the sphere, went.
    float distance;
};

}
