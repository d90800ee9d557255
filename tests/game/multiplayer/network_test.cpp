/*
 * Runs the game's Network component against a room server on loopback, with a bare RoomClient as
 * the second player. Stepping the world moves the game's side on, while the bare client has to be
 * serviced by hand, so the waits go through Until, which does both. BothInRoom brings the two into
 * one room that the bare client made and is master of, and the room tests start from there. The
 * property test at the end needs no server.
 */
#include "game/multiplayer/network.h"

#include <thread>

#include "engine/scene/scenes.h"
#include "services/rooms/room_host.h"
#include "support/room_server.h"
#include "support/test_world.h"

namespace game {
namespace {

using namespace std::chrono_literals;

/// The game's network against a real server on loopback, with another player beside it on a bare client.
class NetworkTest : public TestWorld {
protected:
    // The server starts first because the endpoint handed to Network needs the port it listens on;
    // until then port is 0.
    NetworkTest() {
        server = StartRoomServer(port);
        AddScene("garden", "objects: []");
        network = &world.Add<Network>(RoomEndpoint{"127.0.0.1", port});
        network->SetApplication("cats");
        other.SetApplication("cats");
        other.SetNickname("Boris");
    }

    /// Runs frames until `done`, or fails after a few seconds.
    template <class Done>
    void Until(Done done) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            Step();
            other.Service();
            // A fatal assertion returns from Until only, so the caller's next lines still run
            // after the time is up.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited too long";
            std::this_thread::sleep_for(1ms);
        }
    }

    // The bare client makes the room and must be in it before the game joins by name, otherwise
    // there might be no room 4711 to join. This order also makes Boris the master.
    void BothInRoom() {
        network->Connect("0.9");
        other.Connect({"127.0.0.1", port}, "0.9");
        Until([&] { return network->InLobby() && other.State() == RoomState::Connected; });
        other.CreateRoom({.name = "4711", .maxPlayers = 5});
        Until([&] { return other.State() == RoomState::InRoom; });
        network->JoinRoom("4711");
        Until([&] { return network->Players().size() == 2; });
    }

    uint16_t port = 0;
    std::unique_ptr<RoomHost> server;
    Network* network = nullptr;
    RoomClient other;
};

TEST_F(NetworkTest, TellsOfTheLobbyOnceAndOfTheRoomAndItsMembers) {
    int lobbyJoined = 0, roomJoined = 0;
    // Both counters are hooked up before anything connects, so the very first signal is counted
    // too.
    Connection a = network->lobbyJoined.Connect([&] { ++lobbyJoined; });
    Connection b = network->roomJoined.Connect([&] { ++roomJoined; });
    network->SetNickname("Micka");
    BothInRoom();

    EXPECT_EQ(lobbyJoined, 1);
    EXPECT_EQ(roomJoined, 1);
    EXPECT_FALSE(network->InLobby());
    EXPECT_EQ(network->RoomName(), "4711");
    EXPECT_EQ(network->MaxPlayers(), 5);
    EXPECT_FALSE(network->IsMaster());
    ASSERT_NE(network->FindPlayer(network->Master()), nullptr);
    EXPECT_EQ(network->FindPlayer(network->Master())->nickname, "Boris");
    EXPECT_EQ(network->FindPlayer(network->LocalPlayer())->nickname, "Micka");

    PlayerRef newMaster;
    Connection c = network->masterChanged.Connect([&](PlayerRef master) { newMaster = master; });
    other.LeaveRoom();
    // The master is checked without a further wait, so masterChanged must have been raised by the
    // time the list has shrunk to one.
    Until([&] { return network->Players().size() == 1; });
    EXPECT_EQ(newMaster, network->LocalPlayer());
    EXPECT_TRUE(network->IsMaster());
}

TEST_F(NetworkTest, FollowsTheMastersSceneOnlyWhenItIsOneOfOurs) {
    network->SetSceneSync(true);
    BothInRoom();

    other.LoadScene("Arena of Doom");
    other.SetRoomProperties({{"MapName", std::string("Garden")}});
    // The property is sent after the scene request and serves as a marker: once it is here, the
    // request has had its turn, and the unchanged scene means it was passed over.
    Until([&] { return network->RoomProperties().contains("MapName"); });
    EXPECT_EQ(Use<Scenes>().Active().Name(), "");
    EXPECT_THAT(log.Take(), testing::Contains(testing::Field(&LogLine::text, testing::HasSubstr("Arena of Doom"))));

    // What comes for the new scene waits for it to load.
    other.LoadScene("garden");
    other.SetRoomProperties({{"RefTime", 12.5f}});
    Until([&] { return Use<Scenes>().Active().Name() == "garden"; });
    Until([&] { return network->RoomProperties().contains("RefTime"); });
}

TEST(NetworkProperties, ReadOnlyValuesOfTheirOwnType) {
    Properties properties{{"MapName", std::string("Garden")}, {"Kills", 3}, {"RefTime", 1.5f}};
    EXPECT_EQ(TextProperty(properties, "MapName"), "Garden");
    EXPECT_EQ(TextProperty(properties, "Kills", "none"), "none");
    EXPECT_EQ(TextProperty(properties, "GameMode", "none"), "none");
    // A value of another type counts as missing: Kills holds 3 and reads as an int, while RefTime
    // holds 1.5 and gives nullopt, not 1.
    EXPECT_EQ(IntProperty(properties, "Kills"), 3);
    EXPECT_EQ(IntProperty(properties, "RefTime"), std::nullopt);
    EXPECT_EQ(IntProperty(properties, "Deaths"), std::nullopt);
}

}
}
