/*
 * Talks to a RoomServer directly, in one thread and with no network: the tests speak for numbered
 * peers and read from the fake transport what each would have been sent. The server answers within
 * the call, so there is nothing to wait for. Time stands still unless a test moves `nowMs`, and
 * what depends on time is looked at after a Tick with the new value. Since taking one kind of
 * message empties a peer's inbox, the order of the checks matters.
 */
#include "services/rooms/room_server.h"

#include <gmock/gmock.h>

#include "fake_transport.h"

namespace services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr PeerId anna = 1, boris = 2, cyril = 3;

// A new one is made for each test, so every test starts with an empty server and the clock at 1.
class RoomServerTest : public testing::Test, protected ServerFixture {};

TEST_F(RoomServerTest, KeepsApplicationsAndVersionsApart) {
    Greet(anna, "Anna", "0.9");
    Greet(boris, "Boris", "v0.0.1");
    Greet(cyril, "Cyril", "0.9");
    // "ai" is listed but never set, and RoundDuration is set but not listed. The lobby must show
    // neither, which leaves MapName alone.
    Say(anna, message::CreateRoom{.name = "4711",
                                  .listedKeys = {"MapName", "ai"},
                                  .properties = {{"MapName", std::string("Garden")}, {"RoundDuration", 600}}});
    Join(boris, "4711");
    EXPECT_THAT(network.Take<message::Failed>(boris),
                ElementsAre(testing::Field(&message::Failed::failure, message::Failure::NoSuchRoom)));
    Say(cyril, message::JoinLobby{});
    Say(boris, message::JoinLobby{});
    // The lobby's news goes out on a tick, so the clock is moved on by a second first.
    server.Tick(nowMs += 1000);

    auto lobby = network.Take<message::Lobby>(cyril);
    ASSERT_THAT(lobby, SizeIs(1));
    // Anna in her room and Cyril in the lobby. Boris has another version and counts in a lobby of
    // his own.
    EXPECT_EQ(lobby[0].players, 2u);
    EXPECT_EQ(lobby[0].rooms, 1u);
    ASSERT_THAT(lobby[0].list, SizeIs(1));
    EXPECT_EQ(lobby[0].list[0].players, 1);
    EXPECT_EQ(lobby[0].list[0].listed, (Properties{{"MapName", std::string("Garden")}}));
    EXPECT_THAT(network.Take<message::Lobby>(boris).at(0).list, IsEmpty());
}

TEST_F(RoomServerTest, HandsTheMasterOnInTheOrderOfJoining) {
    for (PeerId peer : {anna, boris, cyril}) Greet(peer, "cat");
    Create(anna, "r");
    Join(boris, "r");
    Join(cyril, "r");
    EXPECT_EQ(network.Take<message::Joined>(cyril).at(0).master.id, 1);

    Say(anna, message::LeaveRoom{});
    auto departed = network.Take<message::Departed>(cyril);
    ASSERT_THAT(departed, SizeIs(1));
    EXPECT_EQ(departed[0].player.id, 1);
    EXPECT_EQ(departed[0].master.id, 2);

    // A lost connection must hand the master on just as a spoken leave does.
    server.Disconnected(boris);
    EXPECT_EQ(network.Take<message::Departed>(cyril).at(0).master.id, 3);
    // The new master's word counts now.
    Say(cyril, message::SetRoomProperties{{{"RefTime", 5.0f}}});
    // Anna's inbox still holds what she was sent during her first stay, and at(0) below must be
    // the answer to her new join.
    network.inbox.clear();
    Join(anna, "r");
    EXPECT_EQ(network.Take<message::Joined>(anna).at(0).properties, (Properties{{"RefTime", 5.0f}}));
}

TEST_F(RoomServerTest, KeepsTheMenusRoomsPlaceForOneWhoWentUntilItComesBackOrItsTimeIsUp) {
    for (auto [peer, name] : {std::pair{anna, "Anna"}, std::pair{boris, "Boris"}, std::pair{cyril, "Cyril"}}) {
        Greet(peer, name);
    }
    // Two places, taken by Anna and Boris, so Cyril can get in only if Boris's place is given up.
    // `playerMs` is how long it is kept.
    Say(anna, message::CreateRoom{.name = "q", .maxPlayers = 2, .playerMs = 5000});
    Join(boris, "q");
    server.Disconnected(boris);
    const auto refused = [&](PeerId peer) {
        return !network.Take<message::Failed>(peer).empty() && network.Take<message::Joined>(peer).empty();
    };

    // Boris's place stays his while he is away, for the room and for the lobby's list.
    nowMs += 4000;
    server.Tick(nowMs);
    Join(cyril, "q");
    EXPECT_TRUE(refused(cyril));
    Say(cyril, message::JoinRandom{});
    EXPECT_TRUE(refused(cyril));
    Say(cyril, message::JoinLobby{});
    // 4000 + 999 = 4999 ms since Boris went, one short of his time, so the lobby still counts two
    // players.
    server.Tick(nowMs += 1000 - 1);
    EXPECT_EQ(network.Take<message::Lobby>(cyril).at(0).list.at(0).players, 2);

    // He comes back in time, under his name, and takes it; when he goes again and stays away, it is given up.
    Greet(boris, "Boris");
    Join(boris, "q");
    EXPECT_THAT(network.Take<message::Joined>(boris), SizeIs(1));
    // Leaving by his own word keeps the place as well, and the time starts anew from here.
    Say(boris, message::LeaveRoom{});
    Join(cyril, "q");
    EXPECT_TRUE(refused(cyril));
    // Exactly 5000 ms after he left, which is enough for the place to be given up.
    server.Tick(nowMs += 5000);
    Join(cyril, "q");
    EXPECT_THAT(network.Take<message::Joined>(cyril), SizeIs(1));

    // A room that everyone has left keeps nothing, and closes as any other.
    for (PeerId peer : {anna, cyril}) Say(peer, message::LeaveRoom{});
    server.Tick(nowMs += 1000);
    EXPECT_EQ(server.Rooms(), 0u);
}

