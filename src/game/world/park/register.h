/*
 * Declares the park's registration; World needs only a forward declaration.
 */
#pragma once

#include "game/prelude.h"

namespace engine::inline scene {
class World;
}

namespace game::inline world {

void RegisterPark(World& world);

}
