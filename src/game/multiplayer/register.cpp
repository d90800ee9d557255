/*
 * Sets up the multiplayer part of a world. The first function adds the `Network`, pointed at the
 * configured room server, and registers component types under their text names. The second does
 * the same for the chat and kill news, then declares their remote methods, so `NetworkViews` has
 * to be there before it runs.
 */
#include "game/multiplayer/register.h"

#include "engine/scene/types.h"
#include "game/foundation/game_config.h"
#include "game/multiplayer/lobby/connection.h"
#include "game/multiplayer/lobby/event_feed.h"
#include "game/multiplayer/lobby/login.h"
#include "game/multiplayer/lobby/menu_lobby.h"
#include "game/multiplayer/lobby/panels.h"
#include "game/multiplayer/lobby/room_chat.h"
#include "game/multiplayer/lobby/room_list.h"
#include "game/multiplayer/network.h"
#include "game/multiplayer/views/network_views.h"

namespace game::inline multiplayer {

void RegisterMultiplayer(World& world) {
    const GameConfig& config = Use<GameConfig>();
    // The endpoint takes a 16-bit port, so the configured number has to lie within 0 to 65535.
    Network& network = world.Add<Network>(RoomEndpoint{config.roomServer, static_cast<uint16_t>(config.roomPort)});
    // The menu picks the variant's own as it starts; until then, the first server's.
    network.SetApplication(config.Mirrow_QuorixAppID_1);

    Types& types = Use<Types>();
    types.Add<connexion>("connexion");
    types.Add<GetRoomList>("GetRoomList");
    types.Add<GlobalUI>("GlobalUI");
    types.Add<LoginItemsSwitcher>("LoginItemsSwitcher");
    types.Add<ShowStatus>("ShowStatus");
    types.Add<thisRoom>("thisRoom");
    types.Add<VerifLogin>("VerifLogin");
    types.Add<WorkerMenu>("WorkerMenu");
}

void RegisterRoomTalk(World&) {
    Types& types = Use<Types>();
    types.Add<bl_ChatRoomX>("bl_ChatRoomX");
    types.Add<WhoKilledWho>("WhoKilledWho");
    NetworkViews& views = Use<NetworkViews>();
    views.Declare<bl_ChatRoomX>();
    views.Declare<WhoKilledWho>();
}

}
