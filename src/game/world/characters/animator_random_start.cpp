/*
 * When created, it replays the animator's current state from a random offset, so the state stays
 * the same and only its phase changes.
 */
#include "game/world/characters/animator_random_start.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/type.h"

namespace game::inline world {

void AnimatorRandomStart::Describe(Type<AnimatorRandomStart>&) {}

void AnimatorRandomStart::OnCreate() {
    Animator& animator = *Ref(Get<Animator>());
    const std::string state(animator.CurrentState().name);
    animator.Play(state, Use<Random>().Float());
}

}
