#include "game/world/rides/simple_ride.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/scene/type.h"
#include "game/foundation/controls/input_utils.h"

namespace game::inline world {
namespace {

/// How fast the stick's movement is followed: a ride gathers way, and does not jerk.
constexpr float kSmoothing = 3;
/// Degrees of turn for the stick held fully aside, per unit of `rotationSensitivity`, in a frame.
constexpr float kTurnRate = 1.5f;
/// Metres in a frame at which the rumble is at its loudest.
constexpr float kLoudestStep = 0.05f;

}

void SimpleRide::Describe(Type<SimpleRide>& type) {
    type.Field("canControll", &SimpleRide::canControll)
        .Field("speed", &SimpleRide::speed)
        .Field("rideSensitivity", &SimpleRide::rideSensitivity)
        .Field("rotationSensitivity", &SimpleRide::rotationSensitivity)
        .Field("direction", &SimpleRide::direction)
        .Field("input", &SimpleRide::input)
        .Field("move", &SimpleRide::move)
        .Field("force", &SimpleRide::force)
        .Field("rumble", &SimpleRide::rumble)
        .Field("wheels", &SimpleRide::wheels)
        .Field("wheelRadius", &SimpleRide::wheelRadius)
        .Method("Execute", &SimpleRide::Execute)
        .Method("CancelExecution", &SimpleRide::CancelExecution);
}

void SimpleRide::OnCreate() {
    _rigidbody = Get<Body>();
}

void SimpleRide::CancelExecution() {
    canControll = false;
    input = move = Vec2(0);
    force = Vec3(0);
    if (rumble) rumble->Stop();
}

// By the frame, as the ride has always gone: a fixed step for a given stick, whatever the frame's length.
void SimpleRide::OnFrame() {
    if (!canControll) return;
    input = InputUtils::Joystick.GetAxes();
    move += (input - move) * Clamp01(Time().delta * kSmoothing);

    Owner().Rotate(Owner().Up(), rotationSensitivity * move.x * kTurnRate);
    const float push = speed * (move.x * move.x + move.y * move.y);
    force = direction * move.y * speed * rideSensitivity * push;
    const Vec3 step = Owner().Rotation() * force;
    Owner().SetPosition(Owner().Position() + step);
    Roll(glm::dot(step, Owner().Forward()));
}

void SimpleRide::Roll(float distance) {
    const float degrees = glm::degrees(distance / std::max(wheelRadius, 0.01f));
    for (const Ref<Object>& wheel : wheels) {
        if (wheel) wheel->SetLocalRotation(wheel->LocalRotation() * AngleAxis(degrees, {1, 0, 0}));
    }
    if (!rumble) return;
    rumble->volume = Clamp01(std::abs(distance) / kLoudestStep);
    if (!rumble->IsPlaying()) rumble->Play();
}

}
