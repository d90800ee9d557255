/*
 * Declares the one call that registers the foundation's config and component types.
 */
#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline foundation {

void RegisterFoundation(World& world);

}
