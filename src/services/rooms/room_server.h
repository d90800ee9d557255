#pragma once

#include <bitset>
#include <deque>
#include <map>
#include <optional>
#include <unordered_map>

#include "services/rooms/messages.h"
#include "services/rooms/transport.h"

namespace services::inline rooms {

/// How much a client may send: a bucket of messages that refills at a steady rate.
struct RateLimit {
    float perSecond = 200;
    float burst = 400;
};

/// The room service's rules, apart from the network. It stamps every message with its sender and relays only what
/// the sender may say; a client that breaks the format or floods is dropped, and nobody else notices.
class RoomServer {
public:
    explicit RoomServer(Transport& transport, RateLimit rate = {});

    void Connected(PeerId peer, uint32_t nowMs);
    void Received(PeerId peer, std::span<const uint8_t> bytes, uint32_t nowMs);
    void Disconnected(PeerId peer);
    /// Sends the lobbies what changed and closes rooms that have stood empty long enough. Call it often.
    void Tick(uint32_t nowMs);

    size_t Clients() const { return clients.size(); }
    size_t Rooms() const;

private:
    struct Room;

    struct Client {
        PeerId peer = 0;
        PlayerRef ref;
        Stage stage = Stage::Fresh;
        std::string application;
        std::string nickname;
        Properties properties;
        bool inLobby = false;
        Room* room = nullptr;
        float tokens = 0;
        uint32_t refilledMs = 0;
        size_t objects = 0;
    };

    struct Buffered {
        Target target;
        message::Called call;
    };

    struct Room {
        std::string application;
        message::CreateRoom options;
        std::string scene;
        /// In the order that they joined, which is the order of succession.
        std::vector<Client*> members;
        PlayerRef master;
        std::map<uint32_t, message::Object> objects;
        std::deque<Buffered> buffered;
        uint32_t nextView = firstCreatedView;
        std::optional<uint32_t> emptySinceMs;
        /// The places of members who have gone, by their names, kept for them since then; they count as taken.
        std::vector<std::pair<std::string, uint32_t>> kept;
        /// By their places in `members`, those who have streamed since the room's relays last went.
        std::bitset<Limits::members> streamed;
        size_t Taken() const { return members.size() + kept.size(); }
    };

    struct Application {
        std::map<std::string, Room> rooms;
        size_t players = 0;
        bool lobbyChanged = true;
    };

    void Handle(Client& client, message::Hello& hello);
    void Handle(Client& client, message::Rename& rename);
    void Handle(Client& client, message::JoinLobby&);
    void Handle(Client& client, message::CreateRoom& create);
    void Handle(Client& client, message::JoinRoom& join);
    void Handle(Client& client, message::JoinRandom&);
    void Handle(Client& client, message::LeaveRoom&);
    void Handle(Client& client, message::SetRoomProperties& set);
    void Handle(Client& client, message::SetPlayerProperties& set);
    void Handle(Client& client, message::SetRoomFlags& set);
    void Handle(Client& client, message::LoadScene& load);
    void Handle(Client& client, message::Call& call);
    void Handle(Client& client, message::Create& create);
    void Handle(Client& client, message::Remove& remove);
    void Handle(Client& client, message::Stream& stream);
    void Handle(Client& client, message::Ping& ping);

    bool TakeToken(Client& client, uint32_t nowMs);
    void Enter(Client& client, Room& room);
    void Leave(Client& client);
    void RemoveObject(Room& room, uint32_t view);
    bool IsMaster(const Client& client) const { return client.room && client.room->master == client.ref; }
    Application& AppOf(const Client& client) { return applications[client.application]; }

    void Send(const Client& client, const ServerMessage& message, Channel channel = Channel::Reliable);
    /// To every member of `room` but `except`, encoded once.
    void Broadcast(const Room& room, const ServerMessage& message, const Client* except,
                   Channel channel = Channel::Reliable);
    void Drop(Client& client, std::string_view reason);
    /// Notes that `client` streamed, and once every member of its room has, lets their relays go.
    void Streamed(const Client& client, Room& room);

    Transport& transport;
    RateLimit rate;
    uint32_t nowMs = 0;
    uint32_t lobbySentMs = 0;
    int32_t nextPlayer = 1;
    std::unordered_map<PeerId, Client> clients;
    std::map<std::string, Application> applications;
};

}
