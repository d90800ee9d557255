#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline foundation {

/// The settings of assets/settings/game.yaml, which says what each is for. Reached with `Use<GameConfig>()`.
struct GameConfig {
    static void Describe(Type<GameConfig>& type);

    int startingCoins = 0;
    std::string Mirrow_QuorixAppID_1;
    std::string Mirrow_QuorixAppID_2;
    std::string Wendrel_QuorixAppID;
    std::string roomServer;
    int roomPort = 5056;
};

}
