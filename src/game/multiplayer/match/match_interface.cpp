/*
 * Draws the match interface: scoreboard rows, the screens around a round, and name labels over the
 * other cats. UIRootControllerMP pulls the member list from the room client every few frames,
 * sorts it and writes it into the rows; the pause screen then copies its lines from those rows,
 * not from the members. The object tagged "Room" is told of pausing and leaving, and reports the
 * round's end back through OnRoundEnded. Both controllers do their per-frame work only once
 * OnStart has set isInitialized.
 */
#include "game/multiplayer/match/match_interface.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "game/commerce/advertising.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/match/room_multiplayer_menu.h"
#include "game/multiplayer/views/network_views.h"
#include "game/multiplayer/views/room_values.h"

namespace game::inline multiplayer {
namespace {

constexpr Color kOwnColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kOthersColor{1, 1, 1, 1};
constexpr float kStartScreenFor = 4;
// Shorter than the 5 seconds that the room waits before its restart, so the ad is asked for while
// the final screen is still up.
constexpr float kAdAfterRound = 2;
constexpr int kScoreText = 4003, kStartText = 4015, kStartTextDog = 4115;

}

void ScoreboardRow::Describe(Type<ScoreboardRow>& type) {
    type.Field("label", &ScoreboardRow::label)
        .Field("labelScore", &ScoreboardRow::labelScore)
        .Field("image", &ScoreboardRow::image);
}

void ScoreboardRow::SetName(const std::string& name) {
    if (label) label->text = name;
    if (image) image->SetEnabled(true);
}

void ScoreboardRow::SetScore(const std::string& score) {
    if (labelScore) labelScore->text = score;
}

// Returns a reference, so a row without a label needs a static empty string that outlives the
// call.
const std::string& ScoreboardRow::GetName() const {
    static const std::string none;
    return label ? label->text : none;
}

const std::string& ScoreboardRow::GetScore() const {
    static const std::string none;
    return labelScore ? labelScore->text : none;
}

void ScoreboardRow::SetColor(Color color) {
    if (label) label->color = color;
    if (labelScore) labelScore->color = color;
}

void ScoreboardRow::Reset() {
    SetName("");
    SetScore("");
    // Must come after SetName, which switches the image on even for an empty name.
    if (image) image->SetEnabled(false);
}

void UIRootControllerMP::Describe(Type<UIRootControllerMP>& type) {
    type.Field("countdown", &UIRootControllerMP::countdown)
        .Field("leadingPlayer", &UIRootControllerMP::leadingPlayer)
        .Field("rows", &UIRootControllerMP::rows)
        .Field("results", &UIRootControllerMP::results)
        .Field("pauseButton", &UIRootControllerMP::pauseButton)
        .Field("pauseScreen", &UIRootControllerMP::pauseScreen)
        .Field("startScreen", &UIRootControllerMP::startScreen)
        .Field("finalScreen", &UIRootControllerMP::finalScreen)
        .Field("isPaused", &UIRootControllerMP::isPaused)
        .Method("OnPause", &UIRootControllerMP::OnPause)
        .Method("OnLeave", &UIRootControllerMP::OnLeave)
        .Method("ShowInterstitialSafe", &UIRootControllerMP::ShowInterstitialSafe);
}

void UIRootControllerMP::OnStart() {
    for (const Ref<ScoreboardRow>& row : rows) {
        if (row) row->Reset();
    }
    // Set ahead of the early return below, so that a level without a start screen still refreshes
    // its scoreboard.
    isInitialized = true;
    if (Object* room = FindByTag("Room")) roomMultiplayerMenu = room->Get<RoomMultiplayerMenu>();
    if (pauseScreen) pauseScreen->SetActive(false);
    if (finalScreen) finalScreen->SetActive(false);
    if (!startScreen) return;
    const bool dog = GameController::Instance()->GetPlayerType() == GameController::PlayerType::Dog;
    startScreen->SetActive(true);
    if (auto* text = startScreen->GetInChildren<Label>()) {
        text->text = LocalizationManager::Instance().GetText(dog ? kStartTextDog : kStartText);
    }
    After(kStartScreenFor, [this] { startScreen->SetActive(false); });
}

void UIRootControllerMP::OnFrame() {
    if (!isInitialized) return;
    if (Time().frame % kLazyUpdateInterval == 0) Refresh();
    // Held stays true for as long as the key is down; the isPaused check makes it open the pause
    // once instead of toggling it every frame. Escape therefore never closes the pause.
    if (Use<Input>().Held(Key::Escape) && !isPaused) OnPause();
}

void UIRootControllerMP::SetCountDown(const std::string& text) {
    if (countdown) countdown->text = text;
}

void UIRootControllerMP::Refresh() {
    auto* views = TryUse<NetworkViews>();
    if (!views) return;
    const services::RoomClient& client = views->Client();
    // A copy, so that sorting leaves the client's own list in its order.
    std::vector<services::message::Member> players = client.Room().members;
    std::ranges::sort(players, &RoomMultiplayerMenu::SortPlayers);
    // The smallest of three limits: 7 players with 4 rows show 4, and 7 players with 8 rows show
    // 5. It never exceeds the row count, which keeps the indexing below in range.
    const int shown = std::min<int>(std::ssize(players), std::min<int>(kMaxPlayersCount, std::ssize(rows)));
    if (leadingPlayer) leadingPlayer->text = players.empty() ? "" : players.front().nickname;
    // Clears only the rows that have just fallen out of use, so it needs the old activeRows: going
    // from 4 players to 2 resets rows 2 and 3.
    for (int row = shown; row < activeRows; ++row) {
        if (rows[row]) rows[row]->Reset();
    }
    activeRows = shown;
    for (int row = 0; row < shown; ++row) {
        if (!rows[row]) continue;
        const services::message::Member& player = players[row];
        // The colour follows the name that the row shows, so it comes a refresh after the name does.
        rows[row]->SetColor(rows[row]->GetName() == client.Nickname() ? kOwnColor : kOthersColor);
        // A player without "Kills" gets an empty score, which is not the same as a score of 0.
        const std::optional<int> kills = PropertyInt(player.properties, "Kills");
        rows[row]->SetName(player.nickname);
        rows[row]->SetScore(kills ? Localized(kScoreText, *kills) : "");
    }
}

// Toggles the pause. The result lines are a snapshot taken from the rows as it opens, and Refresh
// does not update them while it stays open.
void UIRootControllerMP::OnPause() {
    isPaused = !isPaused;
    if (pauseScreen) pauseScreen->SetActive(isPaused);
    for (size_t line = 0; line < results.size(); ++line) {
        if (!results[line]) continue;
        const bool filled = isPaused && static_cast<int>(line) < activeRows && rows[line];
        results[line]->SetName(filled ? rows[line]->GetName() : "");
        results[line]->SetScore(filled ? rows[line]->GetScore() : "");
        results[line]->Owner().SetActive(filled);
    }
    if (roomMultiplayerMenu) roomMultiplayerMenu->pausezovat();
}

// Going to the background opens the pause, or closes it if it was open; coming back leaves it as it is, so that the
// player returns to the pause screen.
void UIRootControllerMP::OnApplicationPause(bool paused) {
    if (paused) OnPause();
}

void UIRootControllerMP::OnLeave() {
    // Stops OnFrame, so neither a refresh nor Escape acts on the interface while the room is being
    // left.
    isInitialized = false;
    if (roomMultiplayerMenu) roomMultiplayerMenu->LeaveRoom();
    if (pauseScreen) pauseScreen->SetActive(false);
    if (pauseButton) pauseButton->SetActive(false);
}

void UIRootControllerMP::OnRoundEnded(const std::string& text) {
    // An open pause is closed first, which also clears its result lines before the final screen
    // appears.
    if (isPaused) OnPause();
    if (pauseButton) pauseButton->SetActive(false);
    if (finalScreen) {
        finalScreen->SetActive(true);
        if (auto* label = finalScreen->GetInChildren<Label>()) label->text = text;
    }
    if (leadingPlayer && leadingPlayer->Owner().Parent()) leadingPlayer->Owner().Parent()->SetActive(false);
    After(kAdAfterRound, &UIRootControllerMP::ShowInterstitialSafe);
}

void UIRootControllerMP::ShowInterstitialSafe() {
    if (ISInit* ads = ISInit::Instance()) ads->ShowFullAd();
}

void PlayerNames::Describe(Type<PlayerNames>& type) {
    type.Field("texts", &PlayerNames::texts).Field("offsetY", &PlayerNames::offsetY);
}

// Not in `OnCreate`: a level gets its camera rig only once its own objects have been created.
void PlayerNames::OnStart() {
    // Leaves isInitialized false, so OnLateFrame does nothing in single-player.
    if (IsSinglePlayer()) return;
    if (Object* room = FindByTag("Room")) roomMultiplayerMenu = room->Get<RoomMultiplayerMenu>();
    if (Object* rig = FindByTag("CameraRig")) m_camera = rig->GetInChildren<Camera>(Include::Inactive);
    if (texts.empty()) return;
    // One label is laid out in the template; the others are copies of it.
    Object& first = texts.front()->Owner();
    // Fills the pool up to kLabels: one label in the template gets 8 copies. `first` refers to the
    // object and not to an element of texts, so it survives the vector growing.
    while (std::ssize(texts) < kLabels) {
        Object& copy = Instantiate(first, {.parent = first.Parent()});
        texts.emplace_back(copy.Get<Label>());
    }
    // Runs after the copying so that the copies are covered too; each label stays hidden until a
    // cat claims it.
    for (const Ref<Label>& text : texts) {
        text->markup = false;
        text->SetEnabled(false);
    }
    isInitialized = true;
}

void PlayerNames::OnLateFrame() {
    if (!isInitialized || !m_camera || !roomMultiplayerMenu) return;
    // Labels are handed out afresh each frame and belong to no particular cat. With three cats of
    // which the second is behind the camera, labels 0 and 1 go to the first and third, and the
    // rest are hidden at the end.
    size_t shown = 0;
    for (const Ref<Object>& anchor : roomMultiplayerMenu->GetRemotePlayers()) {
        if (!anchor || shown == texts.size()) continue;
        const Vec3 onScreen = m_camera->WorldToScreen(anchor->Position() + kUp * offsetY);
        // Negative depth is behind the camera, where a projected point could still land on the
        // screen.
        if (onScreen.z < 0) continue;
        Label& label = *texts[shown++];
        // The root of a cat is named after its player; the name is shown as it stands, never as markup.
        label.text = anchor->Parent() ? anchor->Parent()->Name() : anchor->Name();
        label.SetEnabled(true);
        Ref(label.Get<Widget>())->CenterOn(Vec2(onScreen));
    }
    for (size_t rest = shown; rest < texts.size(); ++rest) texts[rest]->SetEnabled(false);
}

}
