#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace engine::inline scene {
class Object;
}

namespace engine::inline physics {

class Space;
class WheelCollider;

/// Bullet's ray-cast vehicle for the wheels under one dynamic body. Its rays see what the body's queries see, never
/// the body itself or what rides on it.
class Wheels {
public:
    /// `center` is the centre of mass on the body's object.
    Wheels(Space& space, const Object& body, btRigidBody& chassis, const std::vector<WheelCollider*>& found,
           Vec3 center);
    ~Wheels();
    Wheels(const Wheels&) = delete;

    /// Hands the wheels' torques and steering to Bullet before a step.
    void Drive();
    /// Hands back what the step did to each wheel.
    void Report();

private:
    class Rays : public btVehicleRaycaster {
    public:
        Rays(Space& space, const Object& vehicle) : space(space), vehicle(vehicle) {}
        void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

    private:
        Space& space;
        const Object& vehicle;
    };

    Space& space;
    btRigidBody& chassis;
    std::vector<Ref<WheelCollider>> wheels;
    Rays rays;
    std::unique_ptr<btRaycastVehicle> vehicle;
};

}
