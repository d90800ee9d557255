/*
 * Answers a behaviour's questions about the network through its view and the shared
 * `NetworkViews`.
 */
#include "game/multiplayer/views/network_behaviour.h"

namespace game::inline multiplayer {

NetworkView* NetworkBehaviour::View() const {
    // The search climbs from the behaviour's own object and stops at the nearest view. Only a hit
    // is kept, so a miss is searched for again next time.
    if (!view) {
        for (Object* at = &Component::Owner(); at && !view; at = at->Parent()) view = at->Get<NetworkView>();
    }
    return view;
}

bool NetworkBehaviour::IsMine() const {
    NetworkView* found = View();
    return found && found->IsMine();
}

bool NetworkBehaviour::IsNetworked() const {
    auto* views = TryUse<NetworkViews>();
    return views && views->Client().State() == services::RoomState::InRoom;
}

services::PlayerRef NetworkBehaviour::Sender() const {
    auto* views = TryUse<NetworkViews>();
    return views ? views->Sender() : services::PlayerRef{};
}

}
