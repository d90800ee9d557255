/*
 * Declares the call that registers the quest components.
 */
#pragma once

#include "game/prelude.h"

namespace engine::inline scene {
class World;
}

namespace game::inline quests {

void RegisterQuests(World& world);

}
