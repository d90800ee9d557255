/*
 * Runs the quick table from opening to the loading of a map. `Open` shows the panel and starts the
 * countdown; while `play2` is set, the frame handler reconnects, counts down and redraws the
 * labels from the network's state. A request to create or join is noted in `asked` before it is
 * sent, and the answer comes back through the signals hooked up in `OnStart`, where `OnJoined` and
 * `OnFailed` use that note to choose the next step or the error text. `Close` disconnects and
 * clears these flags.
 */
#include "game/multiplayer/lobby/menu_lobby.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/sprite.h"
#include "engine/ui/text_field.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {
namespace {

constexpr int kConnectingText = 9016;
constexpr int kCountdownText = 9106;
constexpr int kOnlineText = 9107;
constexpr int kRoomsText = 9108;
constexpr int kNotConnectedText = 9109;
constexpr int kCreateFailedText = 9112;
constexpr int kJoinFailedText = 9113;
constexpr int kRandomFailedText = 9114;

/// The first connection, and "Try Again", meet the lobby scene's players; a reconnection meets only others that
/// reconnected.
constexpr std::string_view kFirstVersion = "0.9";
constexpr std::string_view kReconnectVersion = "v0.0.1";
/// With more rooms than this open, no more are built here.
constexpr int kMostRooms = 40;
constexpr int kMaxPlayers = 5;
/// The table's houses keep a player's place for a few seconds after it goes, so that one whose game lost the server
/// for a moment finds it still there.
constexpr uint32_t kKeepPlaceMs = 5000;
constexpr int kRoundSeconds = 600;
constexpr std::string_view kChosenMap = "ui/shapes/button_navy";
constexpr std::string_view kOtherMap = "ui/shapes/button_coral";

bool IsDog() {
    return GameController::Instance()->GetPlayerType() == GameController::PlayerType::Dog;
}

}

void WorkerMenu::Describe(Type<WorkerMenu>& type) {
    type.Field("poleNAzvuLevelu", &WorkerMenu::poleNAzvuLevelu)
        .Field("indexCheckboxu", &WorkerMenu::indexCheckboxu)
        .Field("roomName", &WorkerMenu::roomName)
        .Field("cas2", &WorkerMenu::cas2)
        .Field("panel", &WorkerMenu::panel)
        .Field("box", &WorkerMenu::box)
        .Field("offline", &WorkerMenu::offline)
        .Field("notConnected", &WorkerMenu::notConnected)
        .Field("tryAgain", &WorkerMenu::tryAgain)
        .Field("nameField", &WorkerMenu::nameField)
        .Field("roomField", &WorkerMenu::roomField)
        .Field("serverButton", &WorkerMenu::serverButton)
        .Field("errorText", &WorkerMenu::errorText)
        .Field("countdownText", &WorkerMenu::countdownText)
        .Field("onlineText", &WorkerMenu::onlineText)
        .Field("createButton", &WorkerMenu::createButton)
        .Field("mapsRow", &WorkerMenu::mapsRow)
        .Field("mapButton", &WorkerMenu::mapButton)
        .Field("mapTexts", &WorkerMenu::mapTexts)
        .Field("roomRow", &WorkerMenu::roomRow)
        .Field("roomsList", &WorkerMenu::roomsList)
        .Field("noRooms", &WorkerMenu::noRooms)
        .Field("loadinglabel", &WorkerMenu::loadinglabel)
        .Method("TryAgain", &WorkerMenu::TryAgain)
        .Method("ChangeServer", &WorkerMenu::ChangeServer)
        .Method("JoinRandom", &WorkerMenu::JoinRandom)
        .Method("CreateRoom", &WorkerMenu::CreateRoom);
}

void WorkerMenu::OnCreate() {
    // Done at creation so that `Open` finds the finished name to put in the field. The number
    // makes it less likely that two players who keep the default ask for the same room.
    roomName += " " + std::to_string(Use<Random>().Int(0, 999));
}

