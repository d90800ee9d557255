/*
 * Declares the function that registers the cat's components and state behaviour.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline cat {

void RegisterCat(World& world);

}
