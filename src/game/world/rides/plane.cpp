#include "game/world/rides/plane.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/world/rides/flight_controller.h"

namespace game::inline world {
namespace {

/// The flight camera takes a moment to come round behind before the push starts.
constexpr float kTakeOffDelay = 0.1f;
/// The keys take over pitch or roll from the aim when held past this.
constexpr float kOverride = 0.25f;
/// A ceiling pushes it down this far in a step.
constexpr float kCeilingPush = 0.1f;

}

void Plane::Describe(Type<Plane>& type) {
    type.Field("controller", &Plane::controller)
        .Field("thrust", &Plane::thrust)
        .Field("turnTorque", &Plane::turnTorque)
        .Field("forceMult", &Plane::forceMult)
        .Field("sensitivity", &Plane::sensitivity)
        .Field("aggressiveTurnAngle", &Plane::aggressiveTurnAngle)
        .Field("pitch", &Plane::pitch)
        .Field("yaw", &Plane::yaw)
        .Field("roll", &Plane::roll)
        .Field("yMax", &Plane::yMax)
        .Field("isActive", &Plane::isActive)
        .Field("flightCameraPath", &Plane::flightCameraPath)
        .Field("flightCamera", &Plane::flightCamera)
        .Method("Execute", &Plane::Execute)
        .Method("CancelExecution", &Plane::CancelExecution);
}

void Plane::OnCreate() {
    rigid = Get<Body>();
    SetUpFlightCamera();
}

void Plane::SetUpFlightCamera() {
    if (flightCameraPath)
        flightCamera = Instantiate(flightCameraPath, {.position = Owner().Position(), .rotation = Owner().Rotation()});
    controller = flightCamera ? flightCamera->Get<MouseFlightController>() : nullptr;
    if (!controller) {
        LogError("{}: Plane - Missing reference to MouseFlightController!", Owner().Name());
        return;
    }
    controller->aircraft = &Owner();
}

void Plane::Execute() {
    if (!flightCamera) SetUpFlightCamera();
    Run(TakeOff());
}

Routine Plane::TakeOff() {
    co_await Seconds(kTakeOffDelay);
    if (controller) controller->SetActive(true);
    if (rigid) rigid->kinematic = false;
    isActive = true;
    // The rush of the air, while it flies.
    if (AudioSource* air = Get<AudioSource>()) air->Play();
}

void Plane::CancelExecution() {
    isActive = false;
    if (controller) controller->SetActive(false);
    if (rigid) rigid->kinematic = true;
    pitch = yaw = roll = 0;
    if (AudioSource* air = Get<AudioSource>()) air->Stop();
}

void Plane::OnFrame() {
    if (!isActive) return;
    const Input& input = Use<Input>();
    const float sideways = input.Axis("Horizontal"), upwards = input.Axis("Vertical");
    rollOverride = std::abs(sideways) > kOverride;
    pitchOverride = std::abs(upwards) > kOverride;
    rollOverride = rollOverride || pitchOverride;

    const Vec3 steer = controller ? Autopilot(controller->MouseAimPos()) : Vec3(0);
    SetYaw(steer.y);
    SetPitch(pitchOverride ? upwards : steer.x);
    SetRoll(rollOverride ? sideways : steer.z);
}

Vec3 Plane::Autopilot(Vec3 target) const {
    const Object& self = Owner();
    const Vec3 local = glm::inverse(self.Rotation()) * (target - self.Position());
    const Vec3 towards = glm::length(local) < 1e-5f ? Vec3(0) : glm::normalize(local) * sensitivity;
    const Vec3 forward = self.Forward(), way = target - self.Position();
    const float offTarget =
        glm::length(forward) < 1e-5f || glm::length(way) < 1e-5f
            ? 0
            : glm::degrees(std::acos(std::clamp(glm::dot(forward, glm::normalize(way)), -1.0f, 1.0f)));
    const float yawing = std::clamp(towards.x, -1.0f, 1.0f);
    const float pitching = -std::clamp(towards.y, -1.0f, 1.0f);
    // Level wings on target, and banked right into the turn when well off it.
    const float banking = aggressiveTurnAngle == 0 ? 0 : Clamp01(offTarget / aggressiveTurnAngle);
    const float rolling = Lerp(self.Right().y, yawing, banking);
    return {pitching, yawing, rolling};
}

void Plane::OnPhysicsStep() {
    if (!isActive || !rigid) return;
    if (Owner().Position().y >= yMax) Owner().SetPosition(Owner().Position() - kUp * kCeilingPush);
    const Quat rotation = Owner().Rotation();
    rigid->AddForce(rotation * Vec3(0, 0, thrust * forceMult));
    rigid->AddTorque(rotation * (Vec3(turnTorque.x * pitch, turnTorque.y * yaw, -turnTorque.z * roll) * forceMult),
                     ForceMode::Acceleration);
}

}
