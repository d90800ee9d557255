#include "game/world/creatures/register.h"

#include "engine/scene/types.h"
#include "game/world/creatures/mouse.h"
#include "game/world/creatures/prey.h"

namespace game::inline world {

void RegisterCreatures(World&) {
    Types& types = Use<Types>();
    types.Add<Mouse>("Mouse");
    types.Add<Prey>("Prey");
}

}
