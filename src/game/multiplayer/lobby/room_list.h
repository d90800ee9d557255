#pragma once

#include <map>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "game/foundation/texts/text_id.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Button;
class Image;
class Label;
struct Sprite;
}

namespace services::inline rooms::message {
struct RoomInfo;
}

namespace game::inline multiplayer {

class thisRoom;

/// The lobby scene's table: the players online, the rooms of the server, the choice of a map, building a room and
/// joining one, the server switch, and the minute after which it goes back to the menu.
class GetRoomList : public Component {
public:
    static void Describe(Type<GetRoomList>& type);
    GetRoomList();
    /// Empty outside the lobby scene.
    static Ref<GetRoomList> Instance() { return instance; }

    void createGame();
    void vyberMapy();
    void Next();
    /// Closes the choice of map, keeping the one chosen.
    void CloseMaps();
    void vyberDomu(int index);
    void vyberServeru();
    void back();
    void leaveRoom();
    /// Joins a room of the list.
    void Join(const std::string& room);
    void SetCreatable(bool creatable);
    /// What a room's "MapName" is called on the screen.
    std::string MapTitle(const std::string& mapName) const;

    /// The maps by index: the scene that loads, and the name that rooms show.
    std::vector<std::string> poleNAzvuLevelu, poleNAzvuLevelu2;
    int indexLevelu = 7;
    int MaxPlayer = 8;
    /// A free seat, and a taken one.
    std::array<Asset<Sprite>, 2> imagesAvatarInRoom;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    bool HasScene(int index) const;
    void ChooseApplication();
    void ShowServer(int server);
    void AddMapButtons();
    void UpdateCount();
    void UpdateRooms();
    void ShowWindow(int window);
    void ResetCountdown() { cas2 = kCountdownSeconds; }
    void OnJoined();
    void OnFailed(bool joining);
    void schovat();

    static constexpr float kCountdownSeconds = 60;
    static inline Ref<GetRoomList> instance;

    std::vector<Ref<thisRoom>> roomBtn;
    Ref<Button> createroom;
    Asset<Template> btnRoom;
    Ref<Object> RoomEmpty;
    Ref<Object> PositBtnRoom;
    Ref<Label> nbrCount;
    /// The pages of map buttons.
    std::vector<Ref<Object>> oknaNaMapy;
    Asset<Template> mapButton;
    /// The name of each map's scene in the player's language.
    std::map<std::string, TextId, std::less<>> mapTexts;
    int mapsToAPage = 4;
    Ref<Label> nazevMapyText;
    Ref<Image> mapPicture;
    Ref<Label> serverText, serverText2;
    Ref<Label> odpocetText;
    Ref<Object> publicPanel;
    Ref<Object> loadingGameLabel;
    /// Tells that a room could not be joined or built.
    Ref<Object> roomIsFull;
    Ref<Label> roomIsFullText;
    int indexOkna = 0;
    bool odpocet = false;
    double cas = 0;
    float cas2 = kCountdownSeconds;

    /// A room asked for here, until the room service answers.
    bool creating = false;
    std::vector<Connection> heard;
};

/// One room in the lobby scene's list.
class thisRoom : public Component {
public:
    static void Describe(Type<thisRoom>& type);

    void Show(const services::message::RoomInfo& room, const GetRoomList& list);
    void JoinSpecificRoom();

    std::string roomName;

private:
    Ref<Label> title, slogan, Map;
    /// The seats, free or taken; those beyond the room's size are hidden.
    std::vector<Ref<Image>> avatar;
};

}
