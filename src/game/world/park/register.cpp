/*
 * Enters the park's component in the shared type table.
 */
#include "game/world/park/register.h"

#include "engine/scene/types.h"
#include "game/world/park/zabavni_park.h"

namespace game::inline world {

void RegisterPark(World&) {
    Use<Types>().Add<ZabavniPark>("ZabavniPark");
}

}
