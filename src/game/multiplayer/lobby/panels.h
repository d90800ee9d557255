#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game::inline multiplayer {

/// Switches the lobby scene between its login, its table of rooms and its room panel.
class GlobalUI : public Component {
public:
    static void Describe(Type<GlobalUI>& type);
    /// Empty outside the lobby scene.
    static Ref<GlobalUI> Instance() { return instance; }

    void ShowTablePanel() { Show(TablePanel); }
    void ShowRoomPanel() { Show(RoomPanel); }
    void HideAllPanel() { Show(nullptr); }

private:
    void OnCreate() override { instance = this; }
    void Show(const Ref<Object>& panel);

    static inline Ref<GlobalUI> instance;

    Ref<Object> TablePanel, RoomPanel, LoginPanel;
};

}
