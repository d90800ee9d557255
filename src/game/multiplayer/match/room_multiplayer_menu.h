#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"
#include "services/rooms/messages.h"

namespace game::inline cat {
class kockaskript;
}

namespace game::inline multiplayer {

class NetworkViews;
class UIRootControllerMP;

/// The match, on the object tagged "Room" in every level that a room can play: it makes this player's cat on a spawn
/// point, keeps one round clock for all from the master's reference time, lays out meals, keeps the players in order
/// of score, and after the round sends everyone back to the menu. In single-player it does nothing at all.
class RoomMultiplayerMenu : public Component {
public:
    /// A team and where its cats appear; every cat of this game plays for the first.
    struct AllTeams {
        static void Describe(Type<AllTeams>& type);
        std::string teamName;
        std::vector<Ref<Object>> spawnPoints;
    };

    static constexpr float kMealLife = 50;

    static void Describe(Type<RoomMultiplayerMenu>& type);
    /// Highest "Kills" first; those without come last, and players of the same score by their number.
    static bool SortPlayers(const services::message::Member& a, const services::message::Member& b);

    bool IsInitialized() const { return isInitialized; }
    const std::vector<Ref<Object>>& GetRemotePlayers() const { return remotePlayers; }
    void AddRemotePlayer(Object* anchor);
    /// Takes a meal off the room, on every screen. One that is gone already is no fault.
    void DestroyZradlo(Object* meal);
    /// "Pause": the controls go while the match is paused.
    void pausezovat() { isPaused = !isPaused; }
    void LeaveRoom();
    /// Takes this player's cat, as the room has made it, and puts it on its spawn point.
    void TakeOwnCat(Object& root);
    /// The cat script of this player's cat, once there is one: the cat that level objects pay.
    kockaskript* LocalCat() const;
    /// Seconds left in the round.
    float RoundTimeLeft() const { return currentRoundTime; }
    const std::vector<services::message::Member>& Players() const { return allPlayers; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    // match_flow.cpp

    void Join();
    void znova();
    void SpawnPlayer();
    /// A meal on one of the meal points, for everyone.
    void zradlo();
    void PublishPing();
    /// Out of the room, however that came about: back to the menu.
    void Leave();
    /// P, at a keyboard: to the full screen, at the middle of the sizes that it offers, and back to the window.
    void FlipFullScreen();
    Routine LoadMenu();

    // round_clock.cpp

    Routine WaitForReferenceTime();
    /// Publishes the start of a round, as the master does.
    void PublishReferenceTime();
    void RunClock();
    Routine RoundEnd();
    Routine Restart();
    std::string CountdownText() const;

    NetworkViews& Views() const;

    Ref<Object> roomCamera;
    /// The on-screen controls, which a pause hides.
    Ref<Object> enableHelper;
    AllTeams team_1{"TEAM A"}, team_2{"TEAM B"};
    /// Meal points.
    std::vector<Ref<Object>> bodyNaZradlo;
    /// This player's networked cat, and the body of it that moves.
    Ref<Object> Player, kocka;
    /// The other players' cats, for their name labels.
    std::vector<Ref<Object>> remotePlayers;
    Ref<UIRootControllerMP> uiRootControllerMP;

    std::vector<services::message::Member> allPlayers;
    std::string leadingPlayer, finalText, gameMode;
    int roundDuration = 0;
    float referenceTime = 0;
    float currentRoundTime = 0;
    float waitingForRefTimeValue = 0;
    double nextUpdateTime = 0;
    bool isPaused = false;
    bool joined = false;
    bool roundEnded = false;
    bool canCheckTime = false;
    bool isInitialized = false;
    /// In a match at all; false in single-player, where it sleeps.
    bool inMatch = false;
    bool leaving = false;
};

}
