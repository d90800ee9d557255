/*
 * Steers an orbiting motor once a frame and hands its framing to the boom, whose pose places the
 * rig. Enabling a controller enlists it with the rigs system, which calls Follow on the running
 * ones at present time. During a transition the target motor is already active and steerable, and
 * a fading difference from it hides the switch.
 */
#include "engine/camera/camera_controller.h"

#include "engine/camera/camera_input.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"

namespace engine::inline camera {

void CameraController::Describe(Type<CameraController>& type) {
    type.Field("anchor", &CameraController::anchor)
        .Field("camera", &CameraController::camera)
        .Field("input", &CameraController::input)
        .Field("motor", &CameraController::motor)
        .Field("subjectLayer", &CameraController::subjectLayer)
        .Field("subjectRadius", &CameraController::subjectRadius)
        .Group(&CameraController::boom);
}

void CameraController::OnEnable() {
    boom.Reset();
    Use<CameraRigs>().Enlist(*this);
}

void CameraController::ActivateMotor(YawPitchMotor& next) {
    motor = next;
    transition = nullptr;
}

void CameraController::ActivateMotor(TransitionMotor& next) {
    // Taken before the motor changes, so a transition begun in the middle of another starts from
    // the blended framing on show.
    const Framing from = CurrentFraming();
    motor = next.to;
    motor->zoom = next.zoom.value_or(motor->zoom);
    const Framing to = motor->GetFraming();
    // The yaw difference takes the short way round: from -170 to a motor at 170 it is 20, not
    // -340.
    departure = {DeltaAngle(to.yaw, from.yaw), from.pitch - to.pitch, from.distance - to.distance,
                 from.height - to.height};
    transition = next;
    transitionAge = 0;
}

Framing CameraController::CurrentFraming() const {
    const Framing to = motor->GetFraming();
    if (!transition) return to;
    const float left = 1 - glm::smoothstep(0.0f, 1.0f, InverseLerp(0, transition->transitionTime, transitionAge));
    return {to.yaw + departure.yaw * left, to.pitch + departure.pitch * left, to.distance + departure.distance * left,
            to.height + departure.height * left};
}

void CameraController::Follow() {
    if (!anchor || !motor) return;
    motor->Steer(input ? Vec2(input->ViewX(), input->ViewY()) : Vec2(0));
    transitionAge += Time().delta;
    // Ending it before the framing is computed makes a transition time of 0 a plain cut.
    if (transition && transitionAge >= transition->transitionTime) transition = nullptr;

    const Boom::Pose pose = boom.Follow(anchor->Position(), CurrentFraming(), Time().delta);
    Owner().SetPosition(pose.position);
    Owner().SetRotation(pose.rotation);
    if (!camera) return;
    LayerMask& layers = camera->layers;
    layers = pose.length < subjectRadius ? layers.Without(subjectLayer) : layers.With(subjectLayer);
}

void CameraRigs::Enlist(CameraController& controller) {
    // Drops dead entries, and this controller's own if it was enabled before, so it gets one turn
    // a frame.
    std::erase_if(controllers, [&](const Ref<CameraController>& entry) { return !entry || entry == &controller; });
    controllers.emplace_back(controller);
}

void CameraRigs::OnPresent() {
    for (CameraController* controller : controllers) {
        if (controller && controller->IsRunning()) controller->Follow();
    }
}

}
