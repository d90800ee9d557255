/*
 * Plays a dying creature's sound and, when asked, removes its object after a delay, through a
 * routine that `OnDead` starts and does not wait for.
 */
#include "game/world/creatures/prey.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// Long enough to see it go, and for its sound to start.
constexpr float kRemovalDelay = 0.6f;

}

void PreyBase::Describe(Type<PreyBase>& type) {
    type.Field("clipOnDead", &PreyBase::clipOnDead).Method("OnDead", &PreyBase::OnDead);
}

void PreyBase::OnStart() {
    // A derived class with its own `OnStart` has to call this one, or its death is silent.
    audioSource = Get<AudioSource>();
}

void PreyBase::OnDead(bool destroy) {
    if (clipOnDead && audioSource) audioSource->PlayOneShot(clipOnDead);
    if (destroy) Run(Destroy_late(kRemovalDelay));
}

Routine PreyBase::Destroy_late(float delay) {
    co_await Seconds(delay);
    Owner().Destroy();
}

void Prey::Describe(Type<Prey>& type) {
    type.Extends<PreyBase>().Method("Execute", &Prey::Execute);
}

}
