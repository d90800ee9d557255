/*
 * Keeps a camera rig with whatever flies and turns an aim for it to steer by. Once `SetActive`
 * switches it on, the rig's position follows the aircraft either on physics steps or on frames, as
 * `useFixed` chooses. On each frame the aim is turned first, by the stick or else the gyroscope,
 * and the rig then swings towards it. The position methods turn the same state into far points for
 * the craft to steer at and for marks to be drawn at.
 */
#include "game/world/rides/flight_controller.h"

#include "engine/camera/camera_input.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/world/rides/device_rotation.h"
#include "services/device/device.h"

namespace game::inline world {
namespace {

/// Looking nearly straight up or down, the rig keeps its own up, or it would spin about the aim.
constexpr float kSteep = 0.9f;

}

void MouseFlightController::Describe(Type<MouseFlightController>& type) {
    type.Field("aircraft", &MouseFlightController::aircraft)
        .Field("mouseAim", &MouseFlightController::mouseAim)
        .Field("cameraRig", &MouseFlightController::cameraRig)
        .Field("cam", &MouseFlightController::cam)
        .Field("useFixed", &MouseFlightController::useFixed)
        .Field("camSmoothSpeed", &MouseFlightController::camSmoothSpeed)
        .Field("mouseSensitivity", &MouseFlightController::mouseSensitivity)
        .Field("aimDistance", &MouseFlightController::aimDistance)
        .Field("aimPitchLimit", &MouseFlightController::aimPitchLimit)
        .Field("frozenDirection", &MouseFlightController::frozenDirection)
        .Field("isMouseAimFrozen", &MouseFlightController::isMouseAimFrozen)
        .Field("isActive", &MouseFlightController::isActive)
        .Field("align2gyroSpeed", &MouseFlightController::align2gyroSpeed)
        .Field("enableGyroscopeCorrection", &MouseFlightController::enableGyroscopeCorrection)
        .Method("SetActive", &MouseFlightController::SetActive);
}

// A missing reference is only logged here, so the methods below check each one again before they
// use it.
void MouseFlightController::OnCreate() {
    if (!mouseAim) LogError("{}MouseFlightController - No mouse aim transform assigned!", Owner().Name());
    if (!cameraRig) LogError("{}MouseFlightController - No camera rig transform assigned!", Owner().Name());
    if (!cam) LogError("{}MouseFlightController - No camera transform assigned!", Owner().Name());
    // It follows what flies in the world's space, not as its child.
    Owner().SetParent(nullptr);
}

void MouseFlightController::OnStart() {
    if (Object* rig = FindByTag("CameraRig")) {
        // Inactive sources count too, and when there are several the last one found is kept. With
        // none, the stick's movement is taken as zero.
        for (CameraInput* source : rig->GetAllInChildren<CameraInput>(Include::Inactive)) inputSource = source;
    }
}

Camera* MouseFlightController::Cam() const {
    return cam ? cam->Get<Camera>() : nullptr;
}

void MouseFlightController::SetActive(bool active) {
    isActive = active;
    if (cam) cam->SetActive(active);
    if (!mouseAim) return;
    mouseAim->SetRotation(kNoRotation);
    // The aim has just been set to no rotation, so the offset is the inverse of the phone's
    // present turn. Multiplied by that same turn later, it gives no rotation, and the aim stays
    // put until the phone moves.
    if (active) gyroscopeOffset = mouseAim->Rotation() * glm::inverse(DeviceRotation::Get());
}

void MouseFlightController::OnPhysicsStep() {
    if (isActive && useFixed) Follow();
}

void MouseFlightController::Follow() {
    if (aircraft) Owner().SetPosition(aircraft->Position());
}

void MouseFlightController::OnFrame() {
    if (!isActive) return;
    if (!useFixed) Follow();
    if (!mouseAim || !cam || !cameraRig) return;
    TurnAim();

    const Vec3 aim = mouseAim->Forward();
    const Vec3 up = std::abs(aim.y) > kSteep ? cameraRig->Up() : kUp;
    // The exponential makes the swing independent of the frame rate: at speed 5, one frame of 0.02
    // s covers about 9.5% of the way, and two of 0.01 s cover the same together.
    const float share = 1 - std::exp(-camSmoothSpeed * Time().delta);
    cameraRig->SetRotation(glm::slerp(cameraRig->Rotation(), LookRotation(aim, up), share));
}

void MouseFlightController::TurnAim() {
    const Input& input = Use<Input>();
    // Holding V stores the direction, and `MouseAimPos` reports that while the aim itself can
    // still be turned to look about. Letting go puts the aim back on the stored direction.
    if (input.Down(Key::V)) {
        isMouseAimFrozen = true;
        frozenDirection = mouseAim->Forward();
    } else if (input.Up(Key::V)) {
        isMouseAimFrozen = false;
        mouseAim->SetRotation(LookRotation(frozenDirection));
    }
    const Vec2 movement = inputSource ? Vec2(inputSource->MovementX(), inputSource->MovementY()) : Vec2(0);
    if (glm::dot(movement, movement) > 0) {
        mouseAim->SetRotation(AngleAxis(-movement.y * mouseSensitivity, cam->Right()) * mouseAim->Rotation());
        mouseAim->SetRotation(AngleAxis(movement.x * mouseSensitivity, cam->Up()) * mouseAim->Rotation());
        LimitPitch();
        enableGyroscopeCorrection = true;
    } else if (Use<Device>().isAndroid) {
        FollowGyroscope();
    }
}

// Lowers or raises the aim to the limit while keeping its heading. With a limit of 45 degrees the
// tangent is 1, so an aim of (0, 0.8, 0.6) becomes (0, 0.6, 0.6) before it is normalized. An aim
// almost straight up or down has no heading to keep and is left as it is.
void MouseFlightController::LimitPitch() {
    const Vec3 aim = mouseAim->Forward();
    const float flat = glm::length(Vec2(aim.x, aim.z));
    if (aimPitchLimit <= 0 || flat < 1e-4f) return;
    const float limit = std::tan(glm::radians(aimPitchLimit));
    if (std::abs(aim.y) <= flat * limit) return;
    mouseAim->SetRotation(LookRotation(glm::normalize(Vec3(aim.x, std::copysign(flat * limit, aim.y), aim.z))));
}

void MouseFlightController::FollowGyroscope() {
    if (std::exchange(enableGyroscopeCorrection, false)) {
        LogInfo("{} gyro in charge - recenter", Owner().Name());
        gyroscopeOffset = mouseAim->Rotation() * glm::inverse(DeviceRotation::Get());
    }
    const Quat wanted = DeviceRotation::Get() * gyroscopeOffset;
    // The share is clamped because a long frame could push it past 1, and the result is normalized
    // because a linear blend of quaternions loses unit length.
    mouseAim->SetRotation(
        glm::normalize(glm::lerp(mouseAim->Rotation(), wanted, Clamp01(Time().delta * align2gyroSpeed))));
}

Vec3 MouseFlightController::BoresightPos() const {
    if (!aircraft) return Owner().Position() + Owner().Forward() * aimDistance;
    return aircraft->Position() + aircraft->Forward() * aimDistance;
}

Vec3 MouseFlightController::MouseAimPos() const {
    if (!mouseAim) return Owner().Position() + Owner().Forward() * aimDistance;
    return isMouseAimFrozen ? GetFrozenMouseAimPos() : mouseAim->Position() + mouseAim->Forward() * aimDistance;
}

Vec3 MouseFlightController::GetFrozenMouseAimPos() const {
    return mouseAim ? mouseAim->Position() + frozenDirection * aimDistance : Vec3(0);
}

}
