/*
 * Registers the view type and adds `NetworkViews` on the network's client, listening to its
 * signals. The `Network` must already be in the world.
 */
#include "game/multiplayer/views/register.h"

#include "engine/scene/types.h"
#include "game/multiplayer/network.h"
#include "game/multiplayer/views/network_view.h"
#include "game/multiplayer/views/network_views.h"

namespace game::inline multiplayer {

void RegisterNetworkViews(World& world) {
    Use<Types>().Add<NetworkView>("NetworkView");
    Network& network = Use<Network>();
    world.Add<NetworkViews>(network.Client()).Follow(network);
}

}
