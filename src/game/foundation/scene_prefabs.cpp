/*
 * Furnishes each newly loaded scene from prefabs and keeps references to what it made.
 * OnSceneLoaded picks by scene name: levels go through FurnishLevel, the menu gets just the
 * achievements canvas. The other methods switch those objects on and off.
 */
#include "game/foundation/scene_prefabs.h"

#include "engine/camera/camera_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "game/achievements/achievements_ui_controller.h"
#include "game/cat/camera/camera_rig.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/quests/quest_manager.h"

namespace game::inline foundation {

void ScenePrefabs::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    // An additive scene joins one that is already furnished, so a second set must not be made.
    if (mode == LoadMode::Additive) return;
    if (IsLevelScene(scene.Name()) && scene.Name() != kDanceScene) FurnishLevel();
    if (scene.Name() == kMenuScene) achievementsCanvas = Instantiate("Prefabs/AchievementsCanvas");
}

void ScenePrefabs::EnableCamera() {
    // There is no null check, so this may be called only once FurnishLevel has set the camera.
    camera->SetEnabled(true);
}

void ScenePrefabs::DisableCamera() {
    camera->SetEnabled(false);
}

Ref<AchievementsUIController> ScenePrefabs::GetAchievementsUIController() const {
    return achievementsCanvas ? achievementsCanvas->Get<AchievementsUIController>() : nullptr;
}

void ScenePrefabs::DisplayAchievementsButton(bool shown) {
    if (achievementsCanvas) achievementsCanvas->SetActive(shown);
}

void ScenePrefabs::ShowQuestCanvas(bool show) {
    if (questManager) questManager->Owner().SetActive(show);
}

void ScenePrefabs::FurnishLevel() {
    const CameraController& rig = CreateCameraRig();
    cameraRig = rig.Owner();
    camera = rig.camera;
    // Must follow the assignment of `camera`, which it dereferences.
    DisableCamera();
    touchCanvas = Instantiate("Prefabs/TouchCanvas");
    questManager = Ref(Instantiate("Prefabs/QuestCanvas"))->Get<QuestManager>();
    // Only a "single" of exactly 0 gives the match interface.
    if (!IsMultiplayer()) {
        achievementsCanvas = Instantiate("templates/achievements/level_canvas");
    } else {
        uiRootMP = Instantiate("templates/multiplayer/match_interface");
        Instantiate("templates/multiplayer/names");
    }
}

}
