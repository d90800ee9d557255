/*
 * When the player enters the trigger, the character fades into its sitting clip and may speak, and
 * `pauza` then blocks further reactions until a timer clears it.
 */
#include "game/world/characters/change_animation.h"

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr std::string_view kSitClip = "Sitidle";
constexpr float kCoolDown = 3;

}

void ChangeAnimation::Describe(Type<ChangeAnimation>& type) {
    type.Field("Animace", &ChangeAnimation::Animace)
        .Field("klip", &ChangeAnimation::klip)
        .Field("pauza", &ChangeAnimation::pauza)
        .Method("Pauza", &ChangeAnimation::Pauza);
}

void ChangeAnimation::OnTriggerEnter(Collider& other) {
    if (pauza || !other.Owner().HasTag("Player")) return;
    Ref(Animace->Get<ClipPlayer>())->CrossFade(std::string(kSitClip));
    // With no sounds assigned the character reacts silently, and nothing is picked from an empty
    // list.
    if (!klip.empty()) Ref(Animace->Get<AudioSource>())->PlayOneShot(Use<Random>().Pick(klip));
    pauza = true;
    // Entries during these 3 seconds are dropped, not saved up.
    After(kCoolDown, &ChangeAnimation::Pauza);
}

}
