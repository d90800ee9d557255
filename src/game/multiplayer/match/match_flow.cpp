/*
 * Takes a player through a match, from entering the room to the return to the menu. OnCreate
 * checks the room, starts the repeating meals and calls Join, which asks the network for a cat;
 * TakeOwnCat later receives that cat, places it and makes it the controller's player. OnFrame then
 * handles the keys, the ping and the countdown. Leaving hangs on the client's state: LeaveRoom
 * only disconnects, and the next OnFrame notices the lost room and calls Leave.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/multiplayer/match/match_interface.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/multiplayer/views/network_view.h"
#include "game/multiplayer/views/network_views.h"
#include "game/multiplayer/views/room_values.h"

namespace game::inline multiplayer {
namespace {

using services::RoomState;

/// The levels with the most to eat have meals every 7 seconds from each player, the others every 25.
constexpr float kQuickMeals = 7, kSlowMeals = 25;
constexpr std::array kQuickMealLevels{kMarketLevel, kGardenLevel, kOfficeLevel};
constexpr float kJoinAgainAfter = 2;
constexpr float kPingPeriod = 5;
constexpr float kMenuAfter = 1;

/// The name under which the room makes a meal.
constexpr std::string_view kMealTemplate = "CatMeal";

}

void RoomMultiplayerMenu::AllTeams::Describe(Type<AllTeams>& type) {
    type.Field("teamName", &AllTeams::teamName).Field("spawnPoints", &AllTeams::spawnPoints);
}

void RoomMultiplayerMenu::Describe(Type<RoomMultiplayerMenu>& type) {
    type.Field("roomCamera", &RoomMultiplayerMenu::roomCamera)
        .Field("team_1", &RoomMultiplayerMenu::team_1)
        .Field("team_2", &RoomMultiplayerMenu::team_2)
        .Field("bodyNaZradlo", &RoomMultiplayerMenu::bodyNaZradlo)
        .Field("kocka", &RoomMultiplayerMenu::kocka)
        .Field("Player", &RoomMultiplayerMenu::Player)
        .Field("isPaused", &RoomMultiplayerMenu::isPaused)
        .Field("roundDuration", &RoomMultiplayerMenu::roundDuration)
        .Field("referenceTime", &RoomMultiplayerMenu::referenceTime)
        .Field("currentRoundTime", &RoomMultiplayerMenu::currentRoundTime)
        .Field("roundEnded", &RoomMultiplayerMenu::roundEnded)
        .Field("isInitialized", &RoomMultiplayerMenu::isInitialized)
        .Field("leadingPlayer", &RoomMultiplayerMenu::leadingPlayer)
        .Field("finalText", &RoomMultiplayerMenu::finalText)
        .Method("pausezovat", &RoomMultiplayerMenu::pausezovat)
        .Method("LeaveRoom", &RoomMultiplayerMenu::LeaveRoom)
        .Method("zradlo", &RoomMultiplayerMenu::zradlo);
}

NetworkViews& RoomMultiplayerMenu::Views() const {
    // Needs the views to exist, so OnCreate, LeaveRoom and DestroyZradlo test with TryUse before
    // they come here.
    return Use<NetworkViews>();
}

void RoomMultiplayerMenu::OnCreate() {
    // On this early return, as on the next, inMatch is not set, and OnFrame and TakeOwnCat then do
    // nothing.
    if (!IsMultiplayer() || !TryUse<NetworkViews>()) return;
    services::RoomClient& client = Views().Client();
    // With no room there is no match to play, nor any to leave.
    if (client.State() != RoomState::InRoom) return;
    inMatch = true;
    client.SetPaused(false);
    // Stays paused until Join has asked for the cat.
    isPaused = true;

    const std::optional<int> duration = PropertyInt(client.Room().properties, "RoundDuration");
    // A round can't be timed without its duration, so the match is given up before any meal or cat
    // is made.
    if (!duration) {
        LogWarning("The room has no round, so this game leaves it");
        client.Disconnect();
        return Leave();
    }
    roundDuration = *duration;
    gameMode = PropertyText(client.Room().properties, "GameMode").value_or("");
    client.SetPlayerProperties({{"TeamName", std::string("Spectators")}, {"Kills", 0}, {"Deaths", 0}});

    const bool quick = std::ranges::find(kQuickMealLevels, ActiveSceneName()) != kQuickMealLevels.end();
    Repeat(0, quick ? kQuickMeals : kSlowMeals, &RoomMultiplayerMenu::zradlo);
    remotePlayers.clear();
    Join();
    Run(WaitForReferenceTime());
}

void RoomMultiplayerMenu::Join() {
    joined = true;
    SpawnPlayer();
    isPaused = false;
    Owner().Send("PlayerJoinedTeam", std::string("battle"));
    // The team and the message are sent once more after two seconds, by znova.
    After(kJoinAgainAfter, &RoomMultiplayerMenu::znova);
}

void RoomMultiplayerMenu::znova() {
    // The room may have been lost during the delay.
    if (Views().Client().State() != RoomState::InRoom) return;
    Views().Client().SetPlayerProperties({{"TeamName", team_1.teamName}});
    Owner().Send("PlayerJoinedTeam", std::string("battle"));
}

void RoomMultiplayerMenu::SpawnPlayer() {
    // A cat from an earlier spawn goes first, so that the player never owns two.
    if (Player) Views().Destroy(*Player);
    Views().Client().SetPlayerProperties({{"TeamName", team_1.teamName}});
    // Every member makes its copy, this one too, once the room has numbered it: `TakeOwnCat` comes then.
    Views().Create(GameController::Instance()->prefabPathMP, Vec3(0), kNoRotation);
}

void RoomMultiplayerMenu::TakeOwnCat(Object& root) {
    if (!inMatch) return;
    Player = root;
    const std::string& nickname = Views().Client().Nickname();
    root.SetName(nickname);
    std::vector<Ref<Object>> spawns = team_1.spawnPoints;
    spawns.insert(spawns.end(), team_2.spawnPoints.begin(), team_2.spawnPoints.end());
    // Empty points are removed before the draw, since the drawn one is dereferenced without a
    // test.
    std::erase_if(spawns, [](const Ref<Object>& spawn) { return !spawn; });
    // The body stays under its root, which stands at the origin, so that it keeps its view and goes with it.
    kocka = root.ChildCount() > 0 ? &root.Child(0) : nullptr;
    if (kocka) {
        kocka->SetName(nickname + "_Player");
        if (!spawns.empty()) {
            // Int leaves out its upper bound, so with four points it draws 0 to 3.
            const Object& spawn = *spawns[Use<Random>().Int(0, static_cast<int>(spawns.size()))];
            kocka->SetPosition(spawn.Position());
            // Takes only the heading of the spawn point, so a tilted point doesn't tilt the cat.
            kocka->SetRotation(FromEuler({0, ToEuler(spawn.LocalRotation()).y, 0}));
        }
    }
    if (kockaskript* cat = LocalCat()) GameController::Instance()->player = cat;
    // The room camera goes off only now that the player's own cat has arrived; Leave turns it on
    // again.
    if (roomCamera) roomCamera->SetActive(false);
}

kockaskript* RoomMultiplayerMenu::LocalCat() const {
    // Inactive children are searched too, so a cat that is switched off is still found.
    return kocka ? kocka->GetInChildren<kockaskript>(Include::Inactive) : nullptr;
}

void RoomMultiplayerMenu::AddRemotePlayer(Object* anchor) {
    if (anchor) remotePlayers.emplace_back(anchor);
}

void RoomMultiplayerMenu::DestroyZradlo(Object* meal) {
    if (meal && TryUse<NetworkViews>()) Views().Destroy(*meal);
}

void RoomMultiplayerMenu::zradlo() {
    // Works on a copy, so that dropping the empty points leaves the field as it is.
    std::vector<Ref<Object>> points = bodyNaZradlo;
    std::erase_if(points, [](const Ref<Object>& point) { return !point; });
    if (points.empty() || Views().Client().State() != RoomState::InRoom) return;
    Random& random = Use<Random>();
    // The upper bound is left out here and in the offset below, which is therefore -1 or 0: a
    // point at x = 4 gets its meal at 3 or 4.
    Vec3 at = points[random.Int(0, static_cast<int>(points.size()))]->Position();
    // Elsewhere than in the office, a meal lies up to a metre off its point, towards -x and -z.
    if (ActiveSceneName() != kOfficeLevel)
        at += Vec3(static_cast<float>(random.Int(-1, 1)), 0, static_cast<float>(random.Int(-1, 1)));
    Views().Create(std::string(kMealTemplate), at, kNoRotation, true);
}

void RoomMultiplayerMenu::LeaveRoom() {
    if (!TryUse<NetworkViews>()) return;
    services::RoomClient& client = Views().Client();
    if (client.State() == RoomState::Disconnected) return;
    // Sent before the disconnect, while there is still a connection to carry it.
    client.SetPlayerProperties({{"TeamName", std::string("Spectators")}});
    client.Disconnect();
}

void RoomMultiplayerMenu::PublishPing() {
    services::RoomClient& client = Views().Client();
    const double now = Time().now;
    // After a long gap, restarts the schedule just behind the present so that the loop sends once.
    // With the next update due at 60 and the time at 100, the loop would otherwise send eight
    // pings in one frame.
    if (nextUpdateTime < now - kPingPeriod) nextUpdateTime = now - Time().delta;
    while (nextUpdateTime < now) {
        client.SetPlayerProperties({{"Ping", static_cast<int32_t>(client.RoundTripMs())}});
        nextUpdateTime += kPingPeriod;
        // Anchors of players who are gone are dropped here, at the pace of the ping and not in
        // every frame.
        std::erase_if(remotePlayers, [](const Ref<Object>& anchor) { return !anchor; });
    }
}

void RoomMultiplayerMenu::OnFrame() {
    if (!inMatch || leaving) return;
    // However the room was lost, by the leave control, by the server, or by the network, the menu follows.
    if (Views().Client().State() != RoomState::InRoom) return Leave();
    // Comes after the room check, so that a room lost before the match is initialised still leads
    // to the menu.
    if (!isInitialized) return;
    // The level's touch controls come after its own objects, so they are looked for once the match runs.
    if (!enableHelper) enableHelper = FindByTag("TouchCanvas");
    if (Use<Input>().Down(Key::Tab)) isPaused = !isPaused;
    if (Use<Input>().Down(Key::P)) FlipFullScreen();
    // Runs after the Tab key is read, so the touch controls follow a pause in the same frame, and
    // are touched only when their state has to change.
    if (enableHelper && enableHelper->IsActiveSelf() == isPaused) enableHelper->SetActive(!isPaused);
    PublishPing();
    if (uiRootControllerMP) uiRootControllerMP->SetCountDown(CountdownText());
}

void RoomMultiplayerMenu::FlipFullScreen() {
    Renderer* renderer = TryUse<Renderer>();
    if (!renderer) return;
    if (renderer->IsFullScreen()) return renderer->SetFullScreen(false);
    const std::vector<Int2> sizes = renderer->Resolutions();
    // Picks the middle entry, the lower one for an even count: index 2 of five sizes, index 1 of
    // four. An empty list passes a default Int2.
    renderer->SetFullScreen(true, sizes.empty() ? Int2{} : sizes[(sizes.size() - 1) / 2]);
}

void RoomMultiplayerMenu::Leave() {
    // Both OnCreate and OnFrame can get here; the flag lets only the first call through, so the
    // menu is loaded once. OnFrame also stops its work once it is set.
    if (std::exchange(leaving, true)) return;
    Views().OnLeft();
    isPaused = false;
    if (roomCamera) roomCamera->SetActive(true);
    Run(LoadMenu());
}

Routine RoomMultiplayerMenu::LoadMenu() {
    co_await Seconds(kMenuAfter);
    Use<Scenes>().LoadAsync(kMenuScene);
}

}
