/*
 * Ties the room client's callbacks to this class's signals and keeps two pieces of state on the
 * way: whether a lobby list has come, and which scene load is holding dispatch. Follow pauses the
 * client before a load and the sceneLoaded handler resumes it, so the two work as a pair.
 */
#include "game/multiplayer/network.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace game::inline multiplayer {

// The callbacks capture `this`, so the object must stay where it was built.
Network::Network(RoomEndpoint endpoint) : endpoint(std::move(endpoint)) {
    RoomEvents& events = client.events;
    events.connected = [this] { connected.Raise(); };
    events.connectFailed = [this] {
        // Cleared before the signal goes out, so that listeners asking InLobby already get the new
        // answer.
        inLobby = false;
        connectFailed.Raise();
    };
    events.lobbyChanged = [this] {
        // The first list raises lobbyJoined and then lobbyChanged; later ones raise lobbyChanged
        // alone, until one of the other events clears the flag.
        if (!std::exchange(inLobby, true)) lobbyJoined.Raise();
        lobbyChanged.Raise();
    };
    events.joined = [this] {
        inLobby = false;
        roomJoined.Raise();
    };
    events.left = [this] {
        inLobby = false;
        roomLeft.Raise();
    };
    events.joinFailed = [this](message::Failure failure) { joinFailed.Raise(failure); };
    events.disconnected = [this](std::string_view reason) {
        inLobby = false;
        disconnected.Raise(reason);
    };
    events.playerEntered = [this](const message::Member& member) { playerEntered.Raise(member); };
    events.playerLeft = [this](PlayerRef player) { playerLeft.Raise(player); };
    events.masterChanged = [this](PlayerRef player) { masterChanged.Raise(player); };
    events.roomPropertiesChanged = [this](const Properties& changed) { roomPropertiesChanged.Raise(changed); };
    events.playerPropertiesChanged = [this](PlayerRef player, const Properties& changed) {
        playerPropertiesChanged.Raise(player, changed);
    };
    events.loadScene = [this](const std::string& scene) { Follow(scene); };
    events.call = [this](PlayerRef sender, uint32_t view, const std::string& method,
                         const std::vector<services::Value>& args) { called.Raise(sender, view, method, args); };
    events.created = [this](const message::Object& object) { created.Raise(object); };
    events.removed = [this](uint32_t view) { removed.Raise(view); };
    events.streamed = [this](PlayerRef sender, uint32_t view, std::span<const uint8_t> data) {
        streamed.Raise(sender, view, data);
    };

    sceneLoaded = Use<Scenes>().sceneLoaded.Connect([this](const Scene& scene, LoadMode) {
        // Only the latest requested scene resumes the client: if B is requested while A is
        // loading, A's arrival changes nothing.
        if (loading.empty() || scene.Name() != loading) return;
        loading.clear();
        client.SetPaused(false);
    });
}

Network::~Network() {
    client.Disconnect();
}

void Network::Connect(std::string version) {
    client.Connect(endpoint, std::move(version));
}

// The pointer leads into the client's member list, so it must not be kept once that list may
// change.
const message::Member* Network::FindPlayer(PlayerRef player) const {
    auto found = std::ranges::find(Players(), player, &message::Member::player);
    return found == Players().end() ? nullptr : &*found;
}

void Network::LoadLevel(const std::string& scene) {
    if (sceneSync) client.LoadScene(scene);
    Follow(scene);
}

void Network::Follow(const std::string& scene) {
    // The name may come from another game, so only a scene of our own build is loaded.
    Scenes& scenes = Use<Scenes>();
    if (scenes.BuildIndex(scene) < 0)
        return LogWarning("The room asks for the scene '{}', which this game lacks", scene);
    // What arrives for the new scene waits until its objects are there to hear it.
    loading = scene;
    // The name and the pause are both set before Load, since a load that finished inside the call
    // would otherwise find no name to match and leave the client paused.
    client.SetPaused(true);
    scenes.Load(scene);
}

void Network::OnInput() {
    client.Service();
}

std::string TextProperty(const Properties& properties, std::string_view key, std::string fallback) {
    auto found = properties.find(std::string(key));
    if (found == properties.end()) return fallback;
    const auto* text = std::get_if<std::string>(&found->second);
    return text ? *text : fallback;
}

// Nothing is converted: a float 7 or the text "7" gives nullopt, just as a missing key does.
std::optional<int32_t> IntProperty(const Properties& properties, std::string_view key) {
    auto found = properties.find(std::string(key));
    if (found == properties.end()) return std::nullopt;
    const auto* number = std::get_if<int32_t>(&found->second);
    return number ? std::optional(*number) : std::nullopt;
}

}
