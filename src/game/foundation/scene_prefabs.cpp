#include "game/foundation/scene_prefabs.h"

#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "game/foundation/scene_names.h"

namespace game::inline foundation {

void ScenePrefabs::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive) return;
    if (IsLevelScene(scene.Name()) && scene.Name() != kDanceScene) FurnishLevel();
}

void ScenePrefabs::FurnishLevel() {
    touchCanvas = Instantiate("Prefabs/TouchCanvas");
}

}
