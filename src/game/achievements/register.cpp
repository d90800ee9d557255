/*
 * Makes the achievements' components known to the type table by name. The world is not needed,
 * since the table is reached through Use.
 */
#include "game/achievements/register.h"

#include "engine/scene/types.h"
#include "game/achievements/achievements_manager.h"
#include "game/achievements/achievements_ui_controller.h"
#include "game/achievements/ui_item.h"

namespace game::inline achievements {

void RegisterAchievements(World&) {
    Types& types = Use<Types>();
    types.Add<AchievementsManager>("AchievementsManager");
    types.Add<AchievementsUIController>("AchievementsUIController");
    types.Add<UIItem>("UIItem");
}

}
