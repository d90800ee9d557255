#include "game/cat/camera/orvel_camera_pitch_control.h"

#include "engine/camera/camera_controller.h"

namespace game::inline cat {

void OrvelCameraPitchControl::OnFrame() {
    const Ref controller = Get<CameraController>();
    const Ref next = controller->GetMotor<TransitionMotor>(isUp ? "To3rdDefault" : "To3rdLookUp");
    // The pitch of a cut-scene's motor must not end the cut-scene's view.
    if (controller->ActiveMotor() != next->to.Get() || (next->to->pitch < 0) == isUp) return;
    isUp = !isUp;
    controller->ActivateMotor(*next);
}

}
