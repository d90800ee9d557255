#include "game/world/rides/register.h"

#include "engine/scene/types.h"
#include "game/world/rides/carousel.h"

namespace game::inline world {

void RegisterRides(World&) {
    Use<Types>().Add<CeilingFanController>("CeilingFanController");
}

}
