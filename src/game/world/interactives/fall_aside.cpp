/*
 * Finds its animator on creation; Execute then sets the "Fall" trigger and marks the object as
 * done.
 */
#include "game/world/interactives/fall_aside.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline world {

void FallAside::Describe(Type<FallAside>& type) {
    type.Field("isDone", &FallAside::isDone);
}

void FallAside::OnCreate() {
    animator = Get<Animator>();
}

void FallAside::Execute() {
    animator->SetTrigger("Fall");
    isDone = true;
}

}
