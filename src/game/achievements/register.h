/*
 * Declares the one call that sets up the achievements' component types.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline achievements {

void RegisterAchievements(World& world);

}
