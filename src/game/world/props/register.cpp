/*
 * Adds the prop component types to the shared type registry, each under a string that matches its
 * class name. A new prop needs both its include above and a line in the function below.
 */
#include "game/world/props/register.h"

#include "engine/scene/types.h"
#include "game/world/props/balloon.h"
#include "game/world/props/burn_effect.h"
#include "game/world/props/fall_out.h"
#include "game/world/props/giant_growth.h"
#include "game/world/props/paint_spill.h"
#include "game/world/props/prayer_wheel.h"
#include "game/world/props/pushable.h"
#include "game/world/props/random_rotate.h"
#include "game/world/props/slack_after_bounce.h"
#include "game/world/props/snow_deco.h"
#include "game/world/props/start_as_kinematic.h"
#include "game/world/props/warehouse_fire.h"

namespace game::inline world {

void RegisterLevelProps(World&) {
    Types& types = Use<Types>();
    types.Add<balonekBum>("balonekBum");
    types.Add<StartAsKinematic>("StartAsKinematic");
    // Several classes are not named after their headers: this one comes from warehouse_fire.h,
    // pohyblivyObjekty from pushable.h and padani from fall_out.h.
    types.Add<horeni2>("horeni2");
    types.Add<PrayerWheel>("PrayerWheel");
    types.Add<SlackAfterBounce>("SlackAfterBounce");
    types.Add<PaintSpill>("PaintSpill");
    types.Add<GiantGrowth>("GiantGrowth");
    types.Add<BurnEffect>("BurnEffect");
    types.Add<SnowDeco>("SnowDeco");
    types.Add<randomRotate>("randomRotate");
    types.Add<pohyblivyObjekty>("pohyblivyObjekty");
    types.Add<padani>("padani");
}

}
