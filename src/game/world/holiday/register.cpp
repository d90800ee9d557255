/*
 * Adds the candle and the gift types to the shared table in one chain.
 */
#include "game/world/holiday/register.h"

#include "engine/scene/types.h"
#include "game/world/holiday/candle_fire.h"
#include "game/world/holiday/gift.h"

namespace game::inline world {

void RegisterHoliday(World&) {
    Use<Types>().Add<horeni>("horeni").Add<Vanoce>("Vanoce");
}

}