void WorkerMenu::OnStart() {
    if (panel) panel->SetActive(false);
    AddMapButtons();

    Network& network = Use<Network>();
    heard.push_back(network.lobbyChanged.Connect([this] { UpdateRooms(); }));
    heard.push_back(network.roomJoined.Connect([this] { OnJoined(); }));
    heard.push_back(network.joinFailed.Connect([this](message::Failure failure) {
        LogWarning("The room service refused a room: {}", static_cast<int>(failure));
        OnFailed();
    }));
    // Ignored while the table is closed. Otherwise the flag makes `Refresh` drop the connecting
    // text and offer "Try Again".
    heard.push_back(network.connectFailed.Connect([this] {
        if (!play2) return;
        connectFailed = true;
        LogWarning("The table could not reach the room server");
    }));
    heard.push_back(network.disconnected.Connect(
        [](std::string_view reason) { LogInfo("The table lost the room server: {}", reason); }));

    nameField->changed
        .Connect([](const std::string& name) {
            Use<Network>().SetNickname(name);
            Use<Store>().SetString(keys::kPanelName, name);
        })
        .swap(heard.emplace_back());
    // Whatever was typed last is what `CreateRoom` sends as the room's name.
    roomField->changed.Connect([this](const std::string& name) { roomName = name; }).swap(heard.emplace_back());
}

// The bounds are tested before the list is read, so any index may be passed. A negative build
// index marks a scene that this game cannot load.
bool WorkerMenu::HasScene(int index) const {
    return index >= 0 && index < static_cast<int>(poleNAzvuLevelu.size()) &&
           Use<Scenes>().BuildIndex(poleNAzvuLevelu[index]) >= 0;
}

void WorkerMenu::AddMapButtons() {
    // Only the maps that this game can load are offered, and the one chosen is always one of them.
    if (!HasScene(indexCheckboxu)) {
        // The first loadable map replaces a choice that cannot be loaded: if "dum1MPZahrada" at 7
        // is absent and "market" at 8 is the only one present, the choice becomes 8. If none can
        // be loaded the index stays as it was, no button is made, and `CreateRoom` declines.
        for (int index = 0; index < static_cast<int>(poleNAzvuLevelu.size()); ++index) {
            if (HasScene(index)) {
                indexCheckboxu = index;
                break;
            }
        }
    }
    for (int index = 0; index < static_cast<int>(poleNAzvuLevelu.size()); ++index) {
        if (!HasScene(index)) continue;
        Object& button = *Ref(Instantiate(mapButton, {mapsRow}));
        // `ShowMaps` finds the chosen button by this name, so the two must build it alike. The
        // scene's name is used because the label is translated.
        button.SetName("Table " + poleNAzvuLevelu[index]);
        auto named = mapTexts.find(poleNAzvuLevelu[index]);
        std::string name = named != mapTexts.end() ? Localized(named->second) : poleNAzvuLevelu[index];
        for (Label* label : button.GetAllInChildren<Label>()) label->text = name;
        // The index is captured by value, since the loop's variable is gone by the time of a
        // click.
        mapClicks.push_back(Ref(button.Get<Button>())->clicked.Connect([this, index] { ChooseMap(index); }));
    }
    ShowMaps();
}

void WorkerMenu::ShowMaps() {
    for (Object* button : mapsRow->Children()) {
        bool chosen = button->Name() == "Table " + poleNAzvuLevelu[indexCheckboxu];
        Ref(button->Get<Image>())->sprite = std::string(chosen ? kChosenMap : kOtherMap);
    }
}

void WorkerMenu::ChooseMap(int index) {
    if (!HasScene(index)) return;
    indexCheckboxu = index;
    ShowMaps();
}

void WorkerMenu::Open() {
    Network& network = Use<Network>();
    play2 = true;
    odpocet = true;
    cas2 = kCountdownSeconds;
    cas = Time().now;
    network.SetSceneSync(true);
    network.SetPaused(false);
    // A network that is not fresh is left to the frame handler, which connects it with the
    // reconnection's version if it is disconnected.
    if (network.Fresh()) network.Connect(std::string(kFirstVersion));
    // Must come before the field is filled below, so that a nickname made up here is the one
    // shown.
    if (network.Nickname().empty()) network.SetNickname("CAT " + std::to_string(Use<Random>().Int(1, 9999)));
    nameField->text = network.Nickname();
    roomField->text = roomName;
    show = true;
    if (panel) {
        panel->SetActive(true);
        // It slept through the menu's choice of language.
        panel->Broadcast("OnLanguageChange");
    }
    UpdateRooms();
    Refresh();
}

