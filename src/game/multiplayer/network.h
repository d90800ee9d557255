#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/system.h"
#include "game/prelude.h"
#include "services/rooms/room_client.h"

namespace game::inline multiplayer {

/// The game's one way to the room server: it owns the `RoomClient`, services it once a frame, follows the master's
/// scene when scene synchronisation is on, and hands every event on as a signal. Reached with `Use<Network>()`.
class Network : public System {
public:
    explicit Network(RoomEndpoint endpoint);
    ~Network() override;

    /// Takes effect at the next connect. Clients meet only those with the same application id and version.
    void SetApplication(std::string id) { client.SetApplication(std::move(id)); }
    const std::string& Application() const { return client.Application(); }
    void Connect(std::string version);
    void Disconnect() { client.Disconnect(); }
    RoomState State() const { return client.State(); }
    /// Reached the server: in its lobby or in a room.
    bool IsConnected() const { return State() == RoomState::Connected || InRoom(); }
    bool InRoom() const { return State() == RoomState::InRoom; }
    bool IsConnecting() const { return State() == RoomState::Connecting; }
    /// Whether it has never tried to connect.
    bool Fresh() const { return client.Fresh(); }

    void SetJoinLobbyOnConnect(bool join) { client.SetJoinLobbyOnConnect(join); }
    /// When on, every member of a room loads the scene that its master loads.
    void SetSceneSync(bool on) { sceneSync = on, client.SetSceneSync(on); }
    /// While paused, what arrives waits in order. A synchronised load pauses it until the scene has loaded.
    void SetPaused(bool paused) { client.SetPaused(paused); }
    void SetNickname(std::string nickname) { client.SetNickname(std::move(nickname)); }
    const std::string& Nickname() const { return client.Nickname(); }

    // The lobby.
    void JoinLobby() { client.JoinLobby(); }
    /// Whether the lobby's list has come since the last connect or room.
    bool InLobby() const { return inLobby; }
    const std::vector<message::RoomInfo>& Rooms() const { return client.Lobby().list; }
    int PlayersOnline() const { return static_cast<int>(client.Lobby().players); }
    int RoomsOnline() const { return static_cast<int>(client.Lobby().rooms); }

    // Rooms.
    void CreateRoom(const RoomOptions& options) { client.CreateRoom(options); }
    void JoinRoom(const std::string& name) { client.JoinRoom(name); }
    void JoinRandom() { client.JoinRandom(); }
    void LeaveRoom() { client.LeaveRoom(); }
    const std::string& RoomName() const { return client.Room().room; }
    int MaxPlayers() const { return client.Room().maxPlayers; }
    PlayerRef LocalPlayer() const { return client.Me(); }
    /// In the order they joined.
    const std::vector<message::Member>& Players() const { return client.Room().members; }
    /// Empty for one who is not in the room.
    const message::Member* FindPlayer(PlayerRef player) const;
    bool IsMaster() const { return client.IsMaster(); }
    PlayerRef Master() const { return client.Room().master; }
    const Properties& RoomProperties() const { return client.Room().properties; }
    void SetRoomProperties(const Properties& properties) { client.SetRoomProperties(properties); }
    void SetPlayerProperties(const Properties& properties) { client.SetPlayerProperties(properties); }
    void SetRoomFlags(bool visible, bool open) { client.SetRoomFlags(visible, open); }
    /// The master's: loads a scene here and, with scene synchronisation on, in every member's game.
    void LoadLevel(const std::string& scene);

    /// The server's clock in seconds, small enough for a float to hold to a few milliseconds.
    float ServerTime() const { return client.ServerTime(); }
    int RoundTripMs() const { return static_cast<int>(client.RoundTripMs()); }

    /// For networked objects: remote calls, created objects and streams go straight to the client.
    RoomClient& Client() { return client; }

    Signal<> connected, lobbyJoined, lobbyChanged, connectFailed, roomJoined, roomLeft;
    Signal<message::Failure> joinFailed;
    Signal<std::string_view> disconnected;
    Signal<const message::Member&> playerEntered;
    Signal<PlayerRef> playerLeft, masterChanged;
    Signal<const Properties&> roomPropertiesChanged;
    Signal<PlayerRef, const Properties&> playerPropertiesChanged;
    Signal<PlayerRef, uint32_t, const std::string&, const std::vector<services::Value>&> called;
    Signal<const message::Object&> created;
    Signal<uint32_t> removed;
    Signal<PlayerRef, uint32_t, std::span<const uint8_t>> streamed;

    void OnInput() override;

private:
    void Follow(const std::string& scene);

    RoomEndpoint endpoint;
    RoomClient client;
    bool sceneSync = false, inLobby = false;
    /// The scene whose load holds dispatch, until it has loaded.
    std::string loading;
    Connection sceneLoaded;
};

/// The text of a property, or `fallback` when it is missing or of another type.
std::string TextProperty(const Properties& properties, std::string_view key, std::string fallback = {});
std::optional<int32_t> IntProperty(const Properties& properties, std::string_view key);

}
