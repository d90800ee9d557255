#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/rooms/messages.h"
#include "services/rooms/room_server.h"

namespace services {

/// Stands in for the network: keeps what the server sends each peer, decoded, and whom it dropped and why.
class FakeTransport : public Transport {
public:
    void Send(PeerId peer, std::span<const uint8_t> bytes, Channel) override {
        inbox[peer].push_back(Decode<ServerMessage>(bytes));
    }
    void Drop(PeerId peer, std::string_view reason) override { dropped[peer] = reason; }
    void LetGo(std::span<const PeerId> peers) override { letGo.emplace_back(peers.begin(), peers.end()); }

    /// Hands over the messages of one kind that `peer` has had, and forgets all of its messages.
    template <class Kind>
    std::vector<Kind> Take(PeerId peer) {
        std::vector<Kind> taken;
        for (ServerMessage& message : inbox[peer]) {
            if (auto* held = std::get_if<Kind>(&message)) taken.push_back(std::move(*held));
        }
        inbox[peer].clear();
        return taken;
    }

    std::map<PeerId, std::vector<ServerMessage>> inbox;
    std::map<PeerId, std::string> dropped;
    /// Each time that the server let what was held for some peers go, whom.
    std::vector<std::vector<PeerId>> letGo;
};

/// A server and its fake network, with a clock that tests move by hand.
struct ServerFixture {
    FakeTransport network;
    RoomServer server{network};
    uint32_t nowMs = 1;

    void Say(PeerId peer, const ClientMessage& message) { server.Received(peer, Encode(message), nowMs); }

    /// Connects `peer` and greets the server as a client of `version`.
    void Greet(PeerId peer, std::string nickname, std::string version = "1") {
        server.Connected(peer, nowMs);
        Say(peer, message::Hello{"mirrow", version, std::move(nickname)});
        network.inbox[peer].clear();
    }
    void Create(PeerId peer, std::string room, uint8_t maxPlayers = 8) {
        Say(peer, message::CreateRoom{.name = std::move(room), .maxPlayers = maxPlayers});
    }
    void Join(PeerId peer, std::string room) { Say(peer, message::JoinRoom{std::move(room)}); }
};

}
