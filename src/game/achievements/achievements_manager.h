#pragma once

#include "game/achievements/achievement.h"

namespace game::inline achievements {

/// Counts the player's deeds towards the achievements. It outlasts every scene.
class AchievementsManager : public Component {
public:
    /// Empty before the boot scene has loaded.
    static Ref<AchievementsManager> Instance() { return instance; }

    /// Counts one deed, unless no achievement has this id.
    void UpdateScore(std::string_view achievementID);
    /// A quest's type is the id of its achievement.
    void OnQuest(std::string_view questTitle) { UpdateScore(questTitle); }
    std::span<Achievement> GetAchievements() { return list; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool) override { Save(); }
    void OnApplicationQuit() override { Save(); }
    void Save() const;
    /// Once for a save: what it owns already counts as collected.
    void CountOldPurchases();

    static inline Ref<AchievementsManager> instance;

    std::vector<Achievement> list;
};

}
