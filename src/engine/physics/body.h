#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine::inline physics {

class Rigid;

enum class ForceMode {
    Force,          ///< Newtons, for one step.
    Acceleration,   ///< The same, whatever the mass.
    Impulse,        ///< Newton seconds.
    VelocityChange, ///< The same, whatever the mass.
};

/// Makes one rigid thing of the colliders at and under its object. Its fields may be changed at any time, and moving
/// its object puts it there. One that starts at rest on something starts asleep.
class Body : public Component {
public:
    Body();
    ~Body() override;
    static void Describe(Type<Body>& type);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    /// In radians a second.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 value);
    Vec3 VelocityAt(Vec3 point) const;
    Vec3 CenterOfMass() const;

    /// Forces and torques are in world space and act on the next step. A kinematic body ignores them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddForceAt(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp() { disturbed = true; }

    float mass = 1;
    /// Moved by its object alone. It pushes dynamic bodies and nothing pushes it.
    bool kinematic = false;
    bool useGravity = true;
    /// The rates at which it loses speed and spin, a second.
    float drag = 0.05f;
    float angularDrag = 0.3f;
    /// 1 for each world axis along which it may move, and about which it may turn; 0 locks one.
    Vec3 moveAxes{1};
    Vec3 turnAxes{1};
    /// The most spin that a torque can give it, in radians a second.
    float maxSpin = 12;
    /// Above 0, makes a kinematic body a creature's: it has contacts with scenery and other kinematic bodies too, and
    /// shoves what is loose aside with at most this force rather than crushing it.
    float pushForce = 0;

private:
    friend class Collider;
    friend class Proxy;
    friend class Rigid;
    friend class WheelCollider;

    /// What forces have added up to since the last step.
    struct Kick {
        Vec3 velocity{0};
        Vec3 spin{0};
        Vec3 angularImpulse{0};
    };

    void OnEnable() override;
    void OnDisable() override;
    /// Makes the colliders at and under its object look for their body again.
    void InvalidateColliders();

    std::unique_ptr<Rigid> rigid;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
    Kick kick;
    bool disturbed = false;
};

}
