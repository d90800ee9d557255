#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline camera {
class CameraController;
class TransitionMotor;
class YawPitchMotor;
}

namespace game::inline cat {

/// Swings the rig round to the cat's face for a cut-scene, and back to where it was.
class OrvelCameraTransitions : public Component {
public:
    void OnCutSceneStart(Quat playerRotation);
    void OnCutSceneEnd();

private:
    void OnCreate() override;
    void FreeFace();
    void FreeDefault();

    Ref<CameraController> cameraController;
    Ref<TransitionMotor> toDefault;
    Ref<TransitionMotor> toFace;
    Ref<YawPitchMotor> motorDefault;
    Ref<YawPitchMotor> motorFace;
};

}
