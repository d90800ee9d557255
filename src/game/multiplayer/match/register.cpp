/*
 * Adds the match components to the engine's type registry, each under its class name, and declares
 * the networked one to the views.
 */
#include "game/multiplayer/match/register.h"

#include "engine/scene/types.h"
#include "game/multiplayer/match/match_interface.h"
#include "game/multiplayer/match/pokud_mp.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/multiplayer/match/shared_push.h"
#include "game/multiplayer/views/network_views.h"

namespace game::inline multiplayer {

void RegisterMatch(World&) {
    Types& types = Use<Types>();
    types.Add<PlayerNames>("PlayerNames");
    types.Add<PokudMp>("PokudMp");
    types.Add<RoomMultiplayerMenu>("RoomMultiplayerMenu");
    types.Add<ScoreboardRow>("ScoreboardRow");
    types.Add<SharedPush>("SharedPush");
    types.Add<UIRootControllerMP>("UIRootControllerMP");
    // SharedPush alone among these is a NetworkBehaviour with a remote method, "Push".
    Use<NetworkViews>().Declare<SharedPush>();
}

}
