/*
 * Sets the server that the menu starts with, loads the lobby, and opens or closes the quick table
 * over the menu. play2OLd and play3 are a pair, and each does nothing unless the table exists and
 * is in the state that it leaves. play3 restores a fixed set of objects, not what was on before,
 * so a slot added to one method's lists usually concerns the other's too.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/scene_names.h"
#include "game/menu/main_menu.h"
#include "game/multiplayer/lobby/menu_lobby.h"
#include "game/multiplayer/network.h"

namespace game::inline menu {

using namespace slot;

void mainmenu::ChooseDefaultServer() {
    Use<Network>().SetApplication(GameController::Instance()->GetDefaultQuorixAppID());
}

WorkerMenu* mainmenu::QuickTable() const {
    // Null when the menu's object carries no WorkerMenu, which callers have to test for.
    return Get<WorkerMenu>();
}

void mainmenu::play2() {
    Use<Scenes>().Load(kLobbyScene);
}

void mainmenu::play2OLd() {
    WorkerMenu* table = QuickTable();
    if (!table || table->IsOpen()) return;
    SetRewardsActive(false);
    DisplayAchievementsButton(false);
    if (partikly) partikly->SetActive(false);
    Show({kLeftArrows, kRightArrows, kPlay,    kUseAndBuy, kTurnHint,    kPrompt,   kWardrobe, kLanguageWindow,
          kCoinShop,   kOptions,     kHouse,   kLanguage,  kLootBoxes,   kOnline,   kExit,     kPendants,
          kShower,     kShowerBack,  kClothes, kMoreGames, kPaidEdition, kFreeCoins},
         false);
    Show({kLobbyBackdrop, kLobbyBack}, true);
    for (const Ref<Object>& window : okno) {
        if (window) window->SetActive(false);
    }
    // This slider is switched through its own object, apart from the slot lists.
    if (optionsScreen.SetQualityLevelSlider) optionsScreen.SetQualityLevelSlider->Owner().SetActive(false);
    table->Open();
}

void mainmenu::play3() {
    WorkerMenu* table = QuickTable();
    if (!table || !table->IsOpen()) return;
    table->Close();
    SetRewardsActive(true);
    DisplayAchievementsButton(true);
    if (partikly) partikly->SetActive(true);
    Show({kLeftArrows, kRightArrows, kUseAndBuy, kPrompt, kLanguageWindow, kLobbyBackdrop, kLobbyBack}, false);
    // The main screen's own, but not the wardrobe's or the bath's.
    Show({kPlay, kTurnHint, kWardrobe, kCoinShop, kOptions, kHouse, kLanguage, kLootBoxes, kOnline, kExit, kMoreGames,
          kPaidEdition, kFreeCoins},
         true);
    // Comes back to the main window, whichever of the two was open before.
    if (okno[kMainWindow]) okno[kMainWindow]->SetActive(true);
    if (okno[kMapWindow]) okno[kMapWindow]->SetActive(false);
    if (optionsScreen.SetQualityLevelSlider) optionsScreen.SetQualityLevelSlider->Owner().SetActive(true);
}

}
