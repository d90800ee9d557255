/*
 * Keeps one game's connection to a room server and a local copy of the room it is in. Requests go
 * out through Send; what comes back is queued by Service, handed to the Dispatch overload for its
 * type, written into the local copy and raised as an event. The server's answers drive the state:
 * Welcome leads to Connected, Joined to InRoom, Left back to Connected. Service has to be called
 * steadily, since polling, pings and observed streams happen nowhere else.
 */
#include "services/rooms/room_client.h"

#include "engine/core/log.h"
#include "services/rooms/enet_host.h"
#include "services/rooms/room_host.h"
#include "services/rooms/server_clock.h"

namespace services::inline rooms {

namespace {

constexpr uint32_t streamIntervalMs = 100;
constexpr uint32_t pingIntervalMs = 2000;

// An event that the game left unset is an empty std::function, which would throw if called, so it
// is passed over.
template <class Handler>
void Raise(const Handler& handler, auto&&... arguments) {
    if (handler) handler(arguments...);
}

}

RoomClient::RoomClient() = default;
RoomClient::~RoomClient() {
    // A client destroyed while connected still raises disconnected, so whatever that handler uses
    // must outlive the client.
    Disconnect();
}

void RoomClient::DeclareMethod(std::string method, Caller caller) {
    methods[std::move(method)] = caller;
}
void RoomClient::DeclareTemplate(std::string name) {
    templates.insert(std::move(name));
}

uint32_t RoomClient::LocalMs() const {
    // Cut to 32 bits, so it wraps after about 49.7 days. The intervals in Service are unsigned
    // differences, which come out right across the wrap.
    auto elapsed = std::chrono::steady_clock::now() - started;
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void RoomClient::Connect(const RoomEndpoint& endpoint, std::string version) {
    if (state != RoomState::Disconnected) return;
    fresh = false;
    this->version = std::move(version);
    std::string address = endpoint.address;
    if (address.empty()) {
        address = "127.0.0.1";
        // A port that can be had is one that no server on this machine listens on.
        if (!localServer) {
            // Once started, this server stays through disconnects and ends only with the client,
            // so other games in its rooms are not cut off when this one disconnects.
            localServer = RoomHost::Listen(address, endpoint.port);
            if (localServer) {
                LogInfo("No room server runs here, so this game serves rooms on port {}", endpoint.port);
                localServer->Start();
            }
        }
    }
    link = EnetHost::Connect(address, endpoint.port);
    if (!link) {
        LogWarning("Cannot reach the room server {}:{}", address, endpoint.port);
        return Raise(events.connectFailed);
    }
    state = RoomState::Connecting;
}

void RoomClient::Disconnect() {
    if (!link) return;
    link->DisconnectAll();
    // The link goes before Lost raises its event, so a handler that connects again gets a new link
    // that nothing here resets.
    link.reset();
    if (state != RoomState::Disconnected) Lost("disconnected");
}

void RoomClient::Lost(std::string_view reason) {
    bool wasConnecting = state == RoomState::Connecting;
    state = RoomState::Disconnected;
    room = {};
    lobby = {};
    // Messages still queued belong to the old session and are never dispatched. The nickname,
    // player properties, methods and templates stay for the next connect.
    waiting.clear();
    observed.clear();
    if (wasConnecting) return Raise(events.connectFailed);
    Raise(events.disconnected, reason);
}

void RoomClient::SetNickname(std::string name) {
    nickname = std::move(name);
    if (state != RoomState::Disconnected && state != RoomState::Connecting) Send(message::Rename{nickname});
}

void RoomClient::JoinLobby() {
    Send(message::JoinLobby{});
}

void RoomClient::CreateRoom(const RoomOptions& options) {
    Send(message::CreateRoom{options.name, options.maxPlayers, options.visible, options.open, options.emptyMs,
                             options.playerMs, options.listedKeys, options.properties});
}

void RoomClient::JoinRoom(const std::string& name) {
    Send(message::JoinRoom{name});
}
void RoomClient::JoinRandom() {
    Send(message::JoinRandom{});
}
void RoomClient::LeaveRoom() {
    if (state == RoomState::InRoom) Send(message::LeaveRoom{});
}

void RoomClient::SetRoomProperties(const Properties& properties) {
    // The master's own copy changes at once, but the event waits for the server's broadcast, which
    // comes back to the master as well.
    if (!IsMaster()) return;
    for (const auto& [key, value] : properties) room.properties.insert_or_assign(key, value);
    Send(message::SetRoomProperties{properties});
}

void RoomClient::SetPlayerProperties(const Properties& properties) {
    for (const auto& [key, value] : properties) playerProperties.insert_or_assign(key, value);
    for (message::Member& member : room.members) {
        if (member.player == me) member.properties = playerProperties;
    }
    Send(message::SetPlayerProperties{properties});
}

void RoomClient::SetRoomFlags(bool visible, bool open) {
    if (!IsMaster()) return;
    room.visible = visible, room.open = open;
    Send(message::SetRoomFlags{visible, open});
}

void RoomClient::LoadScene(const std::string& scene) {
    if (!IsMaster()) return;
    room.scene = scene;
    Send(message::LoadScene{scene});
}

void RoomClient::Call(uint32_t view, const std::string& method, Target target, bool buffered,
                      std::vector<Value> arguments) {
    if (state != RoomState::InRoom) return;
    Send(message::Call{view, method, target, buffered, arguments});
    // The server does not send a call back to its caller, so the caller's share runs here, through
    // the same checks in Deliver as a remote one. A call to Others never runs here.
    if (target == Target::All || (target == Target::Master && IsMaster())) Deliver(me, view, method, arguments);
}

void RoomClient::Create(const std::string& templateName, std::array<float, 3> position, std::array<float, 4> rotation,
                        bool anyMayRemove) {
    if (!templates.contains(templateName)) {
        return LogError("'{}' is not a template that may be created on the network", templateName);
    }
    // Nothing joins the room's list yet: the object appears, for its maker too, when Created comes
    // back with the view the server gave it.
    Send(message::Create{templateName, position, rotation, anyMayRemove});
}

void RoomClient::Remove(uint32_t view) {
    Send(message::Remove{view});
}

void RoomClient::Stream(uint32_t view, std::vector<uint8_t> data) {
    if (state == RoomState::InRoom && Owns(view)) Send(message::Stream{view, std::move(data)});
}

void RoomClient::Observe(uint32_t view, std::function<std::vector<uint8_t>()> write) {
    observed[view] = std::move(write);
}

bool RoomClient::Owns(uint32_t view) const {
    for (const message::Object& object : room.objects) {
        if (object.view == view) return object.owner == me;
    }
    return false;
}

float RoomClient::ServerTime() const {
    // The offset is signed and the sum is cut back to 32 bits: a local clock at 1300 with an
    // offset of 3800 gives a server clock of 5100.
    return ServerSeconds(static_cast<uint32_t>(LocalMs() + serverOffsetMs));
}

uint32_t RoomClient::RoundTripMs() const {
    return link ? link->RoundTripMs(1) : 0;
}

void RoomClient::Send(const ClientMessage& message) {
    // Until Welcome has been dispatched only the greeting passes. A request made earlier is lost,
    // not queued.
    if (!link || state == RoomState::Connecting || state == RoomState::Disconnected) {
        if (!std::holds_alternative<message::Hello>(message)) return;
    }
    bool stream = std::holds_alternative<message::Stream>(message);
    link->Send(1, Encode(message), stream ? Channel::Stream : Channel::Reliable);
}

void RoomClient::Service() {
    if (link) {
        EnetHost::Event event;
        while (link && link->Poll(event, 0)) {
            switch (event.kind) {
                case EnetHost::Event::Kind::Connected:
                    Send(message::Hello{application, version, nickname});
                    if (!playerProperties.empty()) Send(message::SetPlayerProperties{playerProperties});
                    break;
                case EnetHost::Event::Kind::Disconnected:
                    // Reset first, so that a disconnected handler may connect again; the loop then
                    // goes on with the new link.
                    link.reset();
                    Lost(dropReason.empty() ? "the connection was lost" : dropReason);
                    dropReason.clear();
                    break;
                case EnetHost::Event::Kind::Received:
                    try {
                        waiting.push_back(Decode<ServerMessage>(event.bytes));
                        // The farewell often comes with the disconnection, which is handled before it would be.
                        if (auto* dropped = std::get_if<message::Dropped>(&waiting.back()))
                            dropReason = dropped->reason;
                    } catch (const WireError& error) {
                        LogError("The room server sent a malformed message: {}", error.what());
                    }
                    break;
            }
        }
    }
    while (!paused && !waiting.empty()) {
        // Taken out of the queue before it is dispatched, because a handler that disconnects
        // clears the queue under this loop.
        ServerMessage message = std::move(waiting.front());
        waiting.pop_front();
        Dispatch(message);
    }
    if (!link || state == RoomState::Disconnected || state == RoomState::Connecting) return;

    uint32_t now = LocalMs();
    if (now - pingedMs >= pingIntervalMs) {
        pingedMs = now;
        Send(message::Ping{now});
    }
    if (state == RoomState::InRoom && now - streamedMs >= streamIntervalMs) {
        streamedMs = now;
        for (const auto& [view, write] : observed) {
            // Ownership is asked first, so the writer runs only for objects that are ours. The
            // writer must not call Observe or Disconnect, as either would change the map being
            // walked.
            if (Owns(view)) Stream(view, write());
        }
    }
    link->Flush();
}

void RoomClient::Dispatch(ServerMessage& message) {
    // The held type picks the overload. A message type without one fails to compile rather than
    // calling this function again, since a ServerMessage& cannot bind to it.
    std::visit([this](auto& held) { Dispatch(held); }, message);
}

void RoomClient::Dispatch(message::Welcome& welcome) {
    me = welcome.you;
    serverOffsetMs = static_cast<int64_t>(welcome.serverMs) - LocalMs();
    state = RoomState::Connected;
    Raise(events.connected);
    // The server ignores this if a join that the connected handler asked for has already put us in
    // a room.
    if (joinLobbyOnConnect) JoinLobby();
}

void RoomClient::Dispatch(message::Failed& failed) {
    Raise(events.joinFailed, failed.failure);
}

void RoomClient::Dispatch(message::Lobby& list) {
    lobby = std::move(list);
    Raise(events.lobbyChanged);
}

void RoomClient::Dispatch(message::Joined& joined) {
    room = std::move(joined);
    // Set before any handler runs, so IsMaster and Owns already answer for the new room. Handlers
    // hear of the room, then its scene, then its objects.
    state = RoomState::InRoom;
    Raise(events.joined);
    if (sceneSync && !room.scene.empty() && room.master != me) Raise(events.loadScene, room.scene);
    for (const message::Object& object : room.objects) {
        if (templates.contains(object.templateName)) Raise(events.created, object);
    }
}

void RoomClient::Dispatch(message::Left&) {
    room = {};
    observed.clear();
    state = RoomState::Connected;
    Raise(events.left);
    if (joinLobbyOnConnect) JoinLobby();
}

void RoomClient::Dispatch(message::Entered& entered) {
    for (message::Member& member : room.members) {
        // A member who is heard of again has renamed.
        if (member.player == entered.member.player) {
            member.nickname = entered.member.nickname;
            return;
        }
    }
    room.members.push_back(entered.member);
    Raise(events.playerEntered, entered.member);
}

void RoomClient::Dispatch(message::Departed& departed) {
    std::erase_if(room.members, [&](const message::Member& member) { return member.player == departed.player; });
    // The server has already sent a Removed for each object of the departed member. While
    // playerLeft runs, room.master is still the old master.
    Raise(events.playerLeft, departed.player);
    if (room.master != departed.master) {
        room.master = departed.master;
        Raise(events.masterChanged, room.master);
    }
}

void RoomClient::Dispatch(message::RoomPropertiesChanged& changed) {
    for (const auto& [key, value] : changed.properties) room.properties.insert_or_assign(key, value);
    Raise(events.roomPropertiesChanged, changed.properties);
}

void RoomClient::Dispatch(message::PlayerPropertiesChanged& changed) {
    for (message::Member& member : room.members) {
        if (member.player != changed.player) continue;
        for (const auto& [key, value] : changed.properties) member.properties.insert_or_assign(key, value);
    }
    Raise(events.playerPropertiesChanged, changed.player, changed.properties);
}

void RoomClient::Dispatch(message::RoomFlagsChanged& changed) {
    room.visible = changed.visible, room.open = changed.open;
}

void RoomClient::Dispatch(message::SceneLoaded& loaded) {
    room.scene = loaded.scene;
    if (sceneSync) Raise(events.loadScene, room.scene);
}

void RoomClient::Dispatch(message::Called& called) {
    Deliver(called.sender, called.view, called.method, called.arguments);
}

void RoomClient::Deliver(PlayerRef sender, uint32_t view, const std::string& method,
                         const std::vector<Value>& arguments) {
    auto declared = methods.find(method);
    if (declared == methods.end())
        return LogWarning("A call to '{}', which is not a remote method, is ignored", method);
    // Honest copies of a cat send such calls as well, so they are ignored rather than reported.
    if (declared->second == Caller::Master && sender != room.master) return;
    // The owner is looked up only for views from firstCreatedView up, the same line that the
    // server draws in its own check of a call.
    if (declared->second == Caller::Owner && view >= firstCreatedView) {
        auto owner = std::ranges::find(room.objects, view, &message::Object::view);
        if (owner == room.objects.end() || owner->owner != sender) return;
    }
    Raise(events.call, sender, view, method, arguments);
}

void RoomClient::Dispatch(message::Created& created) {
    // Listed even when its template is not declared, so that our objects match the server's; only
    // the event is withheld.
    room.objects.push_back(created.object);
    if (!templates.contains(created.object.templateName)) {
        return LogWarning("An object of '{}', which may not be created on the network, is ignored",
                          created.object.templateName);
    }
    Raise(events.created, created.object);
}

void RoomClient::Dispatch(message::Removed& removed) {
    std::erase_if(room.objects, [&](const message::Object& object) { return object.view == removed.view; });
    observed.erase(removed.view);
    Raise(events.removed, removed.view);
}

void RoomClient::Dispatch(message::Streamed& streamed) {
    // The span points into a message that Service destroys after this returns, so a handler that
    // wants the bytes later must copy them.
    Raise(events.streamed, streamed.sender, streamed.view, std::span<const uint8_t>(streamed.data));
}

void RoomClient::Dispatch(message::Pong& pong) {
    // For a ping sent at 1000, stamped 5000 by the server and back at 1080, the half trip is 40
    // and the offset 5000 + 40 - 1080 = 3960.
    uint32_t now = LocalMs();
    // The answer was made halfway, as near as can be told.
    serverOffsetMs = static_cast<int64_t>(pong.serverMs) + (now - pong.clientMs) / 2 - now;
}

void RoomClient::Dispatch(message::Dropped& dropped) {
    LogWarning("The room server dropped this game: {}", dropped.reason);
    dropReason = dropped.reason;
}

}
