/*
 * Declares the single entry point that registers the commerce systems and components.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline commerce {

void RegisterCommerce(World& world);

}
