/*
 * Plays out the chat and the news feed of a match between two real peers joined over a local
 * connection. The fixture brings the game into a room first, lets the bare client join, and only
 * then loads the scene. What the client receives is gathered in `heard`, while what the game shows
 * is read from the chat label and the feed's lines. Since messages cross a connection, the tests
 * wait for a result with `Until` before they check it.
 */
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "game/multiplayer/lobby/event_feed.h"
#include "game/multiplayer/lobby/room_chat.h"
#include "game/multiplayer/network.h"
#include "support/game_with_rooms.h"

namespace game {
namespace {

using testing::ElementsAre;

/// The chat and the news of a match in a room of two: this game, which is the master, and another player on a bare
/// client, in a scene that holds only them.
class RoomTalk : public TestGameWithRooms {
protected:
    RoomTalk() {
        driver->Step();
        Write("scenes/talk.yaml", R"(objects:
  - {name: Match, template: templates/lobby/match_talk})");
        Use<Scenes>().AddToBuild("talk", "scenes/talk");

        Network& network = Use<Network>();
        network.SetApplication("cats"), other.SetApplication("cats");
        network.SetNickname("Anna");
        network.Connect("0.9");
        Until([&] { return network.InLobby(); });
        network.CreateRoom({.name = "r"});
        Until([&] { return network.InRoom(); });
        other.DeclareMethod("networkAddMessage", Caller::Anyone);
        other.DeclareMethod("Chat", Caller::Anyone);
        // Set before the client connects, so that no call is missed. It keeps only the first
        // argument, which has to be a string, or `std::get` throws.
        other.events.call = [this](PlayerRef, uint32_t, const std::string& method,
                                   const std::vector<services::Value>& args) {
            heard.push_back(method + " " + std::get<std::string>(args.front()));
        };
        other.Connect({"127.0.0.1", port}, "0.9");
        Until([&] { return other.State() == RoomState::Connected; });
        other.JoinRoom("r");
        Until([&] { return network.Players().size() == 2; });
        driver->Load("talk");
        driver->Step(2);
    }

    static std::string Chat() { return FindObject("RoomChat/Panel/Lines")->Get<Label>()->text; }
    static const auto& Feed() { return FindComponent<WhoKilledWho>()->Lines(); }

    std::vector<std::string> heard;
};

TEST_F(RoomTalk, ChatLinesGoToEveryoneWithTheSendersNameAndOnlyTheLastSevenStay) {
    EXPECT_EQ(Chat(), "HELLO");
    auto& field = *FindObject("RoomChat/Panel/Line")->Get<TextField>();
    field.text = "<b>purr</b>";
    driver->Tap("RoomChat/Panel/Send");
    Until([&] { return std::ranges::count(heard, "Chat <b>purr</b>") == 1; });
    EXPECT_EQ(Chat(), "[Anna]: <b>purr</b>\n");
    EXPECT_TRUE(field.text.empty());

    // One with no name is called by its number.
    for (int line = 1; line <= 8; ++line) other.Call(2, "Chat", Target::All, false, {std::to_string(line)});
    Until([&] { return Chat().ends_with("8\n"); });
    auto& chat = *FindComponent<bl_ChatRoomX>();
    ASSERT_EQ(chat.messages.size(), 7u);
    EXPECT_EQ(chat.messages.front(), fmt::format("[Player {}]: 2", other.Me().id));
}

TEST_F(RoomTalk, TheNewsTellsWhoCameHoldsFiveLinesForHalfAMinuteAndTellsOnceWhoLeft) {
    Until([&] { return std::ranges::count(heard, "networkAddMessage Anna") == 1; });
    ASSERT_EQ(Feed().size(), 1u);
    EXPECT_EQ(Feed()[0].middleText, "connected");

    FindObject("Match")->Send("PlayerJoinedTeam", std::string("battle"));
    EXPECT_EQ(Feed().back().middleText, "joined battle");
    for (int line = 1; line <= 5; ++line) {
        other.Call(1, "networkAddMessage", Target::All, false,
                   {std::to_string(line), std::string(), std::string("connected"), std::string()});
    }
    // The feed may be empty while waiting, and `back()` must not be called on it then. Two lines
    // stood before these five; of the seven the oldest two give way, which leaves "1" in front.
    Until([&] { return !Feed().empty() && Feed().back().killer == "5"; });
    ASSERT_EQ(Feed().size(), 5u);
    EXPECT_EQ(Feed().front().killer, "1");

    driver->Play(30.1f);
    EXPECT_TRUE(Feed().empty());

    other.SetNickname("Boris");
    // The new name has to reach the game before the client leaves, since the news of leaving is
    // expected to carry it.
    Until([] { return Use<Network>().Players().back().nickname == "Boris"; });
    heard.clear();
    other.LeaveRoom();
    Until([&] { return !Feed().empty(); });
    EXPECT_EQ(Feed()[0].killer, "Boris");
    EXPECT_EQ(Feed()[0].middleText, "left");
}

}
}
