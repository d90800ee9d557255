/*
 * Switches the listed objects off when the scene's name is in the list. The check runs when the
 * component is enabled and again after each load, additive ones included, since the mode is
 * ignored.
 */
#include "game/foundation/scene_rules.h"

#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/foundation/scene_names.h"

namespace game::inline foundation {

void DisableOnScene::Describe(Type<DisableOnScene>& type) {
    type.Field("objectsToDisable", &DisableOnScene::objectsToDisable).Field("scenes", &DisableOnScene::scenes);
}

void DisableOnScene::OnEnable() {
    DisableIn(ActiveSceneName());
}

void DisableOnScene::OnSceneLoaded(const Scene& scene, LoadMode) {
    DisableIn(scene.Name());
}

void DisableOnScene::DisableIn(const std::string& scene) {
    if (std::ranges::count(scenes, scene) == 0) return;
    for (Object* object : objectsToDisable) {
        // Nothing here switches an object back on.
        if (object && object->IsActive()) object->SetActive(false);
    }
}

}
