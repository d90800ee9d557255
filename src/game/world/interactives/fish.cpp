#include "game/world/interactives/fish.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Fish::Describe(Type<Fish>& type) {
    type.Field("isInLake", &Fish::isInLake);
}

void Fish::OnCreate() {
    animator = Get<Animator>();
    // The animator's parameter is named after the flag's value, as the fish's controller has it.
    if (isInLake && animator) animator->SetBool("True", true);
}

}
