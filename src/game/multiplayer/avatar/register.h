#pragma once

#include "engine/scene/world.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

/// The networked cat and the meals, and what of them the network may call and create.
class NetworkViews;

void RegisterNetworkedAvatar(World& world);
/// Only the networked cat and the meal may be created on the network, and only their remote methods called.
void DeclareNetworkedAvatar(NetworkViews& views);

}
