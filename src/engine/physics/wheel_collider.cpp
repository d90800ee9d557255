/*
 * Finds the body that a wheel belongs to, invalidates that body's rigid when the wheel is switched
 * on or off, and works out where the wheel's model goes. `Pose` uses the stored drop under a body
 * that is not kinematic, and otherwise casts its own ray.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/physics/body.h"
#include "engine/physics/bullet/rigid.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/type.h"

namespace engine::inline physics {

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.Field("radius", &WheelCollider::radius)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance)
        .Field("spring", &WheelCollider::spring)
        .Field("damper", &WheelCollider::damper)
        .Field("friction", &WheelCollider::friction)
        .Field("rollInfluence", &WheelCollider::rollInfluence)
        .Field("motorTorque", &WheelCollider::motorTorque)
        .Field("brakeTorque", &WheelCollider::brakeTorque)
        .Field("steerAngle", &WheelCollider::steerAngle);
}

// A body is returned only if it has a `rigid`, which is why `TellBody` uses that without a test.
Body* WheelCollider::AttachedBody() const {
    for (const Object* above = &Owner(); above; above = above->Parent()) {
        if (Body* body = above->Get<Body>(); body && body->rigid) return body;
    }
    return nullptr;
}

void WheelCollider::OnEnable() {
    TellBody();
}

void WheelCollider::OnDisable() {
    TellBody();
    // Otherwise a disabled wheel would go on reporting the ground it last stood on.
    grounded = false;
}

void WheelCollider::TellBody() {
    if (Body* body = AttachedBody()) body->rigid->Invalidate();
}

void WheelCollider::Pose(Vec3& position, Quat& rotation) const {
    const Object& body = AttachedBody() ? AttachedBody()->Owner() : Owner();
    float drop = this->drop;
    if (!AttachedBody() || AttachedBody()->kinematic) {
        // Nothing simulates the spring, so the wheel is let down onto whatever is under it.
        const Vec3 top = Owner().Position() + body.Up() * suspensionDistance;
        const Filter ground{.ignore = &body};
        const auto hit = Use<Physics>().Raycast(top, -body.Up(), suspensionDistance * 2 + radius, ground);
        // With radius 0.3 and suspension distance 0.1, the ray starts 0.1 above rest and is 0.5
        // long, just reaching the wheel's underside at full drop. A hit at 0.45 gives a drop of
        // 0.05; no hit gives the full 0.1.
        drop = hit ? hit->distance - radius - suspensionDistance : suspensionDistance;
        drop = std::clamp(drop, -suspensionDistance, suspensionDistance);
    }
    position = Owner().Position() - body.Up() * drop;
    // The rightmost turn applies first: the wheel rolls about its own axle, is then steered, and
    // then follows the body. `steerAngle` is in degrees, but `spin` is in radians.
    rotation = body.Rotation() * AngleAxis(steerAngle, kUp) * AngleAxis(glm::degrees(spin), kRight);
}

}
