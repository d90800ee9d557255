/*
 * Plays real clients against a real server over loopback and checks what each game gets to see of
 * rooms, calls, objects, streams, lobbies and the clock. A client makes progress when it is
 * serviced, so nearly every step is a request followed by Until, which services all the listed
 * clients until the awaited state shows. The handlers write into locals of the test, which must
 * therefore outlive the last servicing of their client. The last test has no server of its own and
 * runs its own loop.
 */
#include "services/rooms/room_client.h"

#include <gmock/gmock.h>

#include <thread>

#include "services/rooms/room_host.h"
#include "services/rooms/server_clock.h"
#include "support/room_server.h"

namespace services {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::SizeIs;

/// A real server on loopback in a thread of its own, and clients that take turns on this one.
class RoomClientTest : public testing::Test {
protected:
    // Player connects to `port`, which nothing else here sets, so the server has to be started
    // before any client is made.
    RoomClientTest() { server = StartRoomServer(port); }

    /// A connected client that declares what the game below declares.
    std::unique_ptr<RoomClient> Player(std::string nickname, std::string version = "0.9") {
        auto client = std::make_unique<RoomClient>();
        client->DeclareMethod("Meow", Caller::Owner);
        client->DeclareMethod("Chat", Caller::Anyone);
        client->DeclareMethod("Restart", Caller::Master);
        client->DeclareTemplate("TARNEVO1");
        client->SetNickname(std::move(nickname));
        client->Connect({"127.0.0.1", port}, std::move(version));
        // Listed before the wait, because Until services only what is in the list. The list does
        // not own the client: the caller does, and must call Forget before destroying one while
        // waits are still to come.
        clients.push_back(client.get());
        Until([&] { return client->State() == RoomState::Connected; });
        return client;
    }

