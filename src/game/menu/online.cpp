#include "engine/scene/scenes.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_names.h"
#include "game/menu/main_menu.h"
#include "game/multiplayer/network.h"

namespace game::inline menu {

void mainmenu::ChooseDefaultServer() {
    Use<Network>().SetApplication(GameController::Instance()->GetDefaultQuorixAppID());
}

void mainmenu::play2() {
    Use<Scenes>().Load(kLobbyScene);
}

}
