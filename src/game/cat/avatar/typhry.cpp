/*
 * Sets a level going. OnCreate copies the stored cat type's avatar out of PlayerSetupSP for a
 * single player, or switches on the match's object. OnStart acts in the holiday level alone, where
 * it sets the effects by quality and starts two repeating gift drops.
 */
#include "game/cat/avatar/typhry.h"

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/scene/find.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/type.h"
#include "game/cat/avatar/dressing.h"
#include "game/cat/avatar/player_references_helper.h"
#include "game/cat/avatar/player_setup.h"
#include "game/cat/kockaskript.h"
#include "game/foundation/game_controller.h"
#include "game/foundation/save_keys.h"
#include "game/foundation/scene_names.h"
#include "game/foundation/utilities.h"

namespace game::inline cat {
namespace {

/// The quality settings at which only the first 0, 1 and 2 effects are kept.
constexpr float kReducedQualities[] = {0, 0.25f, 0.5f};
constexpr float kFirstGiftAfter = 1;

}

void typhry::Describe(Type<typhry>& type) {
    type.Field("obj", &typhry::obj)
        .Field("darek", &typhry::darek)
        .Field("GrandChild", &typhry::GrandChild)
        .Field("FX", &typhry::FX);
}

void typhry::OnCreate() {
    // Fetched in a match too, so PlayerSetupSP must have built its avatars before this runs.
    Object& avatar = PlayerSetupSP::Instance->GetPlayerInstance(StoredCatType());
    // The menu may have left it on, and the copy must not wake before it is ready.
    avatar.SetActive(false);
    // On in a match and off in single play, except in the holiday level, where single play leaves
    // it as it is.
    if (!obj.empty() && (IsMultiplayer() || ActiveSceneName() != kHolidayLevel)) obj[0]->SetActive(IsMultiplayer());
    if (!IsMultiplayer()) CreatePlayer(avatar);
}

void typhry::CreatePlayer(const Object& avatar) {
    Object& player = Instantiate(avatar, {.position = Vec3(0), .rotation = kNoRotation});
    player.SetLocalScale(Vec3(1));
    player.SetName(fmt::format("Player{}", StoredCatType()));
    // The copy is still switched off here, so the search has to include inactive objects.
    GameController::Instance()->player = player.GetInChildren<kockaskript>(Include::Inactive);

    const Ref references = player.Get<PlayerReferencesHelper>();
    // The original may have been sitting in the menu.
    references->GetMain()->Get<Animator>()->SetController(PlayerSetupSP::Instance->GetMainAnimator());
    if (const Ref<Object> uiRoot = references->GetUiRoot()) {
        uiRoot->SetParent(nullptr, Keep::Local);
        uiRoot->SetActive(true);
    }
    // The rest of the root's components serve the menu.
    for (const auto& component : player.Components()) {
        if (component.get() != references) component->Remove();
    }
    player.SetActive(true);
}

void typhry::OnStart() {
    if (ActiveSceneName() != kHolidayLevel) return;
    SetHolidayEffects();
    // Each interval is drawn once and then kept. The upper bound is left out, so this one is 10 to
    // 14 and the next 20 to 34.
    Repeat(kFirstGiftAfter, static_cast<float>(Utilities::RandomInt(10, 15)), &typhry::darecek);
    Repeat(kFirstGiftAfter, static_cast<float>(Utilities::RandomInt(20, 35)), &typhry::darecek2);
}

void typhry::SetHolidayEffects() {
    // Only an exact match counts as reduced: 0.25 does, but 0.3 is treated as full quality and
    // gets the fog.
    const auto* reduced = std::ranges::find(kReducedQualities, Use<Store>().GetFloat(keys::kQuality));
    if (reduced == std::end(kReducedQualities)) {
        if (Lighting* lighting = FindComponent<Lighting>()) lighting->fog = true;
        return;
    }
    // The position in the table is the number of effects kept. A quality of 0.25 is at index 1, so
    // FX[0] stays and the rest go off.
    for (size_t effect = reduced - kReducedQualities; effect < FX.size(); ++effect) FX[effect]->SetActive(false);
}

void typhry::darecek() {
    DropGift(0, 9);
}

void typhry::darecek2() {
    DropGift(11, 15);
}

void typhry::DropGift(int first, int last) {
    // The last index is included, hence the + 1. The callers ask for up to 15, so the list needs
    // 16 entries or this throws.
    const Asset<Template>& gift = darek.at(Utilities::RandomInt(first, last + 1));
    const Object& place = GrandChild->Child(Utilities::RandomInt(0, GrandChild->ChildCount()));
    Instantiate(gift, {.position = place.Position(), .rotation = kNoRotation});
}

}
