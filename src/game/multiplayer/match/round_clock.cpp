#include <chrono>

#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/match/match_interface.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/multiplayer/views/network_views.h"
#include "game/multiplayer/views/room_values.h"

namespace game::inline multiplayer {
namespace {

using services::RoomState;

/// The server's clock reads 0 until the client has heard it.
constexpr float kClockKnownFrom = 1;
/// How long the master, and anyone else, waits for the round to start before it gives up. The wait is for the
/// network, so it is counted in real seconds, however fast the game's frames run.
constexpr float kMasterPatience = 6, kMemberPatience = 5;
constexpr float kRestartAfter = 5;
constexpr float kCatGoesFor = 0.2f;
constexpr int kWinner = 4012;

float RealSecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
}

std::optional<float> RefTime(const services::RoomClient& client) {
    return PropertyFloat(client.Room().properties, "RefTime");
}

std::optional<int> Kills(const services::message::Member& member) {
    return PropertyInt(member.properties, "Kills");
}

}

bool RoomMultiplayerMenu::SortPlayers(const services::message::Member& a, const services::message::Member& b) {
    const std::optional<int> ka = Kills(a), kb = Kills(b);
    if (ka.has_value() != kb.has_value()) return ka.has_value();
    if (ka && *ka != *kb) return *ka > *kb;
    return a.player.id < b.player.id;
}

void RoomMultiplayerMenu::PublishReferenceTime() {
    services::RoomClient& client = Views().Client();
    referenceTime = client.ServerTime();
    client.SetRoomProperties({{"RefTime", referenceTime}, {"Team1Score", 0}, {"Team2Score", 0}});
}

Routine RoomMultiplayerMenu::WaitForReferenceTime() {
    services::RoomClient& client = Views().Client();
    const auto start = std::chrono::steady_clock::now();
    // Whoever is master now starts the round if nobody has: a master that leaves before it does is succeeded.
    while (!RefTime(client)) {
        if (client.State() != RoomState::InRoom) co_return;
        if (client.IsMaster() && client.ServerTime() >= kClockKnownFrom) {
            co_await FrameEnd();
            PublishReferenceTime();
            break;
        }
        waitingForRefTimeValue = RealSecondsSince(start);
        if (waitingForRefTimeValue > (client.IsMaster() ? kMasterPatience : kMemberPatience)) {
            LogError("No round has started in this room, so this game leaves it");
            LeaveRoom();
            co_return;
        }
        co_await FrameEnd();
    }
    if (!client.IsMaster()) {
        co_await FrameEnd();
        if (auto published = RefTime(client)) referenceTime = *published;
    }
    uiRootControllerMP = FindComponent<UIRootControllerMP>(Include::Inactive);
    canCheckTime = true;
    isInitialized = true;
}

void RoomMultiplayerMenu::OnPhysicsStep() {
    if (!inMatch || !isInitialized || leaving) return;
    services::RoomClient& client = Views().Client();
    allPlayers = client.Room().members;
    std::ranges::sort(allPlayers, &RoomMultiplayerMenu::SortPlayers);
    leadingPlayer = allPlayers.empty() ? "" : allPlayers.front().nickname;
    if (canCheckTime) RunClock();
}

void RoomMultiplayerMenu::RunClock() {
    services::RoomClient& client = Views().Client();
    // A master that has taken over publishes its own start only at a restart; until then the first one holds.
    if (auto published = RefTime(client)) referenceTime = *published;
    const float remaining = referenceTime - client.ServerTime() + static_cast<float>(roundDuration);
    if (remaining >= 0) {
        currentRoundTime = remaining;
        return;
    }
    currentRoundTime = 0;
    if (roundEnded) return;
    roundEnded = true;
    isPaused = false;
    Run(RoundEnd());
}

std::string RoomMultiplayerMenu::CountdownText() const {
    const int left = static_cast<int>(std::ceil(currentRoundTime));
    return fmt::format("{:02}:{:02}", (left / 60) % 60, left % 60);
}

Routine RoomMultiplayerMenu::RoundEnd() {
    finalText = leadingPlayer + " " + LocalizationManager::Instance().GetText(kWinner);
    if (uiRootControllerMP) uiRootControllerMP->OnRoundEnded(finalText);
    co_await Seconds(kRestartAfter);
    co_await Restart();
}

Routine RoomMultiplayerMenu::Restart() {
    services::RoomClient& client = Views().Client();
    client.SetPlayerProperties({{"Kills", 0}, {"Deaths", 0}});
    if (client.IsMaster()) {
        PublishReferenceTime();
    } else {
        // The master opens the next round; should it have gone, this game may be master by now and opens it itself.
        const auto start = std::chrono::steady_clock::now();
        while (client.State() == RoomState::InRoom && RefTime(client) == referenceTime &&
               RealSecondsSince(start) < kMemberPatience) {
            if (client.IsMaster()) PublishReferenceTime();
            co_await FrameEnd();
        }
        if (auto published = RefTime(client)) referenceTime = *published;
    }
    if (Player) Views().Destroy(*Player);
    co_await Seconds(kCatGoesFor);
    roundEnded = false;
    // Every member leaves together, so the room ends with its round and the menu follows.
    client.Disconnect();
}

}
