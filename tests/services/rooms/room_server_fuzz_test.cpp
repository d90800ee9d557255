/*
 * Throws random traffic at a RoomServer through the fake network, with no sockets or threads. At
 * each step one of six peers is reconnected if it has to be, then says a random message, perhaps
 * damaged on the way, or disconnects. There is hardly anything to assert, as the point is that the
 * server gets through it all. The seeds are fixed, so the same build replays the same run and a
 * failing step can be found again.
 */
#include <gmock/gmock.h>

#include <random>

#include "fake_transport.h"

namespace services {
namespace {

/// Well-formed messages of every kind, with fields drawn from a small pool so that they often meet each other.
ClientMessage RandomMessage(std::mt19937& random) {
    // Gives 0 to count - 1, so `count` must not be 0.
    auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const std::string names[] = {"a", "b", "", "Kills", "RefTime"};
    auto name = [&] { return names[pick(5)]; };
    auto value = [&]() -> Value {
        switch (pick(4)) {
            case 0: return pick(100);
            case 1: return 0.5f * pick(9);
            case 2: return name();
            default: return PlayerRef{pick(8)};
        }
    };
    Properties properties;
    // Up to three draws, but a name drawn twice overwrites its value, so there may be fewer
    // properties.
    for (int i = pick(4); i > 0; --i) properties[name()] = value();
    // Half the draws fall on the first six views that created objects get, so that calls, streams
    // and removals often hit something that exists. The rest are 0, 1 or 2.
    uint32_t view = pick(2) ? firstCreatedView + pick(6) : pick(3);
    // Sixteen equal chances: 0 to 14 have a case and 15 falls to the default, a ping.
    switch (pick(16)) {
        case 0: return message::Hello{"mirrow", name(), name()};
        case 1: return message::Rename{name()};
        case 2: return message::JoinLobby{};
        case 3:
            return message::CreateRoom{.name = name(),
                                       .maxPlayers = static_cast<uint8_t>(pick(4)),
                                       .visible = pick(2) == 0,
                                       .emptyMs = static_cast<uint32_t>(pick(3) * 100),
                                       .listedKeys = {name()},
                                       .properties = properties};
        case 4: return message::JoinRoom{name()};
        case 5: return message::JoinRandom{};
        case 6: return message::LeaveRoom{};
        case 7: return message::SetRoomProperties{properties};
        case 8: return message::SetPlayerProperties{properties};
        case 9: return message::SetRoomFlags{pick(2) == 0, pick(2) == 0};
        case 10: return message::LoadScene{name()};
        case 11:
            return message::Call{.view = view,
                                 .method = name(),
                                 .target = static_cast<Target>(pick(3)),
                                 .buffered = pick(2) == 0,
                                 .arguments = {value(), value()}};
        case 12: return message::Create{.templateName = name(), .anyMayRemove = pick(2) == 0};
        case 13: return message::Remove{view};
        case 14: return message::Stream{view, std::vector<uint8_t>(pick(40))};
        default: return message::Ping{static_cast<uint32_t>(random())};
    }
}

/// Many clients saying random and damaged things, and coming back when they are dropped, must leave the server
/// whole: the sanitizers' build runs this too.
TEST(RoomServerFuzzTest, SurvivesRandomAndDamagedMessages) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        ServerFixture fixture;
        constexpr PeerId peers = 6;
        // Peers are numbered from 1, so index 0 stays unused.
        std::vector<bool> connected(peers + 1);
        for (int step = 0; step < 20000; ++step) {
            PeerId peer = 1 + random() % peers;
            fixture.nowMs += random() % 20;
            // The erase comes first and reports whether the server had dropped this peer, which
            // `connected` does not know. Clearing the record lets the peer start afresh, and the
            // greeting is needed because a client that speaks without one is dropped.
            if (fixture.network.dropped.erase(peer) || !connected[peer]) {
                fixture.server.Connected(peer, fixture.nowMs);
                connected[peer] = true;
                fixture.Say(peer, message::Hello{"mirrow", "1", "cat"});
            }
            auto bytes = Encode(RandomMessage(random));
            // Of eight draws, 0 to 2 damage the message, 3 disconnects the peer and 4 to 7 leave
            // the bytes as they are. The three kinds of damage divide by the size, so an encoded
            // message must have at least one byte.
            switch (random() % 8) {
                case 0: bytes[random() % bytes.size()] ^= 1 << (random() % 8); break;
                // The new length is below the old one and may be 0, so the server also gets empty
                // messages.
                case 1: bytes.resize(random() % bytes.size()); break;
                case 2: bytes.insert(bytes.begin() + random() % bytes.size(), static_cast<uint8_t>(random())); break;
                case 3:
                    fixture.server.Disconnected(peer);
                    connected[peer] = false;
                    // Goes on with the next step of the loop, past the message, the tick and the
                    // clearing.
                    continue;
                default: break;
            }
            fixture.server.Received(peer, bytes, fixture.nowMs);
            if (step % 50 == 0) fixture.server.Tick(fixture.nowMs);
            // Nobody reads the answers, which would pile up over 20000 steps. `dropped` is kept,
            // as the next steps need it.
            fixture.network.inbox.clear();
        }
        // An upper bound only, since some peers may be gone when the run ends. More than six would
        // mean that clients stay behind when their peer reconnects.
        EXPECT_LE(fixture.server.Clients(), peers);
    }
}

}
}
