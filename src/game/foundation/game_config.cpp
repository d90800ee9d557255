/*
 * Binds each setting's name to its field. The strings are the names the settings go by, so
 * changing one means changing the settings data too.
 */
#include "game/foundation/game_config.h"

#include "engine/scene/type.h"

namespace game::inline foundation {

void GameConfig::Describe(Type<GameConfig>& type) {
    type.Field("startingCoins", &GameConfig::startingCoins)
        .Field("Mirrow_QuorixAppID_1", &GameConfig::Mirrow_QuorixAppID_1)
        .Field("Mirrow_QuorixAppID_2", &GameConfig::Mirrow_QuorixAppID_2)
        .Field("Wendrel_QuorixAppID", &GameConfig::Wendrel_QuorixAppID)
        .Field("roomServer", &GameConfig::roomServer)
        .Field("roomPort", &GameConfig::roomPort);
}

}
