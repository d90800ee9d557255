#pragma once

#include "game/multiplayer/views/network_behaviour.h"

namespace game::inline multiplayer {

/// On each meal: one that nobody eats is taken away after a while, by the player who laid it out.
class destroy : public NetworkBehaviour {
public:
    static void Describe(Type<destroy>& type);

private:
    void OnStart() override;
    /// "End".
    void konec();
};

}
