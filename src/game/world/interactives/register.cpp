#include "game/world/interactives/register.h"

#include "engine/scene/types.h"
#include "game/world/interactives/piano.h"

namespace game::inline world {

void RegisterInteractives(World&) {
    Use<Types>().Add<Piano>("Piano");
}

}
