/*
 * Takes the lobby from the login through choosing a map, building a house and joining one, against
 * a real room server. The game is driven by taps and steps, while `other` is a second player
 * without a game, whose rooms must turn up in this lobby's list and who must see this game's rooms
 * in its own. Both sides answer over the network, so a test waits with Until for each state before
 * it takes the step that depends on it. Further tests cover refused rooms, the rules for names,
 * the countdown and the change of server.
 */
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "game/foundation/game_config.h"
#include "game/multiplayer/lobby/room_list.h"
#include "game/multiplayer/network.h"
#include "support/game_with_rooms.h"
#include "support/lobby_maps.h"

namespace game {
namespace {

/// The lobby scene in the whole game, against a room server of its own on loopback, with another player beside it
/// on a bare client.
class Lobby : public TestGameWithRooms {
protected:
    Lobby() {
        driver->Step();
        // This is the application the lobby uses while the saved server is 0, so both players meet
        // on the same one.
        other.SetApplication(Use<GameConfig>().Mirrow_QuorixAppID_1);
        other.SetNickname("Boris");
    }

    void LogIn() {
        driver->Load("index");
        driver->Step(2);
        driver->Tap("LoginButton");
        Until([] { return Use<Network>().InLobby(); });
    }

    void OtherBuildsAHouse(std::string name, std::string mapName) {
        other.Connect({"127.0.0.1", port}, "0.9");
        // The room can be asked for only once the connection stands, and the caller may rely on it
        // only once the client is in it.
        Until([&] { return other.State() == RoomState::Connected; });
        other.CreateRoom({.name = std::move(name),
                          .maxPlayers = 5,
                          .listedKeys = {"MapName"},
                          .properties = {{"MapName", std::move(mapName)}, {"RoundDuration", 600}}});
        Until([&] { return other.State() == RoomState::InRoom; });
    }

    static bool Shown(std::string_view target) {
        const Object* object = FindObject(target);
        return object && object->IsActive();
    }

