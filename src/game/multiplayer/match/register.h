/*
 * Declares the one call that registers the match components' types.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

void RegisterMatch(World& world);

}
