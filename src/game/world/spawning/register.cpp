/*
 * Makes the spawning components known to the type registry, each under its class name; the world
 * passed in is not used.
 */
#include "game/world/spawning/register.h"

#include "engine/scene/types.h"
#include "game/world/spawning/spawn.h"
#include "game/world/spawning/spawn_item.h"

namespace game::inline world {

void RegisterSpawning(World&) {
    Types& types = Use<Types>();
    types.Add<Spawn>("Spawn");
    types.Add<SpawnItem>("SpawnItem");
    types.Add<SpawnItemController>("SpawnItemController");
    types.Add<Spawn_tajnySkate>("Spawn_tajnySkate");
}

}
