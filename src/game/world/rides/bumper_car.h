#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "game/world/interfaces.h"

namespace engine::inline physics {
class Body;
class Collider;
}

namespace game::inline world {

/// A circus bumper car. The cat that stands in it drives it with the joystick: it thrusts and turns with the last push
/// of the stick until the cat gets out. It is also the driver of the car's seat, which has it drive while it is
/// occupied.
class CircusCarController : public Component, public IExecutable {
public:
    static void Describe(Type<CircusCarController>& type);

    void Execute() override { isActive = true; }
    void CancelExecution() override;
    bool IsActive() const { return isActive; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerLeave(Collider& other) override;
    void OnContact(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    Routine ClearCollision();

    Ref<Body> _rigidbody;
    /// The last push of the stick that was not nothing.
    Vec2 move{0};
    std::vector<Ref<Collider>> colliders;
    /// The cat is in it.
    bool isActive = false;
    bool isCollision = false;
    /// Forward thrust at a full push, in newtons for each kilogram.
    float thrust = 10;
    /// Degrees a physics step at a full push aside.
    float turnRate = 1.5f;
};

/// The push between two bumper cars that meet: each shoves itself away from the other in three short impulses, the
/// harder the more they were going the same way.
class Bump : public Component {
public:
    static void Describe(Type<Bump>& type);

    Vec3 LastVelocity() const { return lastVelocity; }

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnContact(const Contact& contact) override;
    Routine ApplyForceSequentially(Vec3 force);

    /// Never pushed; a wall or a post of the arena.
    bool isStatic = false;
    Ref<Body> _rigidbody;
    /// The last car hit, and whether a hit is being answered.
    Ref<Object> lastCollidedEnemy;
    bool hasCollision = false;
    Vec3 lastVelocity{0};
    Vec3 direction{0};
    float angleForce = 0;
};

}