    /// Services every client until `done`, or fails after a few seconds.
    template <class Done>
    void Until(Done done) {
        // The condition is tested before any servicing, so one that already holds returns at once.
        // ASSERT_LT leaves just this function: after a timeout the test is marked as failed but
        // goes on with the line after the wait.
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            for (RoomClient* client : clients) client->Service();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited too long";
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Stops servicing a client that the test is about to destroy.
    void Forget(const RoomClient* client) { std::erase(clients, client); }

    uint16_t port = 0;
    std::unique_ptr<RoomHost> server;
    std::vector<RoomClient*> clients;
};

// One entry for a call or a created object, kept in a single list so that the order between the
// two kinds can be checked. Created objects are entered with sender 0.
struct Heard {
    std::string what;
    int32_t sender;
    bool operator==(const Heard&) const = default;
};

TEST_F(RoomClientTest, MembersOfARoomShareItsPropertiesCallsObjectsAndStreams) {
    auto anna = Player("Anna");
    anna->SetSceneSync(true);
    anna->CreateRoom({.name = "4711", .maxPlayers = 8, .properties = {{"RoundDuration", 600}}});
    Until([&] { return anna->State() == RoomState::InRoom; });
    anna->LoadScene("dum1MP");
    // Set before Boris exists, as is the scene, so he can have both only from what the server
    // tells him on joining.
    anna->SetRoomProperties({{"RefTime", anna->ServerTime()}});

    auto boris = Player("Boris");
    boris->SetSceneSync(true);
    std::vector<Heard> heard;
    std::string loaded;
    int streams = 0;
    boris->events.loadScene = [&](const std::string& scene) { loaded = scene; };
    boris->events.call = [&](PlayerRef sender, uint32_t, const std::string& method, const std::vector<Value>&) {
        heard.push_back({method, sender.id});
    };
    boris->events.created = [&](const message::Object& object) { heard.push_back({object.templateName, 0}); };
    // Counts only pieces of three bytes, the size that Anna's observer below returns.
    boris->events.streamed = [&](PlayerRef, uint32_t, std::span<const uint8_t> data) { streams += data.size() == 3; };
    boris->JoinRoom("4711");
    Until([&] { return boris->State() == RoomState::InRoom; });
    EXPECT_EQ(loaded, "dum1MP");
    EXPECT_EQ(boris->Room().master, anna->Me());
    EXPECT_THAT(boris->Room().members, SizeIs(2));
    EXPECT_TRUE(boris->Room().properties.contains("RefTime"));

    int annaHeard = 0;
    anna->events.call = [&](PlayerRef, uint32_t, const std::string&, const std::vector<Value>&) { ++annaHeard; };
    // Only Anna's game knows this one, so Boris's makes nothing of it.
    anna->DeclareTemplate("Secret");
    anna->Create("Secret", {0, 0, 0}, {0, 0, 0, 1});
    anna->Create("TARNEVO1", {0, 0, 0}, {0, 0, 0, 1});
    Until([&] { return boris->Room().objects.size() == 2; });
    // The undeclared object is still listed in Boris's room, as the first of two, though his
    // created handler is not called for it. The cat is therefore at index 1.
    uint32_t cat = boris->Room().objects[1].view;
    EXPECT_TRUE(anna->Owns(cat));
    EXPECT_FALSE(boris->Owns(cat));
    anna->Observe(cat, [] { return std::vector<uint8_t>{1, 2, 3}; });

    anna->Call(cat, "Meow", Target::All, true, {1});
    EXPECT_EQ(annaHeard, 1) << "a call to all runs on its sender at once";
    boris->Call(1, "Restart", Target::All, false, {});
    anna->Call(1, "Restart", Target::Others, false, {});
    boris->Call(1, "Chat", Target::All, false, {std::string("ahoj")});
    // Anna's own Meow was the first and Boris's chat is the second. Her Restart goes to the others
    // and so adds nothing to her count.
    Until([&] { return annaHeard == 2; });
    // Four entries: the cat, Boris's own chat, Meow and Restart. The chat comes before Meow,
    // though called later, because it runs inside Boris's Call while Meow waits until he is next
    // serviced.
    Until([&] { return heard.size() == 4; });
    // Boris's own chat ran at once, and his call of the master's method counted nowhere.
    EXPECT_THAT(heard, ElementsAre(Heard{"TARNEVO1", 0}, Heard{"Chat", boris->Me().id}, Heard{"Meow", anna->Me().id},
                                   Heard{"Restart", anna->Me().id}));

    // Streams come ten times a second.
    auto start = std::chrono::steady_clock::now();
    int before = streams;
    // A wait on the clock instead of a plain sleep, since the streams flow only while both clients
    // are serviced.
    Until([&] { return std::chrono::steady_clock::now() - start > 1s; });
    EXPECT_NEAR(streams - before, 10, 2);

    EXPECT_LT(std::abs(ServerSecondsBetween(anna->ServerTime(), boris->ServerTime())), 0.05f);
    EXPECT_LT(boris->RoundTripMs(), 100u);
}

TEST_F(RoomClientTest, VersionsKeepTheirLobbiesApart) {
    auto anna = Player("Anna", "0.9");
    auto boris = Player("Boris", "v0.0.1");
    auto cyril = Player("Cyril", "0.9");
    anna->CreateRoom(
        {.name = "myRoom 5", .listedKeys = {"MapName"}, .properties = {{"MapName", std::string("dum1MP")}}});
    Until([&] { return cyril->Lobby().list.size() == 1; });
    EXPECT_EQ(cyril->Lobby().list[0].listed.at("MapName"), Value(std::string("dum1MP")));
    // Anna and Cyril, who share a version. Boris is connected to the same server but is not
    // counted.
    EXPECT_EQ(cyril->Lobby().players, 2u);
    std::optional<message::Failure> failure;
    boris->events.joinFailed = [&](message::Failure failed) { failure = failed; };
    boris->JoinRoom("myRoom 5");
    Until([&] { return failure.has_value(); });
    EXPECT_EQ(*failure, message::Failure::NoSuchRoom);
    EXPECT_TRUE(boris->Lobby().list.empty());
}

TEST_F(RoomClientTest, TheMasterIsHandedOnAndPausedDispatchWaitsInOrder) {
    auto anna = Player("Anna");
    auto boris = Player("Boris");
    anna->CreateRoom({.name = "r"});
    Until([&] { return anna->State() == RoomState::InRoom; });
    boris->JoinRoom("r");
    Until([&] { return anna->Room().members.size() == 2; });

    std::vector<int32_t> kills;
    boris->events.playerPropertiesChanged = [&](PlayerRef, const Properties& changed) {
        kills.push_back(std::get<int32_t>(changed.at("Kills")));
    };
    // Boris is still serviced during the 200 ms below, so what is held back is the calling of his
    // handlers, not his connection.
    boris->SetPaused(true);
    for (int32_t score : {1, 2, 3}) anna->SetPlayerProperties({{"Kills", score}});
    auto start = std::chrono::steady_clock::now();
    Until([&] { return std::chrono::steady_clock::now() - start > 200ms; });
    EXPECT_TRUE(kills.empty());
    boris->SetPaused(false);
    // Three separate changes of one key must give three calls, not one with the last value.
    Until([&] { return kills.size() == 3; });
    EXPECT_THAT(kills, ElementsAre(1, 2, 3));

    std::optional<PlayerRef> master;
    boris->events.masterChanged = [&](PlayerRef now) { master = now; };
    // Until would otherwise go on calling Service through a pointer to a destroyed client.
    Forget(anna.get());
    anna.reset();
    Until([&] { return master.has_value(); });
    EXPECT_EQ(*master, boris->Me());
    EXPECT_TRUE(boris->IsMaster());
}

TEST_F(RoomClientTest, AFloodingClientIsToldWhyItWasDropped) {
    auto anna = Player("Anna");
    auto boris = Player("Boris");
    anna->CreateRoom({.name = "r"});
    Until([&] { return anna->State() == RoomState::InRoom; });
    boris->JoinRoom("r");
    // Anna may hear of Boris before he hears that he is in, and a call from outside a room goes nowhere.
    Until([&] { return boris->State() == RoomState::InRoom && anna->Room().members.size() == 2; });

    std::string reason;
    boris->events.disconnected = [&](std::string_view why) { reason = why; };
    // Sent in one go with no servicing in between. The target leaves out the sender, so none of
    // these run in Boris's own game.
    for (int i = 0; i < 1000; ++i) boris->Call(1, "Chat", Target::Others, false, {std::string("spam")});
    Until([&] { return boris->State() == RoomState::Disconnected; });
    EXPECT_EQ(reason, "flooding");
    Until([&] { return anna->Room().members.size() == 1; });
    EXPECT_TRUE(anna->IsMaster());
}

TEST_F(RoomClientTest, ALeapOfTheServersClockReachesItsClientsAtTheirNextPing) {
    auto anna = Player("Anna");
    const float before = anna->ServerTime();
    // The leap is in milliseconds, 590 seconds here. Until gives up after five seconds, so the
    // ping that brings the news must come within that time, and the upper bound of 600 leaves room
    // for the wait itself.
    server->Leap(590'000);
    Until([&] { return ServerSecondsBetween(before, anna->ServerTime()) > 590; });
    EXPECT_LT(ServerSecondsBetween(before, anna->ServerTime()), 600);
}

TEST(RoomClientLocalTest, GamesWithNoServerSetMeetOnOneThatTheFirstRuns) {
    uint16_t port = FreePort();
    RoomClient first, second;
    first.Connect({"", port}, "0.9");
    second.Connect({"", port}, "0.9");
    auto deadline = std::chrono::steady_clock::now() + 5s;
    // Asked for at once, perhaps before the connection stands, so the loop below asks again for as
    // long as the first client is connected but in no room.
    first.CreateRoom({.name = "r"});
    bool joined = false;
    while (second.Room().members.size() < 2 && std::chrono::steady_clock::now() < deadline) {
        first.Service(), second.Service();
        // The second client stays Connected until its answer comes, so without `joined` it would
        // ask again on every turn. It waits for the first to be in the room, as there is nothing
        // to join before.
        if (first.State() == RoomState::InRoom && second.State() == RoomState::Connected && !joined) {
            second.JoinRoom("r");
            joined = true;
        }
        if (first.State() == RoomState::Connected) first.CreateRoom({.name = "r"});
        std::this_thread::sleep_for(1ms);
    }
    // Also catches a loop that ended at its deadline.
    EXPECT_THAT(second.Room().members, SizeIs(2));
}

}
}
