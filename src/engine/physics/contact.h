#pragma once

#include "engine/core/math.h"

namespace engine::inline physics {

class Collider;

/// Two solid colliders in touch, as one of them sees it.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    /// Out of the other collider, towards ours.
    Vec3 normal;
    /// The other's velocity less ours, from just before they met.
    Vec3 relativeVelocity;
};

}
