/*
 * Runs the lobby: keeps the list of rooms in step with the network, offers the maps, creates or
 * joins a room and counts down to the menu. OnStart picks a map, sets the network application and
 * connects the signals that drive the rest: lobbyChanged rebuilds the list, while roomJoined and
 * joinFailed end an attempt. The flag creating is set before a room is requested, and later tells
 * the creator, who loads the map, from a player who only joined. Scenes and shown names sit in two
 * lists paired by index.
 */
#include "game/multiplayer/lobby/room_list.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/scene/assets.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/paint/sprite.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/texts/localization_manager.h"
#include "game/multiplayer/network.h"

namespace game::inline multiplayer {
namespace {

constexpr int kCountdownText = 9005;
constexpr int kServerText = 9008;
constexpr int kRoomText = 9013;
constexpr int kPlayersText = 9014;
constexpr int kMapText = 9015;
constexpr int kJoinFailedText = 9017;
constexpr int kCreateFailedText = 9018;

constexpr float kCountPeriod = 0.5f;
constexpr float kNoticeSeconds = 3;
/// The start map is drawn from these; the last one never is.
constexpr int kRandomMaps = 18;
constexpr int kRoundSeconds = 600;

// These values are stored as integers under kServer, and ChooseApplication reads 0 as the first
// server, so the order must stay.
enum Server { kFirstServer, kSecondServer };

/// Every map that a room may be on, by the index that the lobby chooses with. Those past the scenes have none yet.
std::vector<std::string> MapScenes() {
    // Gives 7 + 3 + 9 = 19 scenes, indices 0 to 18. The order must match MapNames, because one
    // index is used for both lists: index 10 is "_dum1" here and "House 8" there.
    std::vector<std::string> scenes;
    for (int house = 1; house <= 7; ++house) scenes.push_back(fmt::format("dum{}", house));
    scenes.insert(scenes.end(), {"dum1MPZahrada", "market", "kancelare"});
    for (int house = 1; house <= 9; ++house) scenes.push_back(fmt::format("_dum{}", house));
    return scenes;
}

/// The names that rooms show for them.
std::vector<std::string> MapNames() {
    // Gives 7 + 3 + 16 + 2 = 28 names, nine more than there are scenes. Names from index 19 on
    // therefore fail the range check in HasScene and are never offered.
    std::vector<std::string> names;
    for (int house = 1; house <= 7; ++house) names.push_back(fmt::format("House {}", house));
    names.insert(names.end(), {"Garden", "Market", "Office"});
    for (int house = 8; house <= 23; ++house) names.push_back(fmt::format("House {}", house));
    names.insert(names.end(), {"New Office", "Park"});
    return names;
}

}

void GetRoomList::Describe(Type<GetRoomList>& type) {
    type.Field("poleNAzvuLevelu", &GetRoomList::poleNAzvuLevelu)
        .Field("poleNAzvuLevelu2", &GetRoomList::poleNAzvuLevelu2)
        .Field("indexLevelu", &GetRoomList::indexLevelu)
        .Field("MaxPlayer", &GetRoomList::MaxPlayer)
        .Field("createroom", &GetRoomList::createroom)
        .Field("btnRoom", &GetRoomList::btnRoom)
        .Field("RoomEmpty", &GetRoomList::RoomEmpty)
        .Field("PositBtnRoom", &GetRoomList::PositBtnRoom)
        .Field("nbrCount", &GetRoomList::nbrCount)
        .Field("imagesAvatarInRoom", &GetRoomList::imagesAvatarInRoom)
        .Field("oknaNaMapy", &GetRoomList::oknaNaMapy)
        .Field("mapButton", &GetRoomList::mapButton)
        .Field("mapTexts", &GetRoomList::mapTexts)
        .Field("mapsToAPage", &GetRoomList::mapsToAPage)
        .Field("nazevMapyText", &GetRoomList::nazevMapyText)
        .Field("mapPicture", &GetRoomList::mapPicture)
        .Field("serverText", &GetRoomList::serverText)
        .Field("serverText2", &GetRoomList::serverText2)
        .Field("odpocetText", &GetRoomList::odpocetText)
        .Field("publicPanel", &GetRoomList::publicPanel)
        .Field("loadingGameLabel", &GetRoomList::loadingGameLabel)
        .Field("roomIsFull", &GetRoomList::roomIsFull)
        .Field("roomIsFullText", &GetRoomList::roomIsFullText)
        .Field("cas2", &GetRoomList::cas2)
        .Method("createGame", &GetRoomList::createGame)
        .Method("vyberMapy", &GetRoomList::vyberMapy)
        .Method("Next", &GetRoomList::Next)
        .Method("CloseMaps", &GetRoomList::CloseMaps)
        .Method("vyberDomu", &GetRoomList::vyberDomu)
        .Method("vyberServeru", &GetRoomList::vyberServeru)
        .Method("back", &GetRoomList::back)
        .Method("leaveRoom", &GetRoomList::leaveRoom);
}

GetRoomList::GetRoomList() : poleNAzvuLevelu(MapScenes()), poleNAzvuLevelu2(MapNames()) {}

void GetRoomList::OnCreate() {
    instance = this;
}

void GetRoomList::OnDestroy() {
    // Cleared only if it still points here; a list that has registered itself since then must keep
    // its place.
    if (instance == this) instance = nullptr;
}

bool GetRoomList::HasScene(int index) const {
    // The range checks come first because the last test indexes the scene list. Code that passes
    // this check may use the index in both lists.
    return index >= 0 && index < static_cast<int>(poleNAzvuLevelu.size()) &&
           index < static_cast<int>(poleNAzvuLevelu2.size()) && Use<Scenes>().BuildIndex(poleNAzvuLevelu[index]) >= 0;
}

void GetRoomList::OnStart() {
    // Only a map that this game can load is ever chosen.
    std::vector<int> choices;
    for (int index = 0; index < kRandomMaps; ++index) {
        if (HasScene(index)) choices.push_back(index);
    }
    // When no map has a scene, indexLevelu keeps its value; vyberDomu below then only logs a
    // warning, and createGame refuses to build a room.
    if (!choices.empty()) indexLevelu = Use<Random>().Pick(choices);
    SetCreatable(false);
    AddMapButtons();
    ShowWindow(-1);
    vyberDomu(indexLevelu);
    ChooseApplication();
    Repeat(0, kCountPeriod, &GetRoomList::UpdateCount);
    // Called directly once, since lobbyChanged is connected only below and rooms known by now
    // would otherwise wait for the next change.
    UpdateRooms();

    Network& network = Use<Network>();
    heard.push_back(network.lobbyChanged.Connect([this] { UpdateRooms(); }));
    heard.push_back(network.roomJoined.Connect([this] { OnJoined(); }));
    heard.push_back(network.joinFailed.Connect([this](message::Failure failure) {
        LogWarning("The room service refused a room: {}", static_cast<int>(failure));
        // The flag is read here, before OnFailed clears it, and selects the text: a failure while
        // creating is reported as a failed creation, any other as a failed join.
        OnFailed(!creating);
    }));
}

void GetRoomList::ChooseApplication() {
    const GameConfig& config = Use<GameConfig>();
    // A stored 0 means the first server; every other value counts as the second.
    int server = Use<Store>().GetInt(keys::kServer) == 0 ? kFirstServer : kSecondServer;
    if (GameController::Instance()->GetPlayerType() == GameController::PlayerType::Dog) {
        Use<Network>().SetApplication(config.Wendrel_QuorixAppID);
    } else {
        Use<Network>().SetApplication(server == kFirstServer ? config.Mirrow_QuorixAppID_1
                                                             : config.Mirrow_QuorixAppID_2);
    }
    // The label shows the stored choice, even to dogs, who have one server.
    ShowServer(server);
}

void GetRoomList::ShowServer(int server) {
    std::string text = Localized(kServerText) + (server == kFirstServer ? " 1" : " 2");
    for (const Ref<Label>& label : {serverText, serverText2}) {
        if (label) label->text = text;
    }
}

std::string GetRoomList::MapTitle(const std::string& mapName) const {
    // A map that we know goes by the name of its level in the player's language; any other as its room says.
    auto index = std::ranges::find(poleNAzvuLevelu2, mapName) - poleNAzvuLevelu2.begin();
    // A failed search gives the size of its list as the index, so the comparisons below double as
    // "found" tests. With the default lists "Market" is found at 8 and leads to the scene
    // "market". "Park" is at 27, past the 19 scenes, so the name is next tried as a scene name. A
    // level without an entry in mapTexts shows mapName unchanged.
    auto scene = std::ranges::find(poleNAzvuLevelu, mapName) - poleNAzvuLevelu.begin();
    std::string level = index < std::ssize(poleNAzvuLevelu)   ? poleNAzvuLevelu[index]
                        : scene < std::ssize(poleNAzvuLevelu) ? poleNAzvuLevelu[scene]
                                                              : std::string();
    auto named = mapTexts.find(level);
    return named != mapTexts.end() ? Localized(named->second) : mapName;
}

void GetRoomList::AddMapButtons() {
    int shown = 0;
    for (int index = 0; index < static_cast<int>(poleNAzvuLevelu.size()); ++index) {
        if (!HasScene(index)) continue;
        // Counts only the maps that have a scene, so skipped ones leave no gaps. With four to a
        // page, the first four buttons go to page 0 and the fifth, 4 / 4 = 1, to page 1.
        int page = shown++ / mapsToAPage;
        // Maps that would need a further page get no button.
        if (page >= static_cast<int>(oknaNaMapy.size())) break;
        const std::string& scene = poleNAzvuLevelu[index];
        // A window holds its buttons in its body.
        Object& window = *oknaNaMapy[page];
        Object* body = window.Find("Body");
        Object& button = *Ref(Instantiate(mapButton, {body ? body : &window}));
        // Next recognises a filled page by the prefix "Map " on its buttons, so the two must
        // change together.
        button.SetName("Map " + poleNAzvuLevelu2[index]);
        std::string name = MapTitle(poleNAzvuLevelu2[index]);
        for (Label* label : button.GetAllInChildren<Label>()) label->text = name;
        // Without a postcard for the scene, the button keeps the picture of its template.
        if (std::string picture = "postcards/" + scene; Use<Assets>().Has<Sprite>(picture)) {
            for (Image* image : button.GetAllInChildren<Image>()) {
                if (image->Owner().Name() == "Picture") image->sprite = picture;
            }
        }
        // Captures the index into the map lists, not the position on the page; the two differ as
        // soon as a map has been skipped.
        heard.push_back(Ref(button.Get<Button>())->clicked.Connect([this, index] { vyberDomu(index); }));
    }
}

void GetRoomList::UpdateCount() {
    if (nbrCount) nbrCount->text = fmt::format("{:02}", Use<Network>().PlayersOnline());
}

void GetRoomList::UpdateRooms() {
    // The old entries are set aside so that each can be claimed by its room below. The clear that
    // follows is needed because a moved-from vector has no guaranteed content.
    std::vector<Ref<thisRoom>> old = std::move(roomBtn);
    roomBtn.clear();
    const auto& rooms = Use<Network>().Rooms();
    for (const message::RoomInfo& room : rooms) {
        // A room that is still there keeps its entry, shown afresh: the list changes a few times a second while
        // players come and go, and a new entry would lose the finger that is pressing Join on the old one.
        auto kept = std::ranges::find_if(
            old, [&](const Ref<thisRoom>& entry) { return entry && entry->roomName == room.name; });
        // Claiming an entry empties its place in old. It can't be claimed twice, and the loop at
        // the end won't destroy it.
        thisRoom* shown = kept != old.end() ? std::exchange(*kept, {}).Get() : nullptr;
        if (!shown) {
            Object& entry = *Ref(Instantiate(btnRoom, {PositBtnRoom}));
            shown = &*Ref(entry.Get<thisRoom>());
        }
        shown->Owner().SetName("Room " + room.name);
        // The size before push_back is the position of this room, so entries on screen follow the
        // order of the network's list even when kept ones have moved.
        shown->Owner().SetSiblingIndex(static_cast<int>(roomBtn.size()));
        shown->Show(room, *this);
        roomBtn.push_back(*shown);
    }
    // What is left here belongs to rooms that are no longer listed.
    for (const Ref<thisRoom>& entry : old) {
        if (entry) entry->Owner().Destroy();
    }
    if (RoomEmpty) RoomEmpty->SetActive(rooms.empty());
}

void GetRoomList::OnFrame() {
    Network& network = Use<Network>();
    // The countdown starts with the first connection and goes on if that connection drops.
    if (network.IsConnected()) odpocet = true;
    // Takes off one per tick, and a tick needs more than a second since the last. A frame that
    // lasts three seconds still costs only one count.
    if (odpocet && Time().now - cas > 1) {
        cas = Time().now;
        cas2 -= 1;
        if (odpocetText) odpocetText->text = Localized(kCountdownText, std::max(0, static_cast<int>(cas2)));
        if (cas2 <= 0) {
            odpocet = false;
            // Returns at once, so that Escape in the same frame can't call back a second time.
            return back();
        }
    }
    if (Use<Input>().Down(Key::Escape)) {
        bool choosing =
            std::ranges::any_of(oknaNaMapy, [](const Ref<Object>& window) { return window && window->IsActiveSelf(); });
        choosing ? Next() : back();
    }
}

void GetRoomList::SetCreatable(bool creatable) {
    if (createroom) createroom->interactable = creatable;
}

void GetRoomList::ShowWindow(int window) {
    for (int index = 0; index < static_cast<int>(oknaNaMapy.size()); ++index) {
        // An index that matches no page, such as -1, closes them all.
        if (oknaNaMapy[index]) oknaNaMapy[index]->SetActive(index == window);
    }
}

void GetRoomList::vyberMapy() {
    if (publicPanel) publicPanel->SetActive(false);
    ShowWindow(0);
}

void GetRoomList::Next() {
    // A second page only if there are maps for it.
    bool secondPage = oknaNaMapy.size() > 1 && oknaNaMapy[1] && oknaNaMapy[1]->FindIf([](Object& object) {
        return object.Get<Button>() && object.Name().starts_with("Map ");
    });
    // Switches between pages 0 and 1. When the second page is missing or holds no map button, the
    // result is 0, so an empty page is never opened.
    indexOkna = indexOkna == 0 && secondPage ? 1 : 0;
    ShowWindow(indexOkna);
}

void GetRoomList::CloseMaps() {
    ShowWindow(-1);
    if (publicPanel) publicPanel->SetActive(true);
}

void GetRoomList::vyberDomu(int index) {
    // The index can come from outside, so it is checked before anything changes; a refused one
    // leaves the earlier choice, the open page and the countdown as they were.
    if (!HasScene(index)) return LogWarning("The map {} has no scene to load", index);
    indexLevelu = index;
    ShowWindow(-1);
    const std::string& scene = poleNAzvuLevelu[index];
    if (nazevMapyText) nazevMapyText->text = MapTitle(poleNAzvuLevelu2[index]);
    if (std::string picture = "postcards/" + scene; mapPicture && Use<Assets>().Has<Sprite>(picture)) {
        mapPicture->sprite = picture;
    }
    if (publicPanel) publicPanel->SetActive(true);
    // Choosing a map counts as activity and gives the player the full 60 again.
    ResetCountdown();
}

void GetRoomList::createGame() {
    Network& network = Use<Network>();
    // The creating flag stops a second press from requesting another room before the first is
    // answered. The index is checked again because indexLevelu can still hold a map without a
    // scene.
    if (network.State() != RoomState::Connected || creating || !HasScene(indexLevelu)) return;
    if (loadingGameLabel) loadingGameLabel->SetActive(true);
    // Set before the request, because OnJoined and OnFailed both depend on it when the answer
    // comes.
    creating = true;
    network.SetPlayerProperties({{"Kills", 0}});
    const std::string& mapName = poleNAzvuLevelu2[indexLevelu];
    // MaxPlayer is clamped before it is narrowed to eight bits: 300 becomes 64, where a bare cast
    // would give 44. MapName has to be among the listed keys, since thisRoom::Show reads it from
    // the listed properties. RoundDuration has to be present as an integer, or RoomMultiplayerMenu
    // leaves the room as soon as the match scene starts.
    network.CreateRoom(
        {.name = std::to_string(Use<Random>().Int(0, 9999)),
         .maxPlayers = static_cast<uint8_t>(std::clamp(MaxPlayer, 1, 64)),
         .emptyMs = 0,
         .listedKeys = {"MapName", "ai"},
         .properties = {{"MapName", mapName}, {"RoundDuration", kRoundSeconds}, {"GameMode", std::string("DM")}}});
}

void GetRoomList::Join(const std::string& room) {
    Network& network = Use<Network>();
    // Outside the Connected state the press is ignored, so neither the loading label nor the
    // stored mode changes.
    if (network.State() != RoomState::Connected) return;
    if (roomIsFull) roomIsFull->SetActive(false);
    if (loadingGameLabel) loadingGameLabel->SetActive(true);
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    network.JoinRoom(room);
}

void GetRoomList::OnJoined() {
    Network& network = Use<Network>();
    network.SetPlayerProperties({{"Kills", 0}});
    if (loadingGameLabel) loadingGameLabel->SetActive(true);
    Use<Store>().SetInt(keys::kSinglePlayer, 0);
    // Reads and clears the flag in one step. A player who only joined stops here; the creator goes
    // on, and a later join isn't mistaken for a creation.
    if (!std::exchange(creating, false)) return;
    // The creator takes the room to its map; the others follow by scene synchronisation.
    network.SetRoomProperties({{"MapName", poleNAzvuLevelu2[indexLevelu]}});
    network.LoadLevel(poleNAzvuLevelu[indexLevelu]);
}

void GetRoomList::OnFailed(bool joining) {
    // Cleared so that createGame accepts another try.
    creating = false;
    if (loadingGameLabel) loadingGameLabel->SetActive(false);
    if (roomIsFullText) roomIsFullText->text = Localized(joining ? kJoinFailedText : kCreateFailedText);
    if (roomIsFull) roomIsFull->SetActive(true);
    // Drops the timer of an earlier notice. With failures at 0 and 2 seconds, the notice would
    // otherwise vanish at 3 instead of 5.
    Cancel(&GetRoomList::schovat);
    After(kNoticeSeconds, &GetRoomList::schovat);
}

void GetRoomList::schovat() {
    if (roomIsFull) roomIsFull->SetActive(false);
}

void GetRoomList::vyberServeru() {
    const GameConfig& config = Use<GameConfig>();
    Network& network = Use<Network>();
    const std::string& current = network.Application();
    // Stays -1 when the current application is neither of the two, as with the one for dogs.
    // Nothing is then stored or switched, and the scene is only loaded again.
    int next = -1;
    if (current == config.Mirrow_QuorixAppID_1) next = kSecondServer;
    if (current == config.Mirrow_QuorixAppID_2) next = kFirstServer;
    if (next >= 0) {
        // Has to be stored before the reload, because ChooseApplication reads it in the new scene.
        Use<Store>().SetInt(keys::kServer, next);
        network.LeaveRoom();
        network.Disconnect();
        network.SetApplication(next == kFirstServer ? config.Mirrow_QuorixAppID_1 : config.Mirrow_QuorixAppID_2);
        ShowServer(next);
    }
    // Loading the scene again connects to the server chosen.
    ResetCountdown();
    // Also covers the case where the block above was skipped and the connection is still up.
    network.Disconnect();
    Use<Scenes>().Load(Use<Scenes>().Active().Name());
}

void GetRoomList::back() {
    Network& network = Use<Network>();
    // The room is left before the connection is closed. The end of the countdown and Escape both
    // come through here.
    network.LeaveRoom();
    network.Disconnect();
    Use<Scenes>().Load(kMenuScene);
}

void GetRoomList::leaveRoom() {
    Use<Network>().LeaveRoom();
    SetCreatable(false);
}

void thisRoom::Describe(Type<thisRoom>& type) {
    type.Field("roomName", &thisRoom::roomName)
        .Field("title", &thisRoom::title)
        .Field("slogan", &thisRoom::slogan)
        .Field("Map", &thisRoom::Map)
        .Field("avatar", &thisRoom::avatar)
        .Method("JoinSpecificRoom", &thisRoom::JoinSpecificRoom);
}

// Used for new and for kept entries alike, so everything that depends on the room is set again on
// each call.
void thisRoom::Show(const message::RoomInfo& room, const GetRoomList& list) {
    // UpdateRooms finds a kept entry by this name, and JoinSpecificRoom joins by it.
    roomName = room.name;
    if (title) title->text = Localized(kRoomText, room.name);
    // Three players in a room for eight read "03/08".
    if (slogan) slogan->text = Localized(kPlayersText, fmt::format("{:02}/{:02}", room.players, room.maxPlayers));
    if (Map) Map->text = Localized(kMapText, list.MapTitle(TextProperty(room.listed, "MapName")));
    for (int seat = 0; seat < static_cast<int>(avatar.size()); ++seat) {
        if (!avatar[seat]) continue;
        // With eight pictures, a room for four and two players in it, seats 0 and 1 are taken, 2
        // and 3 are free, and 4 to 7 are hidden.
        avatar[seat]->Owner().SetActive(seat < room.maxPlayers);
        avatar[seat]->sprite = list.imagesAvatarInRoom[seat < room.players ? 1 : 0];
    }
}

void thisRoom::JoinSpecificRoom() {
    // With no list registered, the press does nothing.
    if (Ref<GetRoomList> list = GetRoomList::Instance()) list->Join(roomName);
}

}
