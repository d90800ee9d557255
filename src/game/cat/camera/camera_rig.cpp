/*
 * Builds a camera rig from two prefabs, and lets a marker object place a rig and switch it on and
 * off along with itself.
 */
#include "game/cat/camera/camera_rig.h"

#include "engine/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"

namespace game::inline cat {

CameraController& CreateCameraRig() {
    const Ref rig = Instantiate("Prefabs/Camera/Camera Rig");
    const Ref controller = rig->Get<CameraController>();
    controller->anchor = Instantiate("Prefabs/Camera/CameraAnchor");
    return *controller;
}

void OrvelCamera::Describe(Type<OrvelCamera>& type) {
    type.Field("cameraController", &OrvelCamera::cameraController).Field("mainCamera", &OrvelCamera::mainCamera);
}

void OrvelCamera::OnCreate() {
    if (cameraController) cameraController->camera = mainCamera;
}

void OrvelCamera::OnEnable() {
    // The rig must take this object's place before the local offset is cleared below; the other
    // way round, the starting view would be lost.
    cameraController->Owner().SetPosition(Owner().Position());
    cameraController->Owner().SetRotation(Owner().Rotation());
    Owner().SetLocal(Vec3(0), kNoRotation, Owner().LocalScale());
    cameraController->SetEnabled(true);
}

void OrvelCamera::OnDisable() {
    // Unlike OnEnable, this tolerates a missing controller.
    if (cameraController) cameraController->SetEnabled(false);
}

}
