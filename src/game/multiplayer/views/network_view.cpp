/*
 * Ties a view's life to `NetworkViews`: it registers on creation, is observed from its start if it
 * is ours, and unregisters on destruction. Registering may fill in number and owner, which
 * `IsMine` reads, so it has to come first.
 */
#include "game/multiplayer/views/network_view.h"

#include "engine/scene/type.h"
#include "game/multiplayer/views/network_views.h"

namespace game::inline multiplayer {

void NetworkView::Describe(Type<NetworkView>& type) {
    type.Field("view", &NetworkView::view);
}

bool NetworkView::IsMine() const {
    auto* views = TryUse<NetworkViews>();
    if (!views || view <= 0) return false;
    const services::RoomClient& client = views->Client();
    if (client.State() != services::RoomState::InRoom) return false;
    // A created view belongs to its creator, a scene's to whoever is master now.
    return IsCreated() ? owner == client.Me() : client.IsMaster();
}

bool NetworkView::IsCreated() const {
    return Number() >= services::firstCreatedView;
}

void NetworkView::OnCreate() {
    if (auto* views = TryUse<NetworkViews>()) views->Register(*this);
}

void NetworkView::OnStart() {
    if (auto* views = TryUse<NetworkViews>(); views && IsMine()) views->Observe(*this);
}

void NetworkView::OnDestroy() {
    if (auto* views = TryUse<NetworkViews>()) views->Unregister(*this);
}

}
