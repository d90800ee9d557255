#pragma once

#include "engine/core/color.h"
#include "game/achievements/achievement.h"

namespace engine::inline ui {
class Image;
class Label;
}

namespace game::inline achievements {

/// A row of the achievements screen.
class UIItem : public Component {
public:
    static void Describe(Type<UIItem>& type);

    /// Shows an achievement as it stands, in the present language.
    void Display(const AchievementData& data);

private:
    void DisplayScore(int value, int goal);
    void Accomplished();

    Ref<Image> icon;
    Ref<Label> title, score, description, reward;
    /// Takes the place of `progress` once the last tier is complete.
    Ref<Object> completed;
    Ref<Object> progress;
    Ref<Image> fill;
    std::array<Ref<Image>, kAchievementTiers> stars;
    /// Tints the row of an accomplished achievement.
    Color colorComplete;
};

}
