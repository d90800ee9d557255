/*
 * Drives a car through its wheel colliders, axle by axle. While `canControll` is set, each physics
 * step reads the joystick and writes torque, steering and brakes to the wheels, and each frame
 * derives the engine and tyre sounds from the speed and the same stick value. `CancelExecution`
 * clears what the last step left on the wheels. The wheel meshes are posed in the late frame
 * whether or not anyone is driving.
 */
#include "game/world/rides/simple_car.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline world {
namespace {

/// The engine's pitch at idle, and how much it rises at full speed.
constexpr float kIdlePitch = 0.8f;
// Added to the idle pitch, so flat out the engine plays at 0.8 + 0.9 = 1.7.
constexpr float kRevvingPitch = 0.9f;
constexpr float kIdleVolume = 0.35f;
/// Metres a second at which the engine sounds flat out.
constexpr float kFullSpeed = 4;
/// A tyre that grips less than this, on a car going faster, squeals.
constexpr float kSkidGrip = 0.5f;
constexpr float kSkidSpeed = 1.2f;
// The least time in seconds between two squeals, or a long slide would start one on every frame.
constexpr float kSkidPause = 0.6f;

// Visits the left wheel, then the right, leaving out a side with no collider. The mesh may be
// null, so a visitor that uses it must check.
template <class Visit>
void ForEachWheel(const Axes& axle, Visit visit) {
    for (const auto& [collider, mesh] : {std::pair(&axle.leftWheelCollider, &axle.leftWheelMesh),
                                         std::pair(&axle.rightWheelCollider, &axle.rightWheelMesh)}) {
        if (WheelCollider* wheel = collider->Get()) visit(*wheel, mesh->Get());
    }
}

}

void Axes::Describe(Type<Axes>& type) {
    type.Field("motor", &Axes::motor)
        .Field("steering", &Axes::steering)
        .Field("leftWheelCollider", &Axes::leftWheelCollider)
        .Field("rightWheelCollider", &Axes::rightWheelCollider)
        .Field("leftWheelMesh", &Axes::leftWheelMesh)
        .Field("rightWheelMesh", &Axes::rightWheelMesh);
}

void SimpleCar::Describe(Type<SimpleCar>& type) {
    type.Field("applyVisual", &SimpleCar::applyVisual)
        .Field("maxMotorTorque", &SimpleCar::maxMotorTorque)
        .Field("maxSteeringAngle", &SimpleCar::maxSteeringAngle)
        .Field("brakeTorque", &SimpleCar::brakeTorque)
        .Field("decelerationForce", &SimpleCar::decelerationForce)
        .Field("axes", &SimpleCar::axes)
        .Field("engineSource", &SimpleCar::engineSource)
        .Field("tyreSource", &SimpleCar::tyreSource)
        .Field("skidSound", &SimpleCar::skidSound)
        .Field("hornSound", &SimpleCar::hornSound)
        .Field("canControll", &SimpleCar::canControll)
        .Field("input", &SimpleCar::input)
        .Field("move", &SimpleCar::move)
        .Field("motor", &SimpleCar::motor)
        .Field("steering", &SimpleCar::steering)
        .Method("Execute", &SimpleCar::Execute)
        .Method("CancelExecution", &SimpleCar::CancelExecution);
}

void SimpleCar::CancelExecution() {
    canControll = false;
    // Left to itself the car rolls to a stop rather than driving on with the last push.
    input = move = Vec2(0);
    motor = steering = 0;
    // The physics step returns early from now on, so whatever is written here stays on the wheels.
    // Only powered axles get the slowing brake; the others are released.
    for (const Axes& axle : axes) {
        ForEachWheel(axle, [&](WheelCollider& wheel, Object*) {
            wheel.motorTorque = 0;
            wheel.steerAngle = 0;
            wheel.brakeTorque = axle.motor ? decelerationForce : 0;
        });
    }
    if (engineSource) engineSource->Stop();
}

void SimpleCar::OnPhysicsStep() {
    if (!canControll) return;
    move = input = InputUtils::Joystick.GetAxes();
    motor = maxMotorTorque * move.y;
    steering = maxSteeringAngle * move.x;
    const bool braking = Use<Input>().Held(Key::Space);
    for (const Axes& axle : axes) {
        ForEachWheel(axle, [&](WheelCollider& wheel, Object*) {
            if (axle.steering) wheel.steerAngle = steering;
            if (axle.motor) {
                // With no push on the stick the powered wheels brake gently instead of coasting
                // on.
                wheel.brakeTorque = motor == 0 ? decelerationForce : 0;
                wheel.motorTorque = motor;
            }
            // Comes after the line that sets the slowing brake, so that the handbrake overrides
            // it, and it acts on every axle, powered or not.
            if (braking) wheel.brakeTorque = brakeTorque;
        });
    }
}

void SimpleCar::OnFrame() {
    if (!canControll) return;
    if (InputUtils::Attack.IsDown() && tyreSource && hornSound) tyreSource->PlayOneShot(hornSound);
    SoundEngineAndTyres();
}

void SimpleCar::SoundEngineAndTyres() {
    if (!engineSource) return;
    const Body* body = Get<Body>();
    const float speed = body ? glm::length(body->Velocity()) : 0;
    // Speed or half the push counts, whichever is greater, so the engine answers the stick before
    // the car moves. At 1 m/s and full push that is max(0.25, 0.5) = 0.5, giving a pitch of 1.25
    // and a volume of 0.675.
    const float revs = std::clamp(std::max(speed / kFullSpeed, std::abs(move.y) * 0.5f), 0.0f, 1.0f);
    engineSource->pitch = kIdlePitch + kRevvingPitch * revs;
    engineSource->volume = kIdleVolume + (1 - kIdleVolume) * revs;
    if (!engineSource->IsPlaying()) engineSource->Play();

    if (!tyreSource || !skidSound || speed < kSkidSpeed || Time().now - lastSkid < kSkidPause) return;
    bool sliding = false;
    for (const Axes& axle : axes) {
        // One sliding wheel is enough, but a wheel off the ground never counts, however low its
        // grip.
        ForEachWheel(axle,
                     [&](WheelCollider& wheel, Object*) { sliding |= wheel.IsGrounded() && wheel.Grip() < kSkidGrip; });
    }
    if (!sliding) return;
    tyreSource->PlayOneShot(skidSound, 0.7f);
    lastSkid = Time().now;
}

void SimpleCar::OnLateFrame() {
    if (!applyVisual) return;
    for (const Axes& axle : axes) {
        ForEachWheel(axle, [&](WheelCollider& wheel, Object* mesh) {
            if (!mesh) return;
            Vec3 position;
            Quat rotation;
            wheel.Pose(position, rotation);
            mesh->SetPosition(position);
            mesh->SetRotation(rotation);
        });
    }
}

}
