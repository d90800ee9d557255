#pragma once

#include "engine/scene/component.h"

namespace engine::inline physics {

class Body;

/// A wheel on a spring under the nearest body above it, which it holds up, drives, steers and brakes by a ray cast
/// down from its top. Its object is where the wheel's middle sits with the spring at rest; the model of the wheel is
/// a separate object, put where `Pose` says. On a kinematic body it only finds the ground, so that the model rests on
/// it.
class WheelCollider : public Component {
public:
    static void Describe(Type<WheelCollider>& type);

    /// The body that it carries, if that is in the simulation.
    Body* AttachedBody() const;
    bool IsGrounded() const { return grounded; }
    /// Turns a minute, forwards positive.
    float Rpm() const { return rpm; }
    /// 1 while the tyre holds the road, down to 0 as it slides.
    float Grip() const { return grip; }
    /// Where its model belongs: the middle of the wheel, turned by the steering and rolled by its travel.
    void Pose(Vec3& position, Quat& rotation) const;

    float radius = 0.3f;
    /// How far the spring lets the wheel rise above, or drop below, where it rests.
    float suspensionDistance = 0.1f;
    /// The spring's pull and its damping, for each kilogram of the body, so that they need no change with its mass.
    float spring = 100;
    float damper = 4;
    /// How hard the tyre grips, sideways and along the road.
    float friction = 2;
    /// How much of a sideways push tips the body over; 0 keeps it upright in any turn.
    float rollInfluence = 0.1f;

    /// Newton metres, forwards positive; a wheel with a motor torque does not brake.
    float motorTorque = 0;
    float brakeTorque = 0;
    /// Degrees about the body's vertical, positive to the right.
    float steerAngle = 0;

private:
    friend class Wheels;

    void OnEnable() override;
    void OnDisable() override;
    /// Makes its body take the wheel up again, or let it go.
    void TellBody();

    /// How far below its rest the spring has let the wheel down, as the simulation last found it.
    float drop = 0;
    float spin = 0;
    float rpm = 0;
    float grip = 1;
    bool grounded = false;
};

}
