/*
 * Plays a clip when the player enters the trigger, but only once OnStart's delay has set `armed`.
 */
#include "game/world/interactives/play_when_brushed.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {

void PlayWhenBrushed::Describe(Type<PlayWhenBrushed>& type) {
    type.Field("clip", &PlayWhenBrushed::clip)
        .Field("armAfter", &PlayWhenBrushed::armAfter)
        .Method("Play", &PlayWhenBrushed::Play);
}

void PlayWhenBrushed::Check() {
    if (!clip) Report("It has no clip player to play.");
}

void PlayWhenBrushed::OnStart() {
    After(armAfter, [this] { armed = true; });
}

void PlayWhenBrushed::OnTriggerEnter(Collider& other) {
    if (armed && other.Owner().HasTag("Player")) Play();
}

void PlayWhenBrushed::Play() {
    // Execute also ends here and does not look at `armed`, so a direct call works even during the
    // delay.
    if (clip && !clip->IsPlaying()) clip->Play();
}

}
