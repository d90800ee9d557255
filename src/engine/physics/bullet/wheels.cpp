/*
 * Drives one Bullet ray-cast vehicle from the settings of its wheel colliders. The constructor
 * adds a Bullet wheel for each collider and registers the vehicle with the world, whose steps then
 * update it and cast its rays through Space. Drive passes inputs in before a step and Report
 * copies results out after it. Both match colliders to Bullet's wheels by index, so a collider
 * that is gone is skipped and its slot stays.
 */
#include "engine/physics/bullet/wheels.h"

#include "engine/physics/bullet/space.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace engine::inline physics {
namespace {

/// Bullet's vehicle takes the body's axes by index: right, up and forward.
constexpr int kRightAxis = 0, kUpAxis = 1, kForwardAxis = 2;
/// Bullet rolls a wheel forwards about its left, in our left-handed space.
const btVector3 kAxle(-1, 0, 0);
const btVector3 kDown(0, -1, 0);
/// Bullet's springs give up above this many newtons; ours are strong enough for any body that a level has.
constexpr float kStrongestSpring = 1e6f;

/// Bullet brakes by the most impulse that a wheel may take in a substep.
float BrakeImpulse(const WheelCollider& wheel) {
    // Torque over radius is a force, and force times time an impulse: 100 at a radius of 0.5 is
    // 200 newtons, applied over half a physics step.
    return wheel.brakeTorque / std::max(wheel.radius, 0.01f) * Clock::kPhysicsStep / 2;
}

}

void* Wheels::Rays::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const Vec3 origin = FromBullet(from);
    const Vec3 path = FromBullet(to) - origin;
    const float length = glm::length(path);
    // A path of no length has no direction to divide out.
    if (length <= 0) return nullptr;
    const auto hits = space.Ray(origin, path / length, length, {.ignore = &vehicle});
    if (hits.empty()) return nullptr;
    result.m_hitPointInWorld = ToBullet(hits.front().point);
    result.m_hitNormalInWorld = ToBullet(hits.front().normal);
    // Bullet wants a share of the path, not a distance: a hit at 0.3 on a path of 0.6 gives 0.5.
    result.m_distFraction = hits.front().distance / length;
    // Bullet asks only whether there was ground, and treats all ground as fixed.
    return this;
}

Wheels::Wheels(Space& space, const Object& body, btRigidBody& chassis, const std::vector<WheelCollider*>& found,
               Vec3 center)
    : space(space), chassis(chassis), rays(space, body) {
    btRaycastVehicle::btVehicleTuning tuning;
    vehicle = std::make_unique<btRaycastVehicle>(tuning, &chassis, &rays);
    vehicle->setCoordinateSystem(kRightAxis, kUpAxis, kForwardAxis);
    chassis.setActivationState(DISABLE_DEACTIVATION);

    for (WheelCollider* wheel : found) {
        // Bullet measures from the centre of mass, in the chassis's own axes.
        const Vec3 onBody = glm::inverse(body.Rotation()) * (wheel->Owner().Position() - body.Position()) - center;
        // The spring hangs from above, so that at rest length the wheel sits where its object is.
        const Vec3 top = onBody + kUp * wheel->suspensionDistance;
        tuning.m_suspensionStiffness = wheel->spring;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = wheel->damper;
        // In centimetres, and twice the distance: 0.3 gives 60, which lets Bullet press the spring
        // past its mount.
        tuning.m_maxSuspensionTravelCm = wheel->suspensionDistance * 200;
        tuning.m_frictionSlip = wheel->friction;
        tuning.m_maxSuspensionForce = kStrongestSpring;
        btWheelInfo& info = vehicle->addWheel(ToBullet(top), kDown, kAxle, wheel->suspensionDistance, wheel->radius,
                                              tuning, wheel->steerAngle != 0);
        info.m_rollInfluence = wheel->rollInfluence;
        wheels.emplace_back(wheel);
    }
    space.world.addAction(vehicle.get());
}

// The world holds a bare pointer, which must go before the vehicle is destroyed.
Wheels::~Wheels() {
    space.world.removeAction(vehicle.get());
}

void Wheels::Drive() {
    bool pushed = false;
    for (int index = 0; index < std::ssize(wheels); ++index) {
        const WheelCollider* wheel = wheels[index].Get();
        if (!wheel) continue;
        // Written even when zero, since Bullet keeps the last force it was given.
        vehicle->applyEngineForce(wheel->motorTorque / std::max(wheel->radius, 0.01f), index);
        vehicle->setBrake(BrakeImpulse(*wheel), index);
        vehicle->setSteeringValue(glm::radians(wheel->steerAngle), index);
        pushed |= wheel->motorTorque != 0;
    }
    if (pushed) chassis.activate();
}

void Wheels::Report() {
    const float forwardSpeed = vehicle->getCurrentSpeedKmHour() / 3.6f;
    for (int index = 0; index < std::ssize(wheels); ++index) {
        WheelCollider* wheel = wheels[index].Get();
        if (!wheel) continue;
        const btWheelInfo& info = vehicle->getWheelInfo(index);
        wheel->grounded = info.m_raycastInfo.m_isInContact;
        // Zero at rest length and negative when pressed in: a length of 0.2 against a rest of 0.3
        // gives -0.1.
        wheel->drop = info.m_raycastInfo.m_suspensionLength - info.m_suspensionRestLength1;
        wheel->spin = info.m_rotation;
        wheel->grip = wheel->grounded ? info.m_skidInfo : 1;
        // Derived from the vehicle's speed, not the wheel's own turning: 10 m/s at a radius of 0.5
        // gives about 191.
        wheel->rpm = forwardSpeed / (2 * kPi * std::max(wheel->radius, 0.01f)) * 60;
    }
}

}
