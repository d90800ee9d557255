#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/query.h"
#include "engine/physics/triangles.h"
#include "engine/scene/system.h"

namespace engine::inline physics {

class Space;

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Steps the bodies, tells components of contacts and triggers, and answers questions about space. Those see a new or
/// reshaped collider at once, and one that was moved after the next step.
class Physics : public System {
public:
    Physics();
    ~Physics() override;

    /// The first collider that a ray enters; one that it starts inside does not count. `length` may be infinite.
    std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float length, const Filter& filter = {});
    /// Every collider that a ray enters, nearest first.
    std::vector<Hit> RaycastAll(Vec3 origin, Vec3 direction, float length, const Filter& filter = {});
    std::optional<Hit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length, const Filter& filter = {});

    /// The colliders that overlap a form, oldest first.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const Filter& filter = {});
    std::vector<Collider*> OverlapCapsule(Vec3 from, Vec3 to, float radius, const Filter& filter = {});
    std::vector<Collider*> OverlapBox(Vec3 center, Vec3 size, Quat rotation, const Filter& filter = {});

    /// The forms of the solid colliders that have no body, such as a navigation mesh is built from.
    Forms Scenery(const Filter& filter = {});

    /// Lets two colliders pass through each other unreported, or ends that.
    void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// The same for all colliders on two layers.
    void IgnoreLayers(Layer a, Layer b, bool ignore = true);

    void BeforePhysicsStep() override;
    void OnPhysicsStep() override;
    void AfterPhysics() override;

private:
    friend class Body;
    friend class CharacterController;
    friend class Collider;

    std::unique_ptr<Space> space;
};

}
