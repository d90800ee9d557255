#include "game/multiplayer/register.h"

#include "game/foundation/game_config.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {

void RegisterMultiplayer(World& world) {
    const GameConfig& config = Use<GameConfig>();
    Network& network = world.Add<Network>(RoomEndpoint{config.roomServer, static_cast<uint16_t>(config.roomPort)});
    // The menu picks the variant's own as it starts; until then, the first server's.
    network.SetApplication(config.Mirrow_QuorixAppID_1);
}

}
