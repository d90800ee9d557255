#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/bullet/shape.h"

namespace engine::inline scene {
class Object;
}

namespace engine::inline physics {

class Collider;
class Rigid;
class Space;

/// What an entry of the broadphase is. Only some roles pair up, which keeps scenery from costing anything.
enum Role {
    kScenery = 1 << 0,     ///< A solid collider with no body.
    kCharacter = 1 << 1,   ///< A character controller.
    kPart = 1 << 2,        ///< A solid collider of a body.
    kPusher = 1 << 3,      ///< A solid collider of a creature's body.
    kTrigger = 1 << 4,     ///< A trigger with no body.
    kBodyTrigger = 1 << 5, ///< A trigger of a body.
    kDynamic = 1 << 6,     ///< A dynamic body as a whole.
    kKinematic = 1 << 7,   ///< A kinematic body as a whole.
};

/// The roles that one of `role` can meet.
int PartnersOf(Role role);

/// One collider in the broadphase, where queries, triggers and, if it is scenery, the bodies find it. It stays out of
/// Bullet's world, which visits all of its objects several times a step.
class Proxy {
public:
    Proxy(Space& space, Collider& collider);
    ~Proxy();
    Proxy(const Proxy&) = delete;

    /// The proxy that a broadphase entry stands for; none for a whole body.
    static Proxy* Of(const btBroadphaseProxy& entry);

    /// Catches up with its object's transform, its body and its form.
    void Follow();
    /// Makes the next `Follow` start afresh.
    void Invalidate();
    /// Shifts the shape on its object without building it again.
    void SetCenter(Vec3 center);

    Bounds WorldBounds() const;
    const btConvexShape& Convex() const { return static_cast<const btConvexShape&>(*shape.bullet); }
    bool IsTrigger() const { return role & (kTrigger | kBodyTrigger); }

    Collider& collider;
    const Object& owner;
    /// Counts up as proxies are made; it puts events and results in an order that can be repeated.
    const uint64_t id;
    Role role = kScenery;
    Rigid* rigid = nullptr;
    Shape shape;
    /// Where the shape lies on its body's object.
    btTransform onBody = btTransform::getIdentity();
    btCollisionObject object;
    /// The last step that saw it in a new place.
    uint64_t movedAt = 0;

private:
    void Enter(Rigid* body);
    void Leave();
    void Place();
    /// Wakes the bodies that may rest on this scenery.
    void WakeNeighbours();

    Space& space;
    bool stale = true;
    uint32_t seenMoves = 0;
    Vec3 scale{1};
};

}
