#include "game/world/rides/plane.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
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
/// How far ahead it looks for what it must clear, every so often, and from how high above itself it looks down.
constexpr float kLookAhead = 8;
constexpr float kLookEvery = 0.5f;
constexpr float kLookFrom = 30;
/// It makes for a point this far above its floor, as it comes round late.
constexpr float kPullUp = 1;
/// How many seconds on it looks to where it is being carried.
constexpr float kCarriedFor = 1;
/// The sine of the steepest dive that the keys may hold it in.
constexpr float kSteepestDive = 0.4f;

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
        .Field("clearance", &Plane::clearance)
        .Field("maxBank", &Plane::maxBank)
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

    const Vec3 aim = controller ? controller->MouseAimPos() : Vec3(0);
    const std::optional<Vec3> climb = controller ? ClimbTarget(aim) : std::nullopt;
    // Too low, it climbs whatever the keys say; and with a floor to keep to, the keys dive it no steeper than it can
    // pull out of in time.
    if (climb) rollOverride = pitchOverride = false;
    if (clearance > 0 && upwards < 0 && -Owner().Forward().y > kSteepestDive) pitchOverride = false;
    const Vec3 steer = controller ? Autopilot(climb.value_or(aim)) : Vec3(0);
    SetYaw(steer.y);
    SetPitch(pitchOverride ? upwards : steer.x);
    SetRoll(rollOverride ? sideways : steer.z);
    // Banked as far as it may go, it only levels its wings, which the right axis's height does.
    const float level = Owner().Right().y;
    if (maxBank > 0 && std::abs(level) > std::sin(glm::radians(maxBank)) && roll * level < 0) SetRoll(level);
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

std::optional<Vec3> Plane::ClimbTarget(Vec3 target) const {
    if (clearance <= 0) return std::nullopt;
    const Vec3 here = Owner().Position();
    Vec3 ahead = target - here;
    ahead.y = 0;
    const float away = glm::length(ahead);
    if (away < 1e-3f) return std::nullopt;
    ahead /= away;
    // Neither the leaf nor its rider is anything to clear.
    const Filter scenery{.ignore = &Owner()};
    float highest = -std::numeric_limits<float>::infinity();
    for (float distance = 0; distance <= kLookAhead; distance += kLookEvery) {
        const Vec3 above = here + ahead * distance + kUp * kLookFrom;
        if (const auto hit = Use<Physics>().Raycast(above, -kUp, 2 * kLookFrom, scenery))
            highest = std::max(highest, hit->point.y);
    }
    const float floor = std::min(highest + clearance, yMax);
    // Where the aim, and where its nose, would have it a little way on, against where it must be. It pulls up for the
    // nose too, or it would dive on through its floor before it turned.
    const float aimedHeight = here.y + (target.y - here.y) * std::min(kLookAhead / away, 1.0f);
    const Vec3 nose = Owner().Forward();
    const float flatNose = glm::length(Vec2(nose.x, nose.z));
    const float noseHeight = here.y + nose.y * kLookAhead / std::max(flatNose, 0.2f);
    // And for where it is carried, which lags behind where it points.
    const float carriedHeight = here.y + (rigid ? rigid->Velocity().y * kCarriedFor : 0);
    if (std::min({aimedHeight, noseHeight, carriedHeight}) >= floor) return std::nullopt;
    return here + ahead * kLookAhead + kUp * (floor + kPullUp - here.y);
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
