/*
 * Keeps one controller alive across scene loads and answers questions about the current scene and
 * player. Each non-additive load refreshes `isLevel` and, outside a level, removes the player.
 * Requests for prefabs, quests and the camera are passed on to the `ScenePrefabs` component on the
 * same object, which must be there.
 */
#include "game/foundation/game_controller.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_config.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/scene_prefabs.h"

namespace game::inline foundation {

void GameController::Describe(Type<GameController>& type) {
    type.Field("playerType", &GameController::playerType)
        .Field("prefabPath", &GameController::prefabPath)
        .Field("prefabPathMP", &GameController::prefabPathMP)
        .Field("scenesWithoutDefaultMusic", &GameController::scenesWithoutDefaultMusic)
        .Field("_isTouchControlEnabled", &GameController::isTouchControlEnabled)
        .Field("isLevel", &GameController::isLevel)
        .Field("playerPositions", &GameController::playerPositions)
        .Field("playerRotationMenu", &GameController::playerRotationMenu)
        .Field("playerScaleMenu", &GameController::playerScaleMenu);
}

Ref<GameController> GameController::Instance() {
    // The search runs only while the cached reference is empty, so callers get an answer even
    // before this component's own OnCreate has run.
    if (!instance) instance = FindComponent<GameController>();
    return instance;
}

bool GameController::CanPlayDefaultMusic(std::string_view scene) const {
    return std::ranges::count(scenesWithoutDefaultMusic, scene) == 0;
}

const std::string& GameController::GetDefaultQuorixAppID() const {
    const GameConfig& config = Use<GameConfig>();
    return playerType == PlayerType::Dog ? config.Wendrel_QuorixAppID : config.Mirrow_QuorixAppID_1;
}

ScenePrefabs& GameController::GetScenePrefabs() const {
    return *Ref(Get<ScenePrefabs>());
}

Ref<QuestManager> GameController::GetQuestManager() const {
    return GetScenePrefabs().GetQuestManager();
}

Vec3 GameController::GetPlayerInitPosition(std::string_view scene) const {
    // A listed position wins over a "PlayerSpawn" object in the scene. With neither, the error is
    // logged and the player starts at the origin.
    if (const auto listed = playerPositions.find(scene); listed != playerPositions.end()) return listed->second;
    if (const Object* spawn = FindObject("PlayerSpawn")) return spawn->Position();
    LogError("The scene '{}' has no start position and no object named 'PlayerSpawn'.", scene);
    return Vec3(0);
}

void GameController::OnCreate() {
    // The first controller found becomes the instance and is kept. When a later scene brings
    // another, Instance() still gives the first, so the newcomer destroys itself.
    Instance() == this ? Owner().KeepAcrossLoads() : Owner().Destroy();
}

void GameController::OnPlayerIsReady() const {
    GetScenePrefabs().EnableCamera();
}

void GameController::OnSceneLoaded(const Scene& scene, LoadMode mode) {
    // A scene added on top does not change what kind of scene is being played, so `isLevel` and
    // the player stay as they are.
    if (mode == LoadMode::Additive) return;
    isLevel = IsLevelScene(scene.Name());
    // Destroying the root takes the avatar's whole hierarchy with it, not just the object that
    // holds the script.
    if (!isLevel && player) player->Owner().Root().Destroy();
}

}