    /// Opens the maps and turns their pages, as Escape does, until that map shows, looks at it, and chooses it.
    void ChooseMap(std::string_view map, const std::function<void()>& look = {}) {
        driver->Tap("ChooseButton");
        driver->Step(30);
        // Pages are turned at most three times. If the map has still not shown up, the tap below
        // is left to fail.
        for (int page = 0; page < 3 && !Shown(map); ++page) {
            driver->Press(Key::Escape);
            driver->Step(2);
        }
        // It is called before the tap, while the card is still on show.
        if (look) look();
        driver->Tap(map);
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const Label* label : Use<Ui>().VisibleLabels()) texts.push_back(label->ShownText());
        return texts;
    }
};

TEST_F(Lobby, LogsInByNameAndBuildsAHouseThatLoadsItsMapAndThatOthersSeeListed) {
    driver->Load("index");
    driver->Step(2);
    auto& field = *FindComponent<TextField>();
    EXPECT_THAT(field.text, testing::MatchesRegex("Cat [0-9]+"));
    field.text = "Kitty";
    driver->Tap("LoginButton");
    Until([] { return Use<Network>().InLobby(); });
    EXPECT_TRUE(Shown("TablePanel"));
    EXPECT_FALSE(Shown("LoginPanel"));
    EXPECT_EQ(Use<Store>().GetString("catName"), "Kitty");
    EXPECT_EQ(Use<Network>().Nickname(), "Kitty");

    driver->Tap("ChooseButton");
    driver->Step(30);
    // The first house stays on the first page of maps, however many are added after it.
    driver->Tap("Map House 1");
    driver->Step(2);
    driver->Tap("CreateButton");
    Until([] { return Use<Scenes>().Active().Name() == "dum1"; });
    EXPECT_EQ(Use<Store>().GetInt("single"), 0);
    const Properties& room = Use<Network>().RoomProperties();
    EXPECT_EQ(TextProperty(room, "MapName"), "House 1");
    EXPECT_EQ(IntProperty(room, "RoundDuration"), 600);
    EXPECT_EQ(TextProperty(room, "GameMode"), "DM");

    // The other player connects only now, when the room already exists, so the list it is given on
    // arrival must contain it.
    other.Connect({"127.0.0.1", port}, "0.9");
    Until([&] { return !other.Lobby().list.empty(); });
    EXPECT_EQ(TextProperty(other.Lobby().list[0].listed, "MapName"), "House 1");
    EXPECT_EQ(other.Lobby().list[0].maxPlayers, 8);
}

TEST_F(Lobby, OffersEveryMapThatHasASceneOnTheTwoPagesWhollyWithinReachOnLargeAndSmallScreens) {
    for (const Int2& size : {Int2{1280, 720}, Int2{640, 360}}) {
        // Each size gets a game started afresh, so everything taken from the game before, such as
        // the room list, has to be fetched again.
        Restart({.size = size});
        driver->Step();
        AddUnbuiltHouses();
        LogIn();
        const GetRoomList& list = *GetRoomList::Instance();
        constexpr int kMapsWithScenes = 19;
        for (int index = 0; index < kMapsWithScenes; ++index) {
            const std::string card = "Map " + list.poleNAzvuLevelu2[index];
            ChooseMap(card, [&] { ExpectWholeInPlace(card); });
            // The index chosen must be the place of the name in `poleNAzvuLevelu2`, so a card that
            // picks its neighbour's map is caught.
            EXPECT_EQ(GetRoomList::Instance()->indexLevelu, index) << card;
        }
        // The names past the scenes are rooms' names alone: nothing could load them.
        EXPECT_EQ(FindObject("Map House 17"), nullptr);
    }
}

TEST_F(Lobby, ListsTheRoomsAsTheyComeAndGoAndJoinsOneToFollowItsMap) {
    LogIn();
    EXPECT_TRUE(Shown("NoRooms"));

    OtherBuildsAHouse("4711", "dum1MPZahrada");
    // This gives the room its scene, which whoever joins then follows.
    other.LoadScene("dum1MPZahrada");
    Until([] { return FindObject("Room 4711") != nullptr; });
    EXPECT_FALSE(Shown("NoRooms"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"House 4711", "Players 01/05", "Map: The Garden"}));

    driver->Tap("Join");
    Until([] { return Use<Scenes>().Active().Name() == "dum1MPZahrada"; });
    EXPECT_EQ(Use<Store>().GetInt("single"), 0);
    EXPECT_EQ(Use<Network>().Players().size(), 2u);
}

TEST_F(Lobby, AFingerOnJoinWhileTheListChangesStillJoins) {
    LogIn();
    OtherBuildsAHouse("4711", "dum1MPZahrada");
    other.LoadScene("dum1MPZahrada");
    Until([] { return FindObject("Room 4711") != nullptr; });

    // The finger goes down; before it comes up, the house is listed anew under it, as it is whenever players come.
    const Vec2 join = PressPoint("Join");
    // Down and Up carry the same finger number and point, so they make one press, with the list
    // rebuilt in between.
    driver->Push(TouchEvent{1, TouchPhase::Down, join});
    driver->Step(2);
    other.SetRoomProperties({{"MapName", std::string("market")}});
    Until([] { return std::ranges::count(Texts(), "Map: The Market") == 1; });
    driver->Push(TouchEvent{1, TouchPhase::Up, join});
    // The game goes to the scene that the other player loaded, although the room's MapName now
    // says market.
    Until([] { return Use<Scenes>().Active().Name() == "dum1MPZahrada"; });
}

