/*
 * Deactivates its own object at start when the game is multiplayer.
 */
#include "game/multiplayer/match/pokud_mp.h"

#include "game/foundation/save_keys.h"

namespace game::inline multiplayer {

void PokudMp::OnStart() {
    if (IsMultiplayer()) Owner().SetActive(false);
}

}
