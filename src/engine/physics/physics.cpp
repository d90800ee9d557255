/*
 * Puts questions about space into the form that the simulation takes, and drives the simulation
 * from the hooks of the physics step. The overlap and sphere tests build a temporary Bullet shape
 * and a pose for each call. The rules on what may collide are kept on the colliders themselves and
 * in the space's layer masks, and are changed in both directions at once.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/bullet/space.h"
#include "engine/physics/collider.h"

namespace engine::inline physics {
namespace {

/// Further than any level is wide.
constexpr float kLongestRay = 1000;

}

Physics::Physics() : space(std::make_unique<Space>()) {}
Physics::~Physics() = default;

std::optional<Hit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, const Filter& filter) {
    // Gathers every hit and keeps the front one, so it relies on the nearest-first order and costs
    // as much as `RaycastAll`.
    const auto hits = RaycastAll(origin, direction, length, filter);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Hit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length, const Filter& filter) {
    // An infinite length is cut to 1000 here, which keeps the ray's end finite.
    return space->Ray(origin, Normalized(direction), std::min(length, kLongestRay), filter);
}

std::optional<Hit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float length, const Filter& filter) {
    return space->Sweep(btSphereShape(radius), ToBullet(origin, kNoRotation), Normalized(direction),
                        std::min(length, kLongestRay), filter);
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, const Filter& filter) {
    return space->Overlap(btSphereShape(radius), ToBullet(center, kNoRotation), filter);
}

std::vector<Collider*> Physics::OverlapCapsule(Vec3 from, Vec3 to, float radius, const Filter& filter) {
    // Equal ends leave no direction to normalise, and the form is then just a sphere.
    if (from == to) return OverlapSphere(from, radius, filter);
    const btQuaternion along = shortestArcQuat(ToBullet(kUp), ToBullet(Normalized(to - from)));
    const btTransform pose(along, ToBullet((from + to) * 0.5f));
    // Bullet's capsule stands along Y, and its height runs between the centres of its caps. Ends 2
    // apart with radius 0.5 thus make a form 3 long.
    return space->Overlap(btCapsuleShape(radius, glm::distance(from, to)), pose, filter);
}

std::vector<Collider*> Physics::OverlapBox(Vec3 center, Vec3 size, Quat rotation, const Filter& filter) {
    // Bullet takes half extents: a size of (2, 1, 4) becomes (1, 0.5, 2).
    btBoxShape box(ToBullet(size * 0.5f));
    box.setMargin(0);
    return space->Overlap(box, ToBullet(center, rotation), filter);
}

Forms Physics::Scenery(const Filter& filter) {
    return space->Scenery(filter);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    for (auto [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Removing the entry first keeps repeated calls from piling up duplicates, and is all that
        // ending the rule needs. Entries whose collider is gone are dropped along the way.
        std::erase_if(one->ignored, [other](const Ref<Collider>& entry) { return !entry || entry.Get() == other; });
        if (ignore) one->ignored.emplace_back(other);
        one->Reshape();
    }
}

void Physics::IgnoreLayers(Layer a, Layer b, bool ignore) {
    // Both masks change together, so the answer is the same whichever layer is asked. Naming one
    // layer twice just repeats the same change.
    for (auto [one, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = space->meetingLayers[one.index];
        mask = ignore ? mask.Without(other) : mask.With(other);
    }
}

void Physics::BeforePhysicsStep() {
    space->Show(1);
}

void Physics::OnPhysicsStep() {
    space->Step();
}

void Physics::AfterPhysics() {
    space->Show(Time().PhysicsLag());
}

}