TEST_F(RoomServerTest, CountsOnlyWhatASenderMaySay) {
    Greet(anna, "Anna");
    Greet(boris, "Boris");
    Create(anna, "r");
    Join(boris, "r");
    Say(boris, message::Create{.templateName = "TARNEVO1"});
    Say(boris, message::Create{.templateName = "CatMeal", .anyMayRemove = true});
    // The result is not used. Taking empties Boris's inbox, which is expected to be still empty
    // after the refused messages below.
    network.Take<message::Created>(boris);
    auto created = network.Take<message::Created>(anna);
    ASSERT_THAT(created, SizeIs(2));
    uint32_t cat = created[0].object.view, meal = created[1].object.view;
    EXPECT_EQ(created[0].object.owner.id, 2);

    // Not the master, not the owner: ignored, and not punished.
    Say(boris, message::SetRoomProperties{{{"RefTime", 1.0f}}});
    Say(anna, message::Stream{cat, {1, 2}});
    Say(anna, message::Call{.view = cat, .method = "Eat"});
    Say(anna, message::Remove{cat});
    // Boris's own refused change is covered too, as a change of the room's properties that counts
    // is sent back to its sender.
    EXPECT_THAT(network.inbox[boris], IsEmpty());
    EXPECT_THAT(network.dropped, IsEmpty());

    // The owner's stream and calls go through, stamped with their sender whatever they claim.
    Say(boris, message::Stream{cat, {1, 2}});
    // The argument names player 1 while Boris is player 2. The sender checked below must be 2,
    // whatever the arguments say.
    Say(boris, message::Call{.view = cat, .method = "Eat", .arguments = {PlayerRef{1}}});
    Say(boris, message::SetPlayerProperties{{{"Kills", 3}}});
    auto& inbox = network.inbox[anna];
    // Anna's inbox was emptied when her Created messages were taken, so these three are all that
    // has come since, in the order in which Boris sent them.
    ASSERT_THAT(inbox, SizeIs(3));
    EXPECT_EQ(std::get<message::Streamed>(inbox[0]).sender.id, 2);
    EXPECT_EQ(std::get<message::Called>(inbox[1]).sender.id, 2);
    EXPECT_EQ(std::get<message::PlayerPropertiesChanged>(inbox[2]).player.id, 2);
    // Destroys the vector that `inbox` refers to, so the reference must not be used from here on.
    network.inbox.clear();

    // A meal is anyone's to eat, and eating it twice is no fault.
    Say(anna, message::Remove{meal});
    // The view is gone by now, so Boris hears of one removal, not two.
    Say(anna, message::Remove{meal});
    EXPECT_THAT(network.Take<message::Removed>(boris), ElementsAre(testing::Field(&message::Removed::view, meal)));
}

TEST_F(RoomServerTest, LetsARoomsRelaysGoOnceEveryMemberHasStreamedSinceTheyLastWent) {
    std::map<PeerId, uint32_t> cats;
    for (PeerId peer : {anna, boris, cyril}) {
        Greet(peer, "cat");
        peer == anna ? Create(anna, "r") : Join(peer, "r");
        Say(peer, message::Create{.templateName = "TARNEVO1"});
        // The creator is told of its own object as well. The latest Created is the one for the cat
        // just asked for.
        cats[peer] = network.Take<message::Created>(peer).back().object.view;
    }
    auto stream = [&](PeerId peer) { Say(peer, message::Stream{cats[peer], {1}}); };

    // Anna twice is still not everyone.
    stream(anna);
    stream(boris);
    stream(anna);
    // Three streams have come, but from two members. Counting streams instead of members would
    // have let go here.
    EXPECT_THAT(network.letGo, IsEmpty());
    stream(cyril);
    EXPECT_THAT(network.letGo, ElementsAre(ElementsAre(anna, boris, cyril)));
    // The count began again when the relays went, so Boris alone is not enough.
    stream(boris);
    EXPECT_THAT(network.letGo, SizeIs(1));

    // Whoever comes or goes, the count starts again among those who are there.
    Say(cyril, message::LeaveRoom{});
    stream(anna);
    // Boris streamed before Cyril left. Had that still counted, Anna's stream would have completed
    // the pair here.
    EXPECT_THAT(network.letGo, SizeIs(1));
    stream(boris);
    EXPECT_THAT(network.letGo, ElementsAre(SizeIs(3), ElementsAre(anna, boris)));
}

