/*
 * Seats the cat on its rug, shows the avatar of the chosen type, and runs its idle animations.
 * ShowCatType keeps `kockaAnimator` and `wardrobe.indexKocek` on the same avatar, which posing and
 * turning rely on. A repeating jinaAnim picks pastimes by chance until Pose or StopPastimes
 * cancels it. TurnCat only stores a target, and TurnCatOnFrame moves the cat towards it.
 */
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_setup.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/menu/main_menu.h"

namespace game::inline menu {
namespace {

constexpr std::array<std::string_view, 6> kPastimes{"menu_wriggle", "menu_idle1",   "menu_idle2",
                                                    "menu_picks",   "menu_massage", "menu_play"};
constexpr float kFirstPastimeAfter = 7;
/// When the wardrobe lets the cat go back to its pastimes.
constexpr float kPastimeAgainAfter = 1;
constexpr float kPastimePeriod = 8;
/// The share of the way left that the cat turns in a second.
constexpr float kTurnRate = 6;

/// The unshaped type of old saves can no longer be chosen.
int ChosenCatType() {
    if (StoredCatType() == static_cast<int>(PlayerSetup::Weight::non)) {
        // The replacement is saved, so later reads of the stored type get it too.
        Use<Store>().SetInt(keys::kCatType, static_cast<int>(PlayerSetup::Weight::Default));
    }
    return StoredCatType();
}

}

void mainmenu::SeatCat() {
    const PlayerSetup& setup = *PlayerSetupSP::Instance;
    // ShowCatType hides just the avatar shown before, and at the start there is none, so all are
    // switched off here.
    for (const Ref<Object>& avatar : setup.GetPlayerInstances()) avatar->SetActive(false);
    SeatCatOnItsRug();
    ShowCatType(ChosenCatType(), std::nullopt);
    Dress(MenuCat());
    DressCostume(MenuCat());
    Repeat(kFirstPastimeAfter, kPastimePeriod, &mainmenu::jinaAnim);
}

void mainmenu::SeatCatOnItsRug() {
    const GameController& game = *GameController::Instance();
    // Every avatar is placed, not just the visible one, so a change of type needs no new placing.
    for (const Ref<Object>& avatar : PlayerSetupSP::Instance->GetPlayerInstances()) {
        avatar->SetLocal(game.GetPlayerInitPosition(kMenuScene), game.GetPlayerMenuRotation(),
                         game.GetPlayerMenuScale());
    }
    if (kockaAnimator) kockaAnimator->CrossFade(std::string(kSittingState), kSitDownSeconds);
}

void mainmenu::ShowCatType(int catType, std::optional<Quat> turned) {
    const PlayerSetup& setup = *PlayerSetupSP::Instance;
    // A set animator is the sign that `indexKocek` names an avatar already on show. Choosing the
    // same type again works, as it is switched back on below.
    if (kockaAnimator) setup.GetPlayerInstance(wardrobe.indexKocek).SetActive(false);
    wardrobe.indexKocek = catType;
    Object& avatar = setup.GetPlayerInstance(catType);
    if (turned) avatar.SetLocalRotation(*turned);
    avatar.SetActive(true);
    kockaAnimator = setup.GetMainAnimators().at(catType);
    kockaAnimator->SetController(setup.GetMenuAnimator());
    kockaAnimator->Play(std::string(kSittingState));
}

void mainmenu::TurnCat(float yaw) {
    // The yaw counts from the rug's rotation, not from the present one, so repeating a call does
    // not add up.
    wardrobe.turn = GameController::Instance()->GetPlayerMenuRotation() * AngleAxis(yaw, kUp);
}

void mainmenu::TurnCatOnFrame() {
    if (!wardrobe.turn) return;
    Object& avatar = PlayerSetupSP::Instance->GetPlayerInstance(wardrobe.indexKocek);
    // A frame of 0.05 s covers 0.3 of the way left; one of 0.5 s would give 3, and the limit of 1
    // prevents overshooting.
    const float share = std::min(1.0f, kTurnRate * Use<Clock>().delta);
    avatar.SetLocalRotation(glm::slerp(avatar.LocalRotation(), *wardrobe.turn, share));
    // A quaternion and its negative are the same rotation, hence the absolute value. Easing by
    // shares only creeps closer, so the last bit is snapped and the target dropped.
    if (std::abs(glm::dot(avatar.LocalRotation(), *wardrobe.turn)) > 0.99999f) {
        avatar.SetLocalRotation(*wardrobe.turn);
        wardrobe.turn.reset();
    }
}

void mainmenu::jinaAnim() {
    kockaAnimator->CrossFade(std::string(kSittingState), kSitDownSeconds);
    const std::string_view chosen = Use<Random>().Pick(kPastimes);
    for (const std::string_view pastime : kPastimes) kockaAnimator->SetBool(pastime, pastime == chosen);
}

void mainmenu::Pose(std::string_view pose) {
    Cancel(&mainmenu::jinaAnim);
    // The old timer is cancelled first, so two never run together.
    if (pose.empty()) return Repeat(kPastimeAgainAfter, kPastimePeriod, &mainmenu::jinaAnim);
    kockaAnimator->CrossFade(std::string(kSittingState), kSitDownSeconds);
    // A name outside kPastimes matches none and clears every flag, which leaves the cat sitting.
    for (const std::string_view pastime : kPastimes) kockaAnimator->SetBool(pastime, pastime == pose);
}

void mainmenu::StopPastimes() {
    Cancel(&mainmenu::jinaAnim);
    for (const std::string_view pastime : kPastimes) kockaAnimator->SetBool(pastime, false);
}

}
