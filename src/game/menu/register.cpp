/*
 * Adds the menu's component types to the shared type registry, each under a name spelled like its
 * class.
 */
#include "game/menu/register.h"

#include "engine/scene/types.h"
#include "game/menu/daily_rewards_screen.h"
#include "game/menu/hide_on_visit.h"
#include "game/menu/language_button.h"
#include "game/menu/level_card.h"
#include "game/menu/level_pages.h"
#include "game/menu/links.h"
#include "game/menu/loot_boxes.h"
#include "game/menu/main_menu.h"
#include "game/menu/menu_camera.h"
#include "game/menu/real_shop_helper.h"
#include "game/menu/timed_rewards_screen.h"

namespace game::inline menu {

// The world is not used, since the registry is reached through `Use`. The names are plain text, so
// renaming a class does not change its name here. A new menu component needs its own line to be
// registered.
void RegisterMenu(World&) {
    Types& types = Use<Types>();
    types.Add<DailyRewardUI>("DailyRewardUI");
    types.Add<DailyRewardsInterface>("DailyRewardsInterface");
    types.Add<HideOnVisit>("HideOnVisit");
    types.Add<LanguageButton>("LanguageButton");
    types.Add<LevelLock>("LevelLock");
    types.Add<LinkButton>("LinkButton");
    types.Add<LevelPages>("LevelPages");
    types.Add<LootBoxManager>("LootBoxManager");
    types.Add<mainmenu>("mainmenu");
    types.Add<MenuCamera>("MenuCamera");
    types.Add<RealShopHelper>("RealShopHelper");
    types.Add<skriptnahvezdy>("skriptnahvezdy");
    types.Add<TimedRewardsInterface>("TimedRewardsInterface");
}

}
