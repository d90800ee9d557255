/*
 * Forwards Execute to one animator trigger, chosen by name in the `trigger` field. A missing
 * animator is reported at start, then ignored.
 */
#include "game/world/interactives/set_trigger.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline world {

void SetTrigger::Describe(Type<SetTrigger>& type) {
    type.Field("animator", &SetTrigger::animator).Field("trigger", &SetTrigger::trigger);
}

void SetTrigger::OnStart() {
    if (!animator) Report("It has no animator to set a trigger of.");
}

void SetTrigger::Execute() {
    if (animator) animator->SetTrigger(trigger);
}

}
