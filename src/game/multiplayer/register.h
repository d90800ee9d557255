#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

void RegisterMultiplayer(World& world);
/// The chat and the news of a match, which speak through the networked objects.
void RegisterRoomTalk(World& world);

}
