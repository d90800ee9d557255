/*
 * Declares the one call that registers the spawning components.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline world {

void RegisterSpawning(World& world);

}