TEST_F(RoomServerTest, ReplaysBufferedCallsToLaterJoinersWhileTheirObjectLives) {
    for (PeerId peer : {anna, boris, cyril}) Greet(peer, "cat");
    Create(anna, "r");
    Say(anna, message::Create{.templateName = "TARNEVO1"});
    // The room's first object gets this number, so there is no need to read it from the answer.
    uint32_t cat = firstCreatedView;
    Say(anna, message::Call{.view = cat, .method = "SetSkin", .buffered = true, .arguments = {4}});
    Say(anna, message::Call{.view = 1, .method = "Chat", .arguments = {std::string("hi")}});
    // Buffered, but meant for the master, so it is not replayed to Boris. The chat above is not
    // either, as it was not buffered.
    Say(anna, message::Call{.view = 1, .method = "Greeted", .target = Target::Master, .buffered = true});

    Join(boris, "r");
    auto& inbox = network.inbox[boris];
    // The joined message comes first and brings the object, so the replayed call finds the view
    // that it is for.
    ASSERT_THAT(inbox, SizeIs(2));
    EXPECT_THAT(std::get<message::Joined>(inbox[0]).objects, SizeIs(1));
    EXPECT_EQ(std::get<message::Called>(inbox[1]).method, "SetSkin");

    // Removing the object must take its buffered call with it, or Cyril would get a call for a
    // view that he does not have.
    Say(anna, message::Remove{cat});
    Join(cyril, "r");
    EXPECT_THAT(network.Take<message::Called>(cyril), IsEmpty());
}

TEST_F(RoomServerTest, DropsAMalformedOrFloodingClientAndNobodyElseNotices) {
    for (PeerId peer : {anna, boris, cyril}) Greet(peer, "cat");
    Create(anna, "r");
    Join(boris, "r");
    Join(cyril, "r");
    network.inbox.clear();

    // Handed over as raw bytes, since Say can only encode proper messages. The drop reason is
    // compared by its beginning alone.
    server.Received(boris, std::vector<uint8_t>{11, 1, 2}, nowMs);
    EXPECT_THAT(network.dropped[boris], testing::StartsWith("malformed"));
    // The clock does not move, so all thousand come within the same millisecond.
    for (int i = 0; i < 1000; ++i) Say(cyril, message::Ping{});
    EXPECT_EQ(network.dropped[cyril], "flooding");
    // Connected by hand rather than with Greet, which would say Hello first.
    server.Connected(4, nowMs);
    Say(4, message::JoinLobby{});
    EXPECT_EQ(network.dropped[4], "no greeting");

    // Anna sees two members go, as any who lose their connection do, and the room carries on.
    EXPECT_THAT(network.Take<message::Departed>(anna), SizeIs(2));
    Say(anna, message::SetRoomProperties{{{"RefTime", 1.0f}}});
    EXPECT_THAT(network.Take<message::RoomPropertiesChanged>(anna), SizeIs(1));
    // Only Anna is left: a client that the server drops stops counting without a call to
    // Disconnected.
    EXPECT_EQ(server.Clients(), 1u);
}

TEST_F(RoomServerTest, KeepsRoomsToTheirOptions) {
    for (PeerId peer : {anna, boris, cyril}) Greet(peer, "cat");
    // With room for one, Anna alone fills it. Boris then fails to create another of the same name,
    // and Cyril fails to join.
    Create(anna, "full", 1);
    Create(boris, "full");
    Join(cyril, "full");
    Create(boris, "shut");
    Say(boris, message::SetRoomFlags{.visible = false, .open = false});
    Join(cyril, "shut");
    // Neither room will do: "full" has no place left and "shut" is closed and hidden.
    Say(cyril, message::JoinRandom{});
    auto failures = network.Take<message::Failed>(boris);
    ASSERT_THAT(failures, SizeIs(1));
    EXPECT_EQ(failures[0].failure, message::Failure::RoomExists);
    std::vector<message::Failure> cyrils;
    for (auto& failed : network.Take<message::Failed>(cyril)) cyrils.push_back(failed.failure);
    EXPECT_THAT(cyrils,
                ElementsAre(message::Failure::RoomFull, message::Failure::RoomClosed, message::Failure::NoRoomFree));

    // An empty room goes at once unless it was asked to wait.
    Say(cyril, message::CreateRoom{.name = "waits", .emptyMs = 5000});
    Say(cyril, message::LeaveRoom{});
    Say(anna, message::LeaveRoom{});
    server.Tick(nowMs += 1000);
    // "full" is gone, as Anna left it. Boris is still in "shut", and "waits" is empty but within
    // its 5000 ms.
    EXPECT_EQ(server.Rooms(), 2u);
    server.Tick(nowMs += 5000);
    // 6000 ms after Cyril left, "waits" has closed too, which leaves "shut".
    EXPECT_EQ(server.Rooms(), 1u);
}

}
}
