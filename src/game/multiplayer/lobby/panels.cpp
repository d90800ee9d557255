/*
 * Keeps at most one of three lobby panels active: every switch goes through one pass over all
 * three.
 */
#include "game/multiplayer/lobby/panels.h"

#include "engine/scene/type.h"

namespace game::inline multiplayer {

void GlobalUI::Describe(Type<GlobalUI>& type) {
    type.Field("TablePanel", &GlobalUI::TablePanel)
        .Field("RoomPanel", &GlobalUI::RoomPanel)
        .Field("LoginPanel", &GlobalUI::LoginPanel)
        .Method("ShowTablePanel", &GlobalUI::ShowTablePanel)
        .Method("ShowRoomPanel", &GlobalUI::ShowRoomPanel)
        .Method("HideAllPanel", &GlobalUI::HideAllPanel);
}

void GlobalUI::Show(const Ref<Object>& panel) {
    for (const Ref<Object>* each : {&TablePanel, &RoomPanel, &LoginPanel}) {
        // Panels left unset are skipped. HideAllPanel passes null, which equals no set panel, so
        // all go off.
        if (*each) (*each)->SetActive(each->Get() == panel.Get());
    }
}

}
