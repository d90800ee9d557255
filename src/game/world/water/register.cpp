/*
 * Adds four water components to the shared `Types`, each under a string equal to its class name;
 * the world passed in goes unused.
 */
#include "game/world/water/register.h"

#include "engine/scene/types.h"
#include "game/world/water/floating_object.h"
#include "game/world/water/fountain.h"
#include "game/world/water/water_object_enabler.h"

namespace game::inline world {

void RegisterWater(World&) {
    Types& types = Use<Types>();
    types.Add<FloatingObject>("FloatingObject");
    types.Add<WaterObjectEnabler>("WaterObjectEnabler");
    types.Add<voda>("voda");
    types.Add<vodaNadrz>("vodaNadrz");
}

}
