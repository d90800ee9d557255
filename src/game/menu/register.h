/*
 * Declares the call that registers the menu's component types.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline menu {

void RegisterMenu(World& world);

}
