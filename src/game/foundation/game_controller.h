#pragma once

#include <map>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline cat {
class kockaskript;
}

namespace game::inline quests {
class QuestManager;
}

namespace game::inline foundation {

class ScenePrefabs;

/// What everything asks about the running game: the variant, the kind of scene, the player's cat and where it starts.
/// It outlasts every scene.
class GameController : public Component {
public:
    enum class PlayerType { Cat, Dog };
    friend constexpr auto EnumNames(PlayerType) { return std::array{"Cat", "Dog"}; }

    static void Describe(Type<GameController>& type);
    /// Empty before the boot scene has loaded.
    static Ref<GameController> Instance();
    static auto GetPlayerTypes() { return EnumNames(PlayerType{}); }

    PlayerType GetPlayerType() const { return playerType; }
    bool IsLevel() const { return isLevel; }
    bool CanPlayDefaultMusic(std::string_view scene) const;
    bool IsTouchControlEnabled() const { return isTouchControlEnabled; }
    bool IsGamepadControlEnabled() const { return true; }
    const std::string& GetDefaultQuorixAppID() const;
    ScenePrefabs& GetScenePrefabs() const;
    /// Empty outside a level.
    Ref<QuestManager> GetQuestManager() const;
    void OnPlayerIsReady() const;

    Vec3 GetPlayerInitPosition(std::string_view scene) const;
    Quat GetPlayerMenuRotation() const { return playerRotationMenu; }
    Vec3 GetPlayerMenuScale() const { return Vec3(playerScaleMenu); }

    /// The single-player avatar's template, and the name under which the room service makes the networked one.
    std::string prefabPath = "Plugins/Cat/Avatars/PlayerUni";
    std::string prefabPathMP = "TARNEVO1";
    /// Set by the single-player level set-up.
    Ref<kockaskript> player;

private:
    void OnCreate() override;
    void OnSceneLoaded(const Scene& scene, LoadMode mode) override;

    static inline Ref<GameController> instance;

    PlayerType playerType = PlayerType::Cat;
    std::vector<std::string> scenesWithoutDefaultMusic{"DancingClub"};
    bool isTouchControlEnabled = true;
    bool isLevel = false;
    /// By scene. A level that is not here has an object named "PlayerSpawn".
    std::map<std::string, Vec3, std::less<>> playerPositions{{"menu", {-23.453f, 1.48f, 22.87f}}};
    Quat playerRotationMenu = FromEuler({0, -70, 0});
    float playerScaleMenu = 3;
};

}
