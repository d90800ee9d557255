#pragma once

#include "game/achievements/achievement_config.h"

namespace game::inline achievements {

class UIItem;

/// An achievement and how far the player has come with it.
struct AchievementData {
    /// The two deeds that are not kinds of quest.
    static constexpr std::string_view kLevelsChampion = "LevelsChampion";
    static constexpr std::string_view kEquipmentCollector = "EquipmentCollector";

    int Goal() const { return config.goals[level]; }
    int Reward() const { return config.rewards[level]; }
    int Stars() const { return isAccomplished ? kAchievementTiers : level; }

    AchievementConfigItem config;
    /// Counts from 0 in every tier.
    int score = 0;
    /// The present tier. It stays at the last one once that is complete.
    int level = 0;
    bool isAccomplished = false;
};

/// A counter of one kind of deed, which pays coins at each of its goals and keeps its own record in the save.
class Achievement {
public:
    /// Takes up its record, if there is a valid one.
    explicit Achievement(AchievementConfigItem config);

    const std::string& ID() const { return data.config.questName; }
    const AchievementData& GetData() const { return data; }
    /// The row that shows it from now on.
    void SetUIItem(UIItem& row);

    /// The record and any coins are written in the same frame, so they reach the disk together.
    void AddScore();
    void Save() const;

private:
    void Load();
    void LevelUp();

    AchievementData data;
    Ref<UIItem> uiItem;
};

}
