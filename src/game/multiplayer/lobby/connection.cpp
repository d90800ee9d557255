/*
 * Takes the player from the login to the lobby or a room. The frame handler makes an armed attempt
 * once `AutoConnect` permits it, and the handlers hooked up in `OnStart` carry on from there: with
 * `joinlobby` set the network joins the lobby itself, without it a random room follows. Leaving a
 * room leads back to the lobby. The status label keeps no events of its own; it polls the network
 * each frame until a lobby or room makes it needless.
 */
#include "game/multiplayer/lobby/connection.h"

#include "engine/core/log.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/lobby/panels.h"
#include "game/multiplayer/lobby/room_list.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {
namespace {

constexpr int kConnectingText = 9016;
/// The version of the game that the lobby scene meets.
constexpr std::string_view kLobbyVersion = "0.9";

}

void connexion::Describe(Type<connexion>& type) {
    type.Field("AutoConnect", &connexion::AutoConnect)
        .Field("joinlobby", &connexion::joinlobby)
        .Field("ConnectInUpdate", &connexion::ConnectInUpdate)
        .Method("ConnexionLogin", &connexion::ConnexionLogin)
        .Method("change", &connexion::change);
}

void connexion::OnStart() {
    Network& network = Use<Network>();
    network.SetJoinLobbyOnConnect(joinlobby);
    heard.push_back(network.lobbyJoined.Connect([this] { OnLobbyJoined(); }));
    heard.push_back(network.connected.Connect([this, &network] {
        if (!joinlobby) network.JoinRandom();
    }));
    heard.push_back(network.roomJoined.Connect([] { Use<Store>().SetInt(keys::kSinglePlayer, 0); }));
    heard.push_back(network.roomLeft.Connect([&network] {
        network.JoinLobby();
        if (Ref<GlobalUI> panels = GlobalUI::Instance()) panels->HideAllPanel();
    }));
    heard.push_back(network.connectFailed.Connect([] { LogWarning("The lobby could not reach the room server"); }));
    heard.push_back(network.disconnected.Connect(
        [](std::string_view reason) { LogInfo("The lobby lost the room server: {}", reason); }));
}

void connexion::OnFrame() {
    Network& network = Use<Network>();
    // An armed attempt waits here while the network is in any state but disconnected, so a
    // `change()` made during a live connection takes effect only after that connection ends.
    if (!ConnectInUpdate || !AutoConnect || network.State() != RoomState::Disconnected) return;
    network.SetSceneSync(true);
    network.SetPaused(false);
    // Disarmed along with the attempt, so a failure is not retried on the next frame; another
    // needs `change()`.
    ConnectInUpdate = false;
    network.Connect(std::string(kLobbyVersion));
}

void connexion::ConnexionLogin(const std::string& nickname) {
    globalVariables::pseudo = nickname;
    Use<Network>().SetNickname(nickname);
    AutoConnect = true;
}

void connexion::OnLobbyJoined() {
    if (Ref<GlobalUI> panels = GlobalUI::Instance()) panels->ShowTablePanel();
    if (Ref<GetRoomList> list = GetRoomList::Instance()) list->SetCreatable(true);
    if (auto* status = Get<ShowStatus>()) status->SetEnabled(false);
}

void ShowStatus::Describe(Type<ShowStatus>& type) {
    type.Field("label", &ShowStatus::label);
}

void ShowStatus::OnEnable() {
    shownSince = Time().now;
}

void ShowStatus::OnDisable() {
    if (label) label->Owner().SetActive(false);
}

void ShowStatus::OnFrame() {
    Network& network = Use<Network>();
    if (network.InRoom()) return SetEnabled(false);
    // Before the player logs in, nothing is under way.
    bool trying = network.IsConnecting() || (network.IsConnected() && !network.InLobby());
    if (label) label->Owner().SetActive(trying);
    if (!trying) return;
    // Three steps a second, wrapping at four: 0.7 seconds after enabling gives 2.1, so two dots,
    // and 1.5 seconds gives 4.5, which wraps to none.
    int dots = static_cast<int>((Time().now - shownSince) * 3) % 4;
    std::string text = Localized(kConnectingText);
    for (int dot = 0; dot < dots; ++dot) text += " .";
    label->text = text;
}

}
