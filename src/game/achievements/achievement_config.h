#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/foundation/texts/text_id.h"

namespace engine::inline ui {
struct Sprite;
}

namespace game::inline achievements {

inline constexpr int kAchievementTiers = 3;

/// What an achievement asks for and pays.
struct AchievementConfigItem {
    static void Describe(Type<AchievementConfigItem>& type);

    /// The deed that it counts, and the key of its record in the save.
    std::string questName;
    TextId titleID;
    /// Takes the present goal.
    TextId descriptionID;
    Asset<Sprite> icon;
    std::array<int, kAchievementTiers> goals{};
    /// In coins.
    std::array<int, kAchievementTiers> rewards{};
};

/// The table of assets/settings/achievements.yaml, in the order of the screen.
struct AchievementConfig {
    static void Describe(Type<AchievementConfig>& type);

    std::vector<AchievementConfigItem> items;
};

}
