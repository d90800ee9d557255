#include "game/multiplayer/lobby/menu_lobby.h"
#include "engine/ui/text_field.h"
#include "game/foundation/game_config.h"
#include "game/multiplayer/network.h"
#include "support/game_with_rooms.h"
#include "support/lobby_maps.h"

namespace game {
namespace {

/// The menu's quick table in the whole game, against a room server of its own on loopback, with another player on a
/// bare client who comes in from the lobby scene's version.
class QuickTable : public TestGameWithRooms {
protected:
    QuickTable() {
        driver->Load("menu");
        driver->Play(1);
        other.SetApplication(Use<GameConfig>().Mirrow_QuorixAppID_1);
        other.SetNickname("Boris");
    }

    void Open() {
        driver->Tap("QuickTableButton");
        Until([] { return Use<Network>().InLobby(); });
    }

    static bool Shown(std::string_view target) {
        const Object* object = FindObject(target);
        return object && object->IsActive();
    }
};

TEST_F(QuickTable, MeetsTheLobbyScenesPlayersAndBuildsAHouseOfFiveOnTheChosenMap) {
    other.Connect({"127.0.0.1", port}, "0.9");
    other.SetJoinLobbyOnConnect(true);
    Open();
    EXPECT_TRUE(Shown("QuickTable/Box"));
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_THAT(Use<Network>().Nickname(), testing::StartsWith("CAT "));
    Until([] { return Use<Network>().PlayersOnline() == 2; });

    auto& name = *FindObject("QuickTable/Box/NameField")->Get<TextField>();
    name.text = "Mourek";
    name.changed.Raise(name.text);
    EXPECT_EQ(Use<Store>().GetString("playerName"), "Mourek");
    driver->Tap("Table market");
    driver->Tap("QuickTable/Box/CreateButton");
    Until([] { return Use<Scenes>().Active().Name() == "market"; });
    EXPECT_EQ(Use<Store>().GetInt("single"), 0);
    EXPECT_EQ(Use<Network>().MaxPlayers(), 5);
    EXPECT_EQ(TextProperty(Use<Network>().RoomProperties(), "MapName"), "market");
    Until([&] { return !other.Lobby().list.empty(); });
    EXPECT_THAT(other.Lobby().list[0].name, testing::StartsWith("myRoom "));
}

TEST_F(QuickTable, OffersEachOfItsMapsThatHasASceneWhollyWithinReachOnLargeAndSmallScreens) {
    for (const Int2& size : {Int2{1280, 720}, Int2{640, 360}}) {
        Restart({.size = size});
        AddUnbuiltHouses();
        driver->Load("menu");
        driver->Play(1);
        Open();
        // The table pops in, and is measured once it stands still.
        driver->Play(1);
        const WorkerMenu& table = *FindComponent<WorkerMenu>();
        ASSERT_EQ(table.poleNAzvuLevelu.size(), 15u);
        for (int index = 0; index < 15; ++index) {
            const std::string button = "Table " + table.poleNAzvuLevelu[index];
            ExpectWholeInPlace(button);
            driver->Tap(button);
            EXPECT_EQ(table.indexCheckboxu, index) << button;
        }
        // Houses that the lobby scene offers and the table does not.
        EXPECT_EQ(FindObject("Table _dum6"), nullptr);
    }
}

TEST_F(QuickTable, ClosesAfterHalfAMinuteLeavingTheServerAndPuttingTheMenuBack) {
    Open();
    driver->Play(31);
    EXPECT_FALSE(Shown("QuickTable"));
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("OnlineButton"));
    EXPECT_FALSE(Shown("WardrobeControls"));
    EXPECT_EQ(Use<Network>().State(), RoomState::Disconnected);
}

TEST_F(QuickTable, AfterAServerChangeItReconnectsOnlyToThoseWhoReconnectedToo) {
    Open();
    driver->Tap("QuickTable/Box/ServerButton");
    Until([] { return Use<Network>().InLobby(); });
    EXPECT_EQ(Use<Network>().Application(), Use<GameConfig>().Mirrow_QuorixAppID_2);

    // One from the lobby scene on the same server sees nobody here.
    other.SetApplication(Use<GameConfig>().Mirrow_QuorixAppID_2);
    other.Connect({"127.0.0.1", port}, "0.9");
    Until([&] { return other.State() == RoomState::Connected && other.Lobby().players > 0; });
    EXPECT_EQ(other.Lobby().players, 1u);

    // The menu starts again on the first server.
    driver->Load("menu");
    driver->Step(2);
    EXPECT_EQ(Use<Network>().Application(), Use<GameConfig>().Mirrow_QuorixAppID_1);
}

}
}
