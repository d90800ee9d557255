#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline camera {
class CameraController;
}
namespace engine::inline render {
class Camera;
}

namespace game::inline cat {

/// Makes a camera rig with its anchor in the active scene.
CameraController& CreateCameraRig();

/// Gives a scene that is not a level a camera rig.
class CameraManager : public Component {
private:
    void OnCreate() override { CreateCameraRig(); }
};

/// Marks where a rig starts, and runs it for as long as it is enabled itself.
class OrvelCamera : public Component {
public:
    static void Describe(Type<OrvelCamera>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<CameraController> cameraController;
    Ref<Camera> mainCamera;
};

}
