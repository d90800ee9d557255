#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine::inline render {
class Camera;
}

namespace game::inline achievements {
class AchievementsUIController;
}
namespace game::inline quests {
class QuestManager;
}

namespace game::inline foundation {

/// Gives each scene, as it loads, the camera and the interface that all of its kind share. They go with the scene.
class ScenePrefabs : public Component {
public:
    Object* GetCameraRig() const { return cameraRig; }
    Ref<Camera> GetCamera() const { return camera; }
    /// A level's camera is off until the cat is ready.
    void EnableCamera();
    void DisableCamera();
    /// Only the menu and single-player levels have one.
    Ref<AchievementsUIController> GetAchievementsUIController() const;
    void DisplayAchievementsButton(bool shown);
    Ref<QuestManager> GetQuestManager() const { return questManager; }
    Ref<Object> GetUIRootMP() const { return uiRootMP; }
    /// Quests are counted while it is hidden too.
    void ShowQuestCanvas(bool show);

private:
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;
    void FurnishLevel();

    Ref<Object> cameraRig;
    Ref<Camera> camera;
    Ref<Object> touchCanvas;
    Ref<Object> achievementsCanvas;
    /// The match's interface, in a level that a room plays.
    Ref<Object> uiRootMP;
    Ref<QuestManager> questManager;
};

}
