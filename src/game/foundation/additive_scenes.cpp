/*
 * Loads and unloads a named scene on top of the current one, and switches menu objects as the coin
 * shop scene comes and goes. Loadscene starts the change; AdditiveSceneHelper reacts to the scene
 * events, whoever caused them, and both of its handlers end in Switch.
 */
#include "game/foundation/additive_scenes.h"

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_prefabs.h"

namespace game::inline foundation {

void Loadscene::Describe(Type<Loadscene>& type) {
    type.Field("LoadSceneName", &Loadscene::LoadSceneName)
        .Field("UnloadSceneName", &Loadscene::UnloadSceneName)
        .Method("LoadScene", &Loadscene::LoadScene)
        .Method("UnloadScene", &Loadscene::UnloadScene);
}

void Loadscene::LoadScene() {
    Use<Scenes>().LoadAsync(LoadSceneName, LoadMode::Additive);
}

void Loadscene::UnloadScene() {
    Use<Scenes>().Unload(UnloadSceneName);
}

void Loadscene::OnFrame() {
    // Escape counts only while more than one scene is loaded, so the last one stays.
    if (Use<Input>().Down(Key::Escape) && Use<Scenes>().Loaded().size() > 1) UnloadScene();
}

void AdditiveSceneHelper::Describe(Type<AdditiveSceneHelper>& type) {
    type.Field("objects2Hide", &AdditiveSceneHelper::objects2Hide).Field("RealShop", &AdditiveSceneHelper::RealShop);
}

void AdditiveSceneHelper::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    if (mode == LoadMode::Additive && scene.Name() == kCoinShopScene) Switch(false);
}

void AdditiveSceneHelper::OnSceneUnloaded(const Scene& scene) {
    if (scene.Name() == kCoinShopScene) Switch(true);
}

void AdditiveSceneHelper::Switch(bool shown) {
    // An open RealShop keeps control of these objects; the achievements button below is switched
    // in either case.
    if (RealShop && !RealShop->IsActiveSelf()) {
        for (Object* object : objects2Hide) {
            if (object) object->SetActive(shown);
        }
    }
    GameController::Instance()->GetScenePrefabs().DisplayAchievementsButton(shown);
}

}
