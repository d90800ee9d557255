#include "game/multiplayer/views/register.h"

#include "engine/scene/types.h"
#include "game/multiplayer/views/network_view.h"

namespace game::inline multiplayer {

void RegisterNetworkViews(World&) {
    Use<Types>().Add<NetworkView>("NetworkView");
}

}
