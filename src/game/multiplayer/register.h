#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

void RegisterMultiplayer(World& world);

}
