/*
 * Declares the one call that sets up the dance game in a world.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline dance {

void RegisterDance(World& world);

}
