#include "game/world/rides/sleigh.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline world {
namespace {

/// What boarding gives it, along its nose.
constexpr float kPush = 2;
/// At and above this it turns as far as the stick asks, and sounds and sprays its fullest; slower, less so.
constexpr float kFullSpeed = 3;
constexpr float kSnowPerMetre = 6;

}

void Sleigh::Describe(Type<Sleigh>& type) {
    type.Extends<Vehicle>()
        .Field("hiss", &Sleigh::hiss)
        .Field("spray", &Sleigh::spray)
        .Field("turnRate", &Sleigh::turnRate)
        .Field("widest", &Sleigh::widest)
        .Field("grip", &Sleigh::grip)
        .Field("maxSpeed", &Sleigh::maxSpeed)
        .Field("heels", &Sleigh::heels);
}

void Sleigh::OnCreate() {
    Vehicle::OnCreate();
    _rigidbody = Get<Body>();
    startYaw = ToEuler(Owner().Rotation()).y;
    Show(0);
}

void Sleigh::Execute() {
    canControll = true;
    if (!_rigidbody) return;
    _rigidbody->kinematic = false;
    _rigidbody->AddForce(Owner().Forward() * kPush, ForceMode::VelocityChange);
    if (hiss) hiss->Play();
}

void Sleigh::CancelExecution() {
    canControll = false;
    if (_rigidbody) _rigidbody->kinematic = true;
    Show(0);
    if (hiss) hiss->Stop();
}

void Sleigh::OnPhysicsStep() {
    if (!canControll || !_rigidbody) return;
    Body& body = *_rigidbody;
    const float step = Time().delta;
    const Vec2 stick = InputUtils::Joystick.GetAxes();
    Vec3 velocity = body.Velocity();

    // Runners slide ahead and bite sideways.
    const Vec3 side = Owner().Right();
    velocity -= side * glm::dot(velocity, side) * Clamp01(grip * step);
    if (stick.y < 0) velocity *= 1 - Clamp01(heels * -stick.y * step);
    const float speed = glm::length(velocity);
    if (speed > maxSpeed) velocity *= maxSpeed / speed;
    body.SetVelocity(velocity);

    // It leans into a turn only as it gets going, so that it cannot spin on the spot, and never so far that it leaves
    // the run or stops going downhill.
    const float turned = DeltaAngle(startYaw, ToEuler(Owner().Rotation()).y);
    const bool atWidest = stick.x * turned > 0 && std::abs(turned) >= widest;
    Vec3 spin = body.AngularVelocity();
    spin.y = atWidest ? 0 : glm::radians(turnRate) * stick.x * Clamp01(speed / kFullSpeed);
    body.SetAngularVelocity(spin);
}

void Sleigh::OnFrame() {
    Vehicle::OnFrame();
    if (canControll && _rigidbody) Show(glm::length(_rigidbody->Velocity()));
}

void Sleigh::Show(float speed) {
    const float share = Clamp01(speed / kFullSpeed);
    if (hiss) {
        hiss->volume = share;
        hiss->pitch = 0.8f + 0.3f * share;
    }
    if (spray) spray->rate = speed * kSnowPerMetre;
}

}