TEST_F(Lobby, AHouseThatCannotBeJoinedSaysSoAndTheLobbyStaysUsable) {
    LogIn();
    OtherBuildsAHouse("4711", "Garden");
    Until([] { return FindObject("Room 4711") != nullptr; });
    other.SetRoomFlags(true, false);
    // The tap has to wait until this lobby knows that the room is closed. The room stays in the
    // list, so its Join button can still be pressed.
    Until([] { return Use<Network>().Rooms().front().open == false; });

    driver->Tap("Join");
    Until([] { return Shown("Refused"); });
    EXPECT_FALSE(Shown("Loading"));
    EXPECT_EQ(Use<Scenes>().Active().Name(), "index");
    // The notice goes away by itself within these 3.1 seconds.
    driver->Play(3.1f);
    EXPECT_FALSE(Shown("Refused"));

    // Once it is empty, it is gone from the list, and the notice of none is back.
    other.LeaveRoom();
    Until([] { return FindObject("Room 4711") == nullptr; });
    EXPECT_TRUE(Shown("NoRooms"));
}

TEST_F(Lobby, TheLoginButtonWaitsForFourLettersAndNamesLikeTheDefaultAreNotKept) {
    driver->Load("index");
    driver->Step(2);
    auto& field = *FindComponent<TextField>();
    auto& button = *FindObject("LoginButton")->Get<Button>();
    struct Case {
        std::string typed;
        bool usable;
    };
    // A name shortened to three letters keeps the button as it was.
    for (const auto& [typed, usable] :
         std::vector<Case>{{"", false}, {"Kit", false}, {"Kitt", true}, {"Kit", true}, {"", false}, {"Mňau", true}}) {
        field.text = typed;
        driver->Step();
        EXPECT_EQ(button.interactable, usable) << '"' << typed << '"';
    }

    field.text = "Catnip";
    driver->Tap("LoginButton");
    Until([] { return Use<Network>().InLobby(); });
    EXPECT_EQ(Use<Network>().Nickname(), "Catnip");
    // A name that begins like the default "Cat 123" is used for this session but not saved.
    EXPECT_NE(Use<Store>().GetString("catName"), "Catnip");
}

TEST_F(Lobby, TheCountdownAndTheBackButtonReturnToTheMenuAndLeaveTheServer) {
    LogIn();
    driver->Play(30);
    EXPECT_EQ(Use<Scenes>().Active().Name(), "index");
    ChooseMap("Map Office");
    // By now 70 seconds have passed since the login, more than one minute, but only 40 since the
    // map was chosen. The 25 that follow make it 65, and the lobby must close.
    driver->Play(40);
    EXPECT_EQ(Use<Scenes>().Active().Name(), "index") << "choosing a map gives another minute";
    driver->Play(25);
    EXPECT_EQ(Use<Scenes>().Active().Name(), "menu");
    EXPECT_EQ(Use<Network>().State(), RoomState::Disconnected);
}

TEST_F(Lobby, TheServerButtonTakesTheLobbyToTheOtherServerAndBackAndDogsHaveOne) {
    LogIn();
    const GameConfig& config = Use<GameConfig>();
    // The lobby starts on server 0, so the first press leads to 1 and the second back to 0. The
    // label counts from one: server 1 reads "Server 2".
    for (const auto& [server, application] :
         {std::pair{1, config.Mirrow_QuorixAppID_2}, {0, config.Mirrow_QuorixAppID_1}}) {
        driver->Tap("ServerPill");
        driver->Step(2);
        EXPECT_EQ(Use<Store>().GetInt("server"), server);
        EXPECT_EQ(Use<Network>().Application(), application);
        EXPECT_EQ(FindObject("ServerPill/Label")->Get<Label>()->text, fmt::format("Server {}", server + 1));
        EXPECT_TRUE(Shown("LoginPanel")) << "the hall is entered afresh";
        driver->Tap("LoginButton");
        Until([] { return Use<Network>().InLobby(); });
    }

    Restart({.variant = "dog"});
    driver->Step();
    LogIn();
    driver->Tap("ServerPill");
    driver->Step(2);
    // The configuration is fetched anew, as the reference above belongs to the game before the
    // restart.
    EXPECT_EQ(Use<Network>().Application(), Use<GameConfig>().Wendrel_QuorixAppID);
}

}
}
