/*
 * Adds the concrete breakable components to the type registry, each under a name equal to its
 * class name. RewardingProp and Replacement get no entry, since they serve as bases for the
 * others.
 */
#include "game/world/breakables/register.h"

#include "engine/scene/types.h"
#include "game/world/breakables/destructible.h"
#include "game/world/breakables/falling_prop.h"
#include "game/world/breakables/replacements.h"
#include "game/world/breakables/score_object.h"

namespace game::inline world {

void RegisterBreakables(World&) {
    Types& types = Use<Types>();
    types.Add<Destructible>("Destructible");
    types.Add<FracturedReplacement>("FracturedReplacement");
    types.Add<rozbitaTV>("rozbitaTV");
    types.Add<ScoreObject>("ScoreObject");
    types.Add<Spadnutinazem>("Spadnutinazem");
    types.Add<SpawnReplacement>("SpawnReplacement");
}

}
