/*
 * Checks how NetworkViews carries objects, streams and remote calls between this game and a bare
 * client in the same room. Ball is the networked component on this side; the peer has no objects
 * of its own and only records the calls and stream bytes it gets, or sends hand-built ones. Until
 * services both clients and steps the world, so nothing crosses between them outside a wait. The
 * tests take in turn an object owned here, one owned by the peer, and one that belongs to the
 * scene.
 */
#include "game/multiplayer/views/network_views.h"

#include <thread>

#include "engine/scene/find.h"
#include "engine/scene/type.h"
#include "game/multiplayer/views/network_behaviour.h"
#include "game/multiplayer/views/network_view.h"
#include "services/rooms/room_host.h"
#include "support/room_server.h"
#include "support/test_world.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using services::Caller;
using services::PlayerRef;
using services::RoomClient;
using services::RoomState;
using services::Target;
using services::Value;

/// A networked toy: it streams where it is and how often it bounced, and may be told to bounce by its owner or to
/// cheer by anyone.
class Ball : public NetworkBehaviour {
public:
    static void Describe(Type<Ball>&) {}
    // The names and caller rules registered here are what the wire uses; the fixture declares the
    // same two on the peer with the same rules.
    static void DescribeRemote(Remote<Ball>& remote) {
        remote.Method("Bounce", &Ball::Bounce, Caller::Owner).Method("Cheer", &Ball::Cheer, Caller::Anyone);
    }

    void Bounce(int height, Vec3 push) {
        ++bounces;
        heights.push_back(height);
        lastPush = push;
        lastSender = Sender();
    }
    void Cheer(std::string words) { cheers.push_back(std::move(words)); }
    // The vector travels as three floats, so Throw(7) reaches the peer as the arguments 7, 0, 1,
    // 0.
    void Throw(int height) { Send("Bounce", Target::All, true, height, Vec3(0, 1, 0)); }

    bool Observed() const override { return true; }
    // Three floats of position and then the count make 16 bytes. ReadStream must take them in the
    // same order, and the tests build and pick apart this layout by hand.
    void WriteStream(StreamWriter& out) override {
        out.Write(Owner().Position());
        out.Write(bounces);
    }
    void ReadStream(StreamReader& in) override {
        Owner().SetPosition(in.Vector());
        // The owner's count replaces the local one, whatever Bounce has added here.
        bounces = in.Int();
    }

    int bounces = 0;
    std::vector<int> heights;
    Vec3 lastPush{};
    PlayerRef lastSender;
    std::vector<std::string> cheers;
};

/// This game on one side of a real server on loopback, and a bare client of the room service on the other, which
/// speaks the wire as any peer could.
class NetworkViewsTest : public TestWorld {
protected:
    NetworkViewsTest() {
        server = StartRoomServer(port);
        Use<Types>().Add<Ball>("Ball");
        Use<Types>().Add<NetworkView>("NetworkView");
        Write("ball.yaml", "name: Ball\nNetworkView: {}\nBall: {}\n");

        views.Declare<Ball>();
        // Ties the name used on the wire, Ball, to the template file ball written above.
        views.DeclareTemplate("Ball", "ball");
        views.Attach();
        for (RoomClient* client : {&game, &peer}) {
            client->SetJoinLobbyOnConnect(false);
            client->Connect({"127.0.0.1", port}, "0.9");
        }
        peer.DeclareMethod("Bounce", Caller::Owner);
        // Explode, and Bomb below, are declared on the peer alone, so that it can send things this
        // game has never heard of.
        peer.DeclareMethod("Explode", Caller::Anyone);
        peer.DeclareMethod("Cheer", Caller::Anyone);
        peer.DeclareTemplate("Ball");
        peer.DeclareTemplate("Bomb");
        peer.events.call = [this](PlayerRef, uint32_t view, const std::string& method, const std::vector<Value>& args) {
            heard.push_back({view, method, args});
        };
        peer.events.streamed = [this](PlayerRef, uint32_t, std::span<const uint8_t> data) {
            // Only the latest stream is kept; each one overwrites the last.
            streamed.assign(data.begin(), data.end());
        };
        Until([&] { return game.State() == RoomState::Connected && peer.State() == RoomState::Connected; });
        // The game makes the room and is therefore its master, which the test of the scene's own
        // view relies on.
        game.CreateRoom({.name = "Garden"});
        Until([&] { return game.State() == RoomState::InRoom; });
        peer.JoinRoom("Garden");
        // Waits for both sides, since the game may learn of the new member later than the peer
        // learns that it is in.
        Until([&] { return peer.State() == RoomState::InRoom && game.Room().members.size() == 2; });
    }

    /// Runs frames of the game and services both clients until `done`, or fails after a few seconds.
    template <class Done>
    void Until(Done done) {
        auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            game.Service();
            peer.Service();
            Step();
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited too long";
            std::this_thread::sleep_for(1ms);
        }
    }

    static Ball* FindBall() { return FindComponent<Ball>(); }

    struct Call {
        uint32_t view;
        std::string method;
        std::vector<Value> arguments;
    };

    uint16_t port = 0;
    std::unique_ptr<services::RoomHost> server;
    // Must stay above views, whose initialiser takes game; members are built in the order they are
    // declared.
    RoomClient game, peer;
    NetworkViews& views = world.Add<NetworkViews>(game);
    std::vector<Call> heard;
    std::vector<uint8_t> streamed;
};