void WorkerMenu::Close() {
    Network& network = Use<Network>();
    if (loadinglabel) loadinglabel->SetActive(false);
    cas2 = kCountdownSeconds;
    odpocet = false;
    // Leaves the room before the connection that carries the request is dropped.
    if (network.IsConnected()) {
        network.LeaveRoom();
        network.Disconnect();
    }
    // This is what keeps the frame handler from reconnecting at once after the disconnect. It also
    // makes `OnJoined` and `OnFailed` ignore an answer that arrives late.
    play2 = false;
    show = false;
    asked = Asked::Nothing;
    if (panel) panel->SetActive(false);
}

void WorkerMenu::OnFrame() {
    if (!play2) return;
    Network& network = Use<Network>();
    // Reconnects, an attempt a frame, for as long as it is open and idle.
    if (network.State() == RoomState::Disconnected) network.Connect(std::string(kReconnectVersion));

    // Takes off one whole second at a time and restarts from the present, so a stall of three
    // seconds costs the player one second, not three.
    if (odpocet && Time().now - cas > 1) {
        cas = Time().now;
        cas2 -= 1;
        if (cas2 <= 0) {
            odpocet = false;
            // The menu closes it, and puts its own screen back.
            if (!Owner().Send("play3")) Close();
            return;
        }
    }
    if (!errorDialog.empty() && Time().now > timeToClearDialog) {
        timeToClearDialog = 0;
        errorDialog.clear();
    }
    Refresh();
}

void WorkerMenu::Refresh() {
    Network& network = Use<Network>();
    bool connected = network.IsConnected();
    // Set again at each refresh, so a dog stays on its own application; the server button is
    // hidden from dogs further down to match.
    if (IsDog()) network.SetApplication(Use<GameConfig>().Wendrel_QuorixAppID);
    box->SetActive(connected);
    offline->SetActive(!connected);
    // While an attempt is under way it says so, rather than leaving the table blank.
    if (network.IsConnecting() && !connectFailed) {
        // The same rhythm as the lobby's status text, but taken from the running clock, so the
        // first frame may show any number of dots from none to three.
        int dots = static_cast<int>(Time().now * 3) % 4;
        notConnected->text = Localized(kConnectingText);
        for (int dot = 0; dot < dots; ++dot) notConnected->text += " .";
    } else {
        notConnected->text = Localized(kNotConnectedText);
    }
    tryAgain->SetActive(connectFailed);
    // What follows lies on the connected view, so without a connection it keeps its last values.
    if (!connected) return;

    serverButton->SetActive(!IsDog());
    errorText->Owner().SetActive(!errorDialog.empty());
    errorText->text = errorDialog;
    countdownText->text = fmt::format("{} {}", Localized(kCountdownText), static_cast<int>(cas2));
    onlineText->text = fmt::format("{} {} {} {}", network.PlayersOnline(), Localized(kOnlineText),
                                   network.RoomsOnline(), Localized(kRoomsText));
    // At 40 open rooms the button is still there; at 41 it goes.
    createButton->SetActive(network.RoomsOnline() <= kMostRooms);
}

void WorkerMenu::UpdateRooms() {
    if (!roomsList) return;
    // The rows are rebuilt whole at each lobby change rather than matched against the old ones, so
    // rooms that closed or filled up need no handling of their own.
    for (Object* row : roomsList->Children()) row->Destroy();
    const auto& rooms = Use<Network>().Rooms();
    for (const message::RoomInfo& room : rooms) {
        Object& row = *Ref(Instantiate(roomRow, {roomsList}));
        row.SetName("Table " + room.name);
        auto set = [&](std::string_view part, std::string text) {
            if (Object* found = row.Find(part); found && found->Get<Label>()) found->Get<Label>()->text = text;
        };
        set("Name", room.name);
        set("Map", TextProperty(room.listed, "MapName"));
        set("Count", fmt::format("{}/{}", room.players, room.maxPlayers));
        if (Object* join = row.Find("Join"); join && join->Get<Button>()) {
            // The name is copied into the handler because the network's list of rooms may have
            // changed by the time of the click.
            join->Get<Button>()
                ->clicked.Connect([this, name = room.name] { Join(name); })
                .swap(mapClicks.emplace_back());
        }
    }
    if (noRooms) noRooms->SetActive(rooms.empty());
}

