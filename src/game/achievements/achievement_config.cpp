/*
 * Ties the members of the achievements table to the names they are read by. Goals and rewards are
 * parallel arrays: the same tier index picks from both, so their entries must stay in step.
 */
#include "game/achievements/achievement_config.h"

#include "engine/scene/type.h"
#include "engine/ui/paint/sprite.h"

namespace game::inline achievements {

void AchievementConfigItem::Describe(Type<AchievementConfigItem>& type) {
    type.Field("questName", &AchievementConfigItem::questName)
        .Field("titleID", &AchievementConfigItem::titleID)
        .Field("descriptionID", &AchievementConfigItem::descriptionID)
        .Field("icon", &AchievementConfigItem::icon)
        .Field("goals", &AchievementConfigItem::goals)
        .Field("rewards", &AchievementConfigItem::rewards);
}

void AchievementConfig::Describe(Type<AchievementConfig>& type) {
    type.Field("items", &AchievementConfig::items);
}

}
