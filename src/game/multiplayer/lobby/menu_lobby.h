#pragma once

#include <map>
#include "engine/core/signal.h"

#include "engine/scene/component.h"
#include "game/foundation/texts/text_id.h"
#include "game/prelude.h"

namespace engine::inline ui {
class Button;
class Label;
class TextField;
}

namespace game::inline multiplayer {

/// The quick table over the menu: the player's name, the server, a house to build or one to join, and the houses
/// of the server, for half a minute, after which it asks its object's "play3" to close it. The menu opens and closes
/// it; while it is open it keeps reconnecting.
class WorkerMenu : public Component {
public:
    static void Describe(Type<WorkerMenu>& type);

    void Open();
    void Close();
    bool IsOpen() const { return show; }

    void TryAgain();
    void ChangeServer();
    void JoinRandom();
    void CreateRoom();
    /// Chooses a map by its index in `poleNAzvuLevelu`.
    void ChooseMap(int index);
    void Join(const std::string& room);

    /// The maps of the table, by the index that it chooses with.
    std::vector<std::string> poleNAzvuLevelu{"dum1",  "dum2",  "dum3",          "dum4",   "dum5",
                                             "dum6",  "dum7",  "dum1MPZahrada", "market", "kancelare",
                                             "_dum1", "_dum2", "_dum3",         "_dum4",  "_dum5"};
    int indexCheckboxu = 7;
    std::string roomName = "myRoom";
    /// Seconds left to choose.
    float cas2 = kCountdownSeconds;

private:
    static constexpr float kCountdownSeconds = 30;
    static constexpr float kErrorSeconds = 4;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    bool HasScene(int index) const;
    void AddMapButtons();
    void ShowMaps();
    void UpdateRooms();
    void Refresh();
    void SetError(std::string text);
    void OnJoined();
    void OnFailed();

    /// The whole table, and what it shows with and without a connection.
    Ref<Object> panel, box, offline;
    Ref<Label> notConnected;
    Ref<Object> tryAgain;
    Ref<TextField> nameField, roomField;
    Ref<Object> serverButton;
    Ref<Label> errorText, countdownText, onlineText;
    Ref<Object> createButton;
    Ref<Object> mapsRow;
    Asset<Template> mapButton;
    /// The name of each map's scene in the player's language.
    std::map<std::string, TextId, std::less<>> mapTexts;
    /// A row of the list of houses, and where the rows go.
    Asset<Template> roomRow;
    Ref<Object> roomsList;
    Ref<Object> noRooms;
    Ref<Object> loadinglabel;

    bool play2 = false, show = false;
    bool connectFailed = false;
    enum class Asked { Nothing, Create, Join, Random };
    /// What the room service has yet to answer.
    Asked asked = Asked::Nothing;
    std::string errorDialog;
    double timeToClearDialog = 0;
    bool odpocet = false;
    double cas = 0;
    std::vector<Connection> heard;
    std::vector<Connection> mapClicks;
};

}
