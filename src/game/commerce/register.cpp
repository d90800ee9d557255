/*
 * Makes the commerce code known to the engine by adding the clock system to the world and
 * registering the component types by name. Settings, Http and Types are fetched with `Use`, so
 * they have to be in place before the call.
 */
#include "game/commerce/register.h"

#include "engine/scene/settings.h"
#include "engine/scene/types.h"
#include "game/commerce/advertising.h"
#include "game/commerce/audio_ads.h"
#include "game/commerce/billboards.h"
#include "game/commerce/daily_rewards.h"
#include "game/commerce/fulfilment.h"
#include "game/commerce/loot_box.h"
#include "game/commerce/network_clock.h"
#include "game/commerce/promotion.h"
#include "game/commerce/reminder.h"
#include "game/commerce/selector.h"
#include "game/commerce/timed_rewards.h"
#include "services/http/http.h"

namespace game::inline commerce {

void RegisterCommerce(World& world) {
    // The clock keeps the pointer to Http, which therefore has to outlive it. Adding it asks
    // nothing yet: that waits for InitializeCloudClock.
    world.Add<CloudClockBuilder>(Use<Settings>().Read<ClockSettings>("clocks"), &Use<Http>());

    Types& types = Use<Types>();
    // The strings are independent of the C++ names: renaming a class leaves its registered name
    // unchanged until the string is edited too.
    types.Add<DailyRewards>("DailyRewards");
    types.Add<LootBox>("LootBox");
    types.Add<TimedRewards>("TimedRewards");
    types.Add<ISInit>("ISInit");
    types.Add<UMPService>("UMPService");
    types.Add<rewardedButton>("rewardedButton");
    types.Add<FulfillManager>("FulfillManager");
    types.Add<CoinShopPurchaseButton>("CoinShopPurchaseButton");
    types.Add<ItemsManager>("ItemsManager");
    types.Add<SelectorEditor>("SelectorEditor");
    types.Add<SelectorManager>("SelectorManager");
    types.Add<hideTutorial>("hideTutorial");
    types.Add<MobileNotificationManager>("MobileNotificationManager");
    types.Add<AdUnitRect>("AdUnitRect");
    types.Add<SonaraInit>("SonaraInit");
    types.Add<Poutac>("Poutac");
    types.Add<BillboardPlacement>("BillboardPlacement");
    types.Add<VistalPlacementCustomId>("VistalPlacementCustomId");
    types.Add<VistalInit>("VistalInit");
}

}
