#pragma once

#include <optional>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace engine::inline physics {

/// Where two shapes are nearest to each other, or where a cast met one.
struct Nearest {
    btVector3 point;  ///< On the target.
    btVector3 normal; ///< Out of the target.
    float distance;   ///< The gap, negative when they overlap; for a cast, how far it went.
};

/// The nearest points of a convex shape and a target, if the gap between them is at most `reach`.
std::optional<Nearest> FindNearest(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target,
                                   float reach);

/// Whether a convex shape overlaps a target. Cheaper than FindNearest when one lies deep inside the other.
bool Overlaps(const btConvexShape& shape, const btTransform& pose, const btCollisionObject& target);

/// Where a ray enters a target. A ray that starts inside misses it.
std::optional<Nearest> CastRay(const btVector3& origin, const btVector3& direction, float length,
                               const btCollisionObject& target);

/// Where a moving shape first meets a target. One that starts in touch with it and moves away misses it.
std::optional<Nearest> CastShape(const btConvexShape& shape, const btTransform& pose, const btVector3& direction,
                                 float length, const btCollisionObject& target);

}