void WorkerMenu::SetError(std::string text) {
    errorDialog = std::move(text);
    // Each new error gets its full four seconds, even if it replaces one still on show. An empty
    // text sets no time, as there is nothing to clear.
    if (!errorDialog.empty()) timeToClearDialog = Time().now + kErrorSeconds;
}

void WorkerMenu::TryAgain() {
    // Without this, `Refresh` would go on showing the table as not connected while the new attempt
    // is under way.
    connectFailed = false;
    Use<Network>().Connect(std::string(kFirstVersion));
}

void WorkerMenu::ChangeServer() {
    const GameConfig& config = Use<GameConfig>();
    Network& network = Use<Network>();
    const std::string& current = network.Application();
    // Switches only between the two listed applications; on any other, such as the dogs' own, the
    // click does nothing.
    if (current != config.Mirrow_QuorixAppID_1 && current != config.Mirrow_QuorixAppID_2) return;
    network.SetApplication(current == config.Mirrow_QuorixAppID_1 ? config.Mirrow_QuorixAppID_2
                                                                  : config.Mirrow_QuorixAppID_1);
    network.LeaveRoom();
    // No connect is needed here: the frame handler finds the network disconnected and connects it,
    // by then to the application set above.
    network.Disconnect();
    // The other server has other rooms, so the player gets the full time to choose again.
    cas2 = kCountdownSeconds;
}

void WorkerMenu::JoinRandom() {
    Network& network = Use<Network>();
    // A click in any other state is dropped before anything is saved or shown, so no loading label
    // is left waiting for an answer.
    if (network.State() != RoomState::Connected) return;
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    if (loadinglabel) loadinglabel->SetActive(true);
    // Noted before the request goes out, so that the answer finds it however soon it comes.
    asked = Asked::Random;
    network.JoinRandom();
}

void WorkerMenu::Join(const std::string& room) {
    Network& network = Use<Network>();
    if (network.State() != RoomState::Connected) return;
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    if (loadinglabel) loadinglabel->SetActive(true);
    asked = Asked::Join;
    network.JoinRoom(room);
}

void WorkerMenu::CreateRoom() {
    Network& network = Use<Network>();
    // A second click while a creation is unanswered is dropped. Joining, failing or closing the
    // table resets `asked` and allows another.
    if (network.State() != RoomState::Connected || asked == Asked::Create || !HasScene(indexCheckboxu)) return;
    if (loadinglabel) loadinglabel->SetActive(true);
    asked = Asked::Create;
    const std::string& scene = poleNAzvuLevelu[indexCheckboxu];
    // "MapName" is among the listed keys because the rows of the room list read it from what the
    // lobby shows of a room; the round's length and the game mode are not listed.
    network.CreateRoom(
        {.name = roomName,
         .maxPlayers = kMaxPlayers,
         .playerMs = kKeepPlaceMs,
         .listedKeys = {"MapName", "ai"},
         .properties = {{"MapName", scene}, {"RoundDuration", kRoundSeconds}, {"GameMode", std::string("DM")}}});
}

void WorkerMenu::OnJoined() {
    // A room joined while the table is closed was not asked for here, and is left to others.
    if (!play2) return;
    if (loadinglabel) loadinglabel->SetActive(true);
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    // The creator takes the room to its map; the others follow by scene synchronisation.
    if (std::exchange(asked, Asked::Nothing) == Asked::Create)
        Use<Network>().LoadLevel(poleNAzvuLevelu[indexCheckboxu]);
}

void WorkerMenu::OnFailed() {
    if (!play2) return;
    if (loadinglabel) loadinglabel->SetActive(false);
    // Read before `asked` is reset below. Anything but a creation or a random join, even a failure
    // with nothing asked, gets the text for a failed join.
    int text = asked == Asked::Create   ? kCreateFailedText
               : asked == Asked::Random ? kRandomFailedText
                                        : kJoinFailedText;
    SetError(Localized(text));
    asked = Asked::Nothing;
}

}
