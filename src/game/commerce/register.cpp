#include "game/commerce/register.h"

#include "engine/scene/settings.h"
#include "engine/scene/types.h"
#include "game/commerce/network_clock.h"
#include "services/http/http.h"

namespace game::inline commerce {

void RegisterCommerce(World& world) {
    world.Add<CloudClockBuilder>(Use<Settings>().Read<ClockSettings>("clocks"), &Use<Http>());
}

}
