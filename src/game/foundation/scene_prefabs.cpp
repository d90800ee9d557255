#include "game/foundation/scene_prefabs.h"

#include "engine/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "game/cat/camera/camera_rig.h"
#include "game/foundation/scene_names.h"

namespace game::inline foundation {

void ScenePrefabs::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive) return;
    if (IsLevelScene(scene.Name()) && scene.Name() != kDanceScene) FurnishLevel();
}

void ScenePrefabs::EnableCamera() {
    camera->SetEnabled(true);
}

void ScenePrefabs::DisableCamera() {
    camera->SetEnabled(false);
}

void ScenePrefabs::FurnishLevel() {
    const CameraController& rig = CreateCameraRig();
    cameraRig = rig.Owner();
    camera = rig.camera;
    DisableCamera();
    touchCanvas = Instantiate("Prefabs/TouchCanvas");
}

}
