/*
 * Moves the rig between two motors by activating the transition that leads to each. The target's
 * yaw is first held in a narrow band, and a delayed call opens it to the full circle once the
 * swing is over.
 */
#include "game/cat/camera/orvel_camera_transitions.h"

#include "engine/camera/camera_controller.h"

namespace game::inline cat {
namespace {

constexpr float kFaceLeeway = 0.2f;
constexpr float kDefaultLeeway = 0.001f;
constexpr float kSettleTime = 0.2f;

}

void OrvelCameraTransitions::OnCreate() {
    cameraController = Get<CameraController>();
    toDefault = cameraController->GetMotor<TransitionMotor>("ToDefault");
    toFace = cameraController->GetMotor<TransitionMotor>("ToFace");
    motorDefault = cameraController->GetMotor<YawPitchMotor>("3rd Person Follow");
    motorFace = cameraController->GetMotor<YawPitchMotor>("Face");
}

void OrvelCameraTransitions::OnCutSceneStart(Quat playerRotation) {
    // Half a turn from the player's heading looks at the face. A heading of 30 gives 210, held
    // between 209.8 and 210.2.
    const float newYaw = ToEuler(playerRotation).y + 180;
    motorFace->LimitYaw(newYaw - kFaceLeeway, newYaw + kFaceLeeway);
    cameraController->ActivateMotor(*toFace);
    After(toFace->transitionTime, &OrvelCameraTransitions::FreeFace);
}

void OrvelCameraTransitions::OnCutSceneEnd() {
    // A motor that is not active stands still, so this is the yaw from before the cut-scene.
    const float yaw = motorDefault->yaw;
    motorDefault->LimitYaw(yaw - kDefaultLeeway, yaw + kDefaultLeeway);
    cameraController->ActivateMotor(*toDefault);
    // The yaw is held for 0.2 longer than the transition, whereas the face is freed right at its
    // end.
    After(toDefault->transitionTime + kSettleTime, &OrvelCameraTransitions::FreeDefault);
}

void OrvelCameraTransitions::FreeFace() {
    motorFace->LimitYaw(-180, 180);
}

void OrvelCameraTransitions::FreeDefault() {
    motorDefault->LimitYaw(-180, 180);
}

}
