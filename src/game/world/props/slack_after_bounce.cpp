/*
 * Switches the object's triggers off when something tagged Player leaves them, and switches its
 * colliders on again after the rest time.
 */
#include "game/world/props/slack_after_bounce.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {

void SlackAfterBounce::Describe(Type<SlackAfterBounce>& type) {
    type.Field("rest", &SlackAfterBounce::rest);
}

void SlackAfterBounce::OnTriggerLeave(Collider& other) {
    if (!other.Owner().HasTag("Player")) return;
    for (Collider* trigger : Owner().GetAll<Collider>()) {
        // Solid colliders stay on, so the cloth can still be stood on.
        if (trigger->trigger) trigger->SetEnabled(false);
    }
    After(rest, &SlackAfterBounce::Tighten);
}

void SlackAfterBounce::Tighten() {
    for (Collider* trigger : Owner().GetAll<Collider>()) trigger->SetEnabled(true);
}

}
