#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_setup.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/menu/main_menu.h"

namespace game::inline menu {
namespace {

constexpr std::string_view kSitting = "A_idleMenu";
constexpr std::array<std::string_view, 6> kPastimes{"menu_wriggle", "menu_idle1",   "menu_idle2",
                                                    "menu_picks",   "menu_massage", "menu_play"};
constexpr float kFirstPastimeAfter = 7;
constexpr float kPastimePeriod = 8;
constexpr float kSitDownSeconds = 0.25f;

/// The unshaped type of old saves can no longer be chosen.
int ChosenCatType() {
    if (StoredCatType() == static_cast<int>(PlayerSetup::Weight::non)) {
        Use<Store>().SetInt(keys::kCatType, static_cast<int>(PlayerSetup::Weight::Default));
    }
    return StoredCatType();
}

}

void mainmenu::SeatCat() {
    const PlayerSetup& setup = *PlayerSetupSP::Instance;
    const GameController& game = *GameController::Instance();
    for (const Ref<Object>& avatar : setup.GetPlayerInstances()) {
        avatar->SetActive(false);
        avatar->SetLocal(game.GetPlayerInitPosition(kMenuScene), game.GetPlayerMenuRotation(),
                         game.GetPlayerMenuScale());
    }

    const int catType = ChosenCatType();
    setup.GetPlayerInstance(catType).SetActive(true);
    kockaAnimator = setup.GetMainAnimators().at(catType);
    kockaAnimator->SetController(setup.GetMenuAnimator());
    kockaAnimator->Play(kSitting);
    Dress(kockaAnimator->Owner());
    DressCostume(kockaAnimator->Owner());
    Repeat(kFirstPastimeAfter, kPastimePeriod, &mainmenu::jinaAnim);
}

void mainmenu::jinaAnim() {
    kockaAnimator->CrossFade(kSitting, kSitDownSeconds);
    const std::string_view chosen = Use<Random>().Pick(kPastimes);
    for (const std::string_view pastime : kPastimes) kockaAnimator->SetBool(pastime, pastime == chosen);
}

}
