/*
 * Measures ground speed from the change in position between late frames, then feeds it to the
 * animator and the footstep sound.
 */
#include "game/world/characters/stride.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Stride::Describe(Type<Stride>& type) {
    type.Field("animator", &Stride::animator)
        .Field("parameter", &Stride::parameter)
        .Field("footfalls", &Stride::footfalls)
        .Field("footfallsAbove", &Stride::footfallsAbove);
}

void Stride::OnEnable() {
    // Movement made while it was disabled must not count as one huge step.
    last = Owner().Position();
}

void Stride::OnLateFrame() {
    const Vec3 now = Owner().Position();
    const Vec3 before = std::exchange(last, now);
    const float delta = Time().delta;
    if (delta <= 0) return;
    // Height is left out: 0.05 m over the ground in 0.02 s gives 2.5, whatever the climb.
    const float pace = glm::length(Vec2(now.x - before.x, now.z - before.z)) / delta;
    if (animator) animator->SetFloat(parameter, pace);
    if (!footfalls) return;
    const bool going = pace > footfallsAbove;
    if (going && !footfalls->IsPlaying()) footfalls->Play();
    if (!going && footfalls->IsPlaying()) footfalls->Stop();
}

}
