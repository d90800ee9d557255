#include "game/world/characters/animation_on_off.h"

#include "engine/animation/clip_player.h"
#include "engine/navigation/spline.h"
#include "engine/navigation/spline_follower.h"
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
        .Field("Spline", &animationON_Off::Spline)
        .Field("HealthBar", &animationON_Off::HealthBar)
        .Field("stop", &animationON_Off::stop)
        .Field("Enter", &animationON_Off::Enter);
}

void animationON_Off::OnCreate() {
    if (Spline && Spline->spline) Spliny = &Spline->spline->Owner();
    pace = anim->speed;
    Run(Settle());
}

Routine animationON_Off::Settle() {
    co_await Seconds(kSettleFor);
    Freeze();
    Walk(false);
    Enter = false;
}

void animationON_Off::OnTriggerStay(Collider& other) {
    if (stop || Enter || !other.Owner().HasTag("Player")) return;
    Enter = true;
    // The wound-up walk would otherwise race along a path that is walked at an ordinary pace.
    anim->speed = pace;
    anim->Play();
    Walk(true);
}

void animationON_Off::OnTriggerLeave(Collider& other) {
    if (!other.Owner().HasTag("Player") && !other.Owner().HasTag("Kocka")) return;
    Enter = false;
    Freeze();
    Walk(false);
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

void animationON_Off::Walk(bool walking) {
    if (Spline) Spline->SetEnabled(walking);
    if (Spliny) Spliny->SetActive(walking);
    if (HealthBar) HealthBar->SetActive(walking);
}

}
