/*
 * Holds a body's settings and velocities and gathers forces for the next physics step. The Add
 * methods sum into `kick`, while the setters write the velocities directly; input that is accepted
 * also sets `disturbed`, which keeps IsSleeping false. The Rigid lives from OnEnable to OnDisable,
 * and both have the colliders look for their body again.
 */
#include "engine/physics/body.h"

#include "engine/physics/bullet/space.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

namespace engine::inline physics {
namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// What a force amounts to over the time for which it acts.
Vec3 OverTime(Vec3 force, ForceMode mode) {
    // Force and Acceleration are rates and act over one step, so a steady push has to be added
    // anew for each step. The other two modes are already totals.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? force * Clock::kPhysicsStep : force;
}

}

Body::Body() = default;
Body::~Body() = default;

void Body::Describe(Type<Body>& type) {
    type.Field("mass", &Body::mass)
        .Field("kinematic", &Body::kinematic)
        .Field("useGravity", &Body::useGravity)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("moveAxes", &Body::moveAxes)
        .Field("turnAxes", &Body::turnAxes)
        .Field("maxSpin", &Body::maxSpin)
        .Field("pushForce", &Body::pushForce);
}

void Body::SetVelocity(Vec3 value) {
    // A NaN or infinity let in here would persist through later sums.
    if (kinematic || !IsFinite(value)) return;
    velocity = value;
    disturbed = true;
}

void Body::SetAngularVelocity(Vec3 value) {
    if (kinematic || !IsFinite(value)) return;
    angularVelocity = value;
    disturbed = true;
}

Vec3 Body::VelocityAt(Vec3 point) const {
    return velocity + glm::cross(angularVelocity, point - CenterOfMass());
}

Vec3 Body::CenterOfMass() const {
    // Without a Rigid, the object's position stands in for the centre.
    return Owner().Position() + (rigid ? Owner().Rotation() * rigid->LocalCenter() : Vec3(0));
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    if (kinematic || force == Vec3(0) || !IsFinite(force)) return;
    // Kept as a change of velocity: an Impulse of 6 on a mass of 2 adds 3, a VelocityChange of 6
    // adds 6.
    kick.velocity += OverTime(force, mode) / (IgnoresMass(mode) ? 1 : std::max(mass, kLeastMass));
    disturbed = true;
}

void Body::AddForceAt(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // The torque is passed on as an impulse, so the modes that ignore mass are multiplied by it: a
    // VelocityChange of 3 on a mass of 2 counts as 6.
    const Vec3 impulse = OverTime(force, mode) * (IgnoresMass(mode) ? mass : 1);
    AddTorque(glm::cross(point - CenterOfMass(), impulse), ForceMode::Impulse);
}

// Modes that ignore mass add to `spin`, the others to `angularImpulse`. The two stay apart because
// turning an impulse into spin takes the inertia, which is not held here.
void Body::AddTorque(Vec3 torque, ForceMode mode) {
    if (kinematic || torque == Vec3(0) || !IsFinite(torque)) return;
    (IgnoresMass(mode) ? kick.spin : kick.angularImpulse) += OverTime(torque, mode);
    disturbed = true;
}

bool Body::IsSleeping() const {
    return !disturbed && rigid && rigid->IsResting();
}

void Body::OnEnable() {
    rigid = std::make_unique<Rigid>(*Use<Physics>().space, *this);
    // The Rigid has to exist by the time Proxy::Follow reads it from the body.
    InvalidateColliders();
}

void Body::OnDisable() {
    rigid.reset();
    InvalidateColliders();
}

void Body::InvalidateColliders() {
    for (Collider* collider : Owner().GetAllInChildren<Collider>()) collider->Reshape();
}

}
