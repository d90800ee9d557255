#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include "services/rooms/messages.h"

namespace services::inline rooms {

class EnetHost;
class RoomHost;

/// Whose calls to a remote method count, as the game declares it.
enum class Caller : uint8_t { Anyone, Owner, Master };

enum class RoomState : uint8_t { Disconnected, Connecting, Connected, InRoom };

/// Where the room server is. With no address, one on this machine; and if none runs here, the client runs one
/// itself, on loopback, so that two games on one machine meet with no set-up.
struct RoomEndpoint {
    std::string address;
    uint16_t port = 5056;
};

struct RoomOptions {
    std::string name;
    uint8_t maxPlayers = 8;
    bool visible = true, open = true;
    /// How long the room outlives its last member.
    uint32_t emptyMs = 0;
    /// How long a member's place is kept after it goes, so that nobody else takes it before it can come back.
    uint32_t playerMs = 0;
    std::vector<std::string> listedKeys;
    Properties properties;
};

/// What the game hears, always on the main loop, from `Service`, and only while dispatch is not paused.
struct RoomEvents {
    std::function<void()> connected, connectFailed, lobbyChanged, joined, left;
    std::function<void(message::Failure)> joinFailed;
    std::function<void(std::string_view reason)> disconnected;
    std::function<void(const message::Member&)> playerEntered;
    std::function<void(PlayerRef)> playerLeft;
    std::function<void(PlayerRef)> masterChanged;
    std::function<void(const Properties& changed)> roomPropertiesChanged;
    std::function<void(PlayerRef, const Properties& changed)> playerPropertiesChanged;
    /// With scene synchronisation on: the scene that the master has loaded, on joining and whenever it loads another.
    std::function<void(const std::string& scene)> loadScene;
    std::function<void(PlayerRef sender, uint32_t view, const std::string& method, const std::vector<Value>&)> call;
    std::function<void(const message::Object&)> created;
    std::function<void(uint32_t view)> removed;
    std::function<void(PlayerRef sender, uint32_t view, std::span<const uint8_t> data)> streamed;
};

/// The game's side of the room service. Calls reach only methods that the game declared as remote, from callers
/// that may make them, and only declared templates are created.
class RoomClient {
public:
    RoomClient();
    ~RoomClient();

    void DeclareMethod(std::string method, Caller caller);
    void DeclareTemplate(std::string name);

    /// Takes effect at the next connect; clients meet only those of the same application and version.
    void SetApplication(std::string id) { application = std::move(id); }
    const std::string& Application() const { return application; }
    void Connect(const RoomEndpoint& endpoint, std::string version);
    void Disconnect();
    RoomState State() const { return state; }
    /// Whether it has ever tried to connect.
    bool Fresh() const { return fresh; }

    void SetNickname(std::string nickname);
    const std::string& Nickname() const { return nickname; }
    void SetJoinLobbyOnConnect(bool join) { joinLobbyOnConnect = join; }
    void SetSceneSync(bool on) { sceneSync = on; }
    /// While paused, what arrives waits, in order, and nothing is dispatched.
    void SetPaused(bool paused) { this->paused = paused; }

    void JoinLobby();
    void CreateRoom(const RoomOptions& options);
    void JoinRoom(const std::string& name);
    void JoinRandom();
    void LeaveRoom();

    void SetRoomProperties(const Properties& properties);
    void SetPlayerProperties(const Properties& properties);
    void SetRoomFlags(bool visible, bool open);
    /// The master's: every member with scene synchronisation loads it too.
    void LoadScene(const std::string& scene);

    /// A call to all runs here at once too, as does a master's call to the master.
    void Call(uint32_t view, const std::string& method, Target target, bool buffered, std::vector<Value> arguments);
    void Create(const std::string& templateName, std::array<float, 3> position, std::array<float, 4> rotation,
                bool anyMayRemove = false);
    void Remove(uint32_t view);
    /// Sends an object's state now, if the object is ours.
    void Stream(uint32_t view, std::vector<uint8_t> data);
    /// Sends what `write` says ten times a second for as long as the object is ours.
    void Observe(uint32_t view, std::function<std::vector<uint8_t>()> write);

    /// Handles what has arrived and sends what is due. Call it once a frame.
    void Service();

    PlayerRef Me() const { return me; }
    bool IsMaster() const { return state == RoomState::InRoom && room.master == me; }
    bool Owns(uint32_t view) const;
    const message::Joined& Room() const { return room; }
    const message::Lobby& Lobby() const { return lobby; }
    /// The server's clock, in seconds, as `ServerSeconds` reads it.
    float ServerTime() const;
    uint32_t RoundTripMs() const;

    RoomEvents events;

private:
    void Send(const ClientMessage& message);
    void Dispatch(ServerMessage& message);
    void Dispatch(message::Welcome& welcome);
    void Dispatch(message::Failed& failed);
    void Dispatch(message::Lobby& list);
    void Dispatch(message::Joined& joined);
    void Dispatch(message::Left&);
    void Dispatch(message::Entered& entered);
    void Dispatch(message::Departed& departed);
    void Dispatch(message::RoomPropertiesChanged& changed);
    void Dispatch(message::PlayerPropertiesChanged& changed);
    void Dispatch(message::RoomFlagsChanged& changed);
    void Dispatch(message::SceneLoaded& loaded);
    void Dispatch(message::Called& called);
    void Dispatch(message::Created& created);
    void Dispatch(message::Removed& removed);
    void Dispatch(message::Streamed& streamed);
    void Dispatch(message::Pong& pong);
    void Dispatch(message::Dropped& dropped);
    void Deliver(PlayerRef sender, uint32_t view, const std::string& method, const std::vector<Value>& arguments);
    void Lost(std::string_view reason);
    uint32_t LocalMs() const;

    std::unique_ptr<RoomHost> localServer;
    std::unique_ptr<EnetHost> link;
    std::string application = "mirrow";
    std::string version;
    std::string nickname;
    RoomState state = RoomState::Disconnected;
    bool fresh = true, joinLobbyOnConnect = true, sceneSync = false, paused = false;
    std::string dropReason;

    std::unordered_map<std::string, Caller> methods;
    std::set<std::string, std::less<>> templates;
    std::unordered_map<uint32_t, std::function<std::vector<uint8_t>()>> observed;
    std::deque<ServerMessage> waiting;

    PlayerRef me;
    message::Joined room;
    message::Lobby lobby;
    Properties playerProperties;
    int64_t serverOffsetMs = 0;
    uint32_t pingedMs = 0, streamedMs = 0;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

}