TEST_F(NetworkViewsTest, WhatThisGameCreatesIsItsOwnAndStreamsAndCallsReachThePeer) {
    views.Create("Ball", {1, 0, 2}, kNoRotation);
    Until([&] { return FindBall() != nullptr; });
    Ball& ball = *FindBall();
    EXPECT_TRUE(ball.IsMine());
    EXPECT_EQ(ball.Owner().Position(), Vec3(1, 0, 2));
    ASSERT_EQ(peer.Room().objects.size(), 1u);

    ball.Owner().SetPosition({3, 0.5f, -1});
    ball.Throw(7);
    EXPECT_EQ(ball.heights, std::vector<int>{7}) << "a call to all runs at once on its sender";
    // Bytes 0 to 11 hold the position and byte 12 is the low byte of the count, so a 1 there marks
    // a stream written after the throw. The position was set before the throw, so that stream
    // carries the new one as well.
    Until([&] { return !heard.empty() && streamed.size() == 16 && streamed[12] == 1; });
    EXPECT_EQ(heard[0].method, "Bounce");
    EXPECT_EQ(heard[0].view, ball.View()->Number());
    EXPECT_EQ(heard[0].arguments, (std::vector<Value>{7, 0.0f, 1.0f, 0.0f}));
    services::Reader stream(streamed);
    EXPECT_EQ(stream.F32(), 3);
    EXPECT_EQ(stream.F32(), 0.5f);
    EXPECT_EQ(stream.F32(), -1);
    EXPECT_EQ(stream.I32(), 1);
}

TEST_F(NetworkViewsTest, APeersObjectFollowsItsOwnerAndTakesOnlyWhatWasDeclared) {
    peer.Create("Ball", {0, 0, 0}, {0, 0, 0, 1});
    Until([&] { return FindBall() != nullptr; });
    Ball& ball = *FindBall();
    uint32_t view = ball.View()->Number();
    EXPECT_FALSE(ball.IsMine());
    EXPECT_EQ(ball.View()->OwnedBy(), peer.Me());

    // The same layout as WriteStream, filled in by hand: position 2, 0, 4 and a count of 5.
    services::Writer state;
    for (float part : {2.0f, 0.0f, 4.0f}) state.F32(part);
    state.I32(5);
    peer.Stream(view, state.bytes);
    peer.Call(view, "Bounce", Target::Others, false, {3, 1.0f, 0.0f, 0.0f});
    // Waits on heights because a stream never touches it, while bounces is changed by both the
    // stream and the call.
    Until([&] { return ball.heights.size() == 1; });
    EXPECT_EQ(ball.lastSender, peer.Me());
    EXPECT_EQ(ball.lastPush, Vec3(1, 0, 0));
    Until([&] { return ball.Owner().Position() == Vec3(2, 0, 4); });

    // Arguments that do not fit, a method that this game never declared, a template that it may not create: all are
    // passed over. So is a call that only the owner may make, from here, to where it counts.
    peer.Call(view, "Bounce", Target::Others, false, {std::string("high"), 1.0f, 0.0f, 0.0f});
    peer.Call(view, "Explode", Target::Others, false, {});
    peer.Create("Bomb", {0, 0, 0}, {0, 0, 0, 1});
    ball.Throw(9);
    // Neither client is serviced between the throw and this line, so clearing drops only older
    // calls and cannot hide one that the throw sends.
    heard.clear();
    // A good call sent after the bad ones marks the end of the wait: when its 4 arrives as the
    // second height, the peer's earlier messages have been dealt with. Heights of 3 and 4 then
    // show that neither the misfit call nor the local throw of 9 ran Bounce.
    peer.Call(view, "Bounce", Target::Others, false, {4, 0.0f, 0.0f, 0.0f});
    Until([&] { return ball.heights.size() == 2; });
    EXPECT_EQ(ball.heights, (std::vector<int>{3, 4}));
    EXPECT_TRUE(heard.empty()) << "the server does not relay an owner's call from another";
    EXPECT_EQ(FindComponents<Ball>().size(), 1u);
    EXPECT_EQ(FindObject("Bomb"), nullptr);

    // What its owner takes with it when it leaves goes from here too.
    peer.LeaveRoom();
    Until([&] { return FindBall() == nullptr; });
}

TEST_F(NetworkViewsTest, ViewsAreForgottenWithTheRoomAndAScenesOwnAreTheMasters) {
    // The view number is fixed in the scene text, so the peer can address this object as 5 without
    // either side having created it over the network.
    Object& board = Spawn("name: Board\nNetworkView: {view: 5}\nBall: {}\n");
    EXPECT_TRUE(board.Get<Ball>()->IsMine()) << "this game made the room, so it is the master";
    // The peer does not own the board, yet the call runs, because Cheer is open to anyone.
    peer.Call(5, "Cheer", Target::All, false, {std::string("hurray")});
    Until([&] { return !board.Get<Ball>()->cheers.empty(); });

    views.Create("Ball", {0, 0, 0}, kNoRotation);
    Until([&] { return FindComponents<Ball>().size() == 2; });
    game.LeaveRoom();
    // Only the ball made through views goes with the room; the board was spawned by the scene and
    // stays, so the count falls from two to one.
    Until([&] { return FindComponents<Ball>().size() == 1; });
    EXPECT_FALSE(board.Get<Ball>()->IsMine()) << "nothing is ours outside a room";
}

}
}
