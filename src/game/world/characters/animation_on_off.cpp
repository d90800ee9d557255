#include "game/world/characters/animation_on_off.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kSettleFor = 1;
/// The clips that characters idle and work with, in the order in which they are looked for.
constexpr std::array<std::string_view, 6> kIdleClips{"Sitidle", "Lookaround", "Duck", "Work_computer", "Idle1", "MOVE"};
constexpr std::string_view kWalkClip = "MOVE";
/// A walk is wound up before it freezes, so that it starts briskly when the cat comes back.
constexpr float kWalkSpeed = 3;

}

void animationON_Off::Describe(Type<animationON_Off>& type) {
    type.Field("anim", &animationON_Off::anim)
        .Field("HealthBar", &animationON_Off::HealthBar)
        .Field("stop", &animationON_Off::stop)
        .Field("Enter", &animationON_Off::Enter);
}

Routine animationON_Off::Settle() {
    co_await Seconds(kSettleFor);
    Freeze();
    ShowExtras(false);
    Enter = false;
}

void animationON_Off::OnTriggerStay(Collider& other) {
    if (stop || Enter || !other.Owner().HasTag("Player")) return;
    Enter = true;
    anim->Play();
    ShowExtras(true);
}

void animationON_Off::OnTriggerLeave(Collider& other) {
    if (!other.Owner().HasTag("Player") && !other.Owner().HasTag("Kocka")) return;
    Enter = false;
    Freeze();
    ShowExtras(false);
    if (stop) anim->Stop();
}

void animationON_Off::Freeze() {
    for (const std::string_view clip : kIdleClips) {
        if (!anim->IsPlayingClip(clip)) continue;
        if (clip == kWalkClip) anim->speed = kWalkSpeed;
        anim->Stop();
        return;
    }
}

void animationON_Off::ShowExtras(bool shown) {
    if (HealthBar) HealthBar->SetActive(shown);
}

}
