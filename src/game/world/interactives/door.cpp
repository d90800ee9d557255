/*
 * Turns open and close requests into animator triggers. Without an animator both do nothing, and
 * OnStart reports it once.
 */
#include "game/world/interactives/door.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"

namespace game::inline world {

void Door::Describe(Type<Door>& type) {
    type.Field("animator", &Door::animator)
        .Field("keyRequired", &Door::keyRequired)
        .Field("openTrigger", &Door::openTrigger)
        .Field("closeTrigger", &Door::closeTrigger)
        .Method("Close", &Door::Close);
}

void Door::OnStart() {
    if (!animator) Report("The door has no animator to open it.");
}

// The key must match exactly; any other is ignored without a report.
void Door::Open(std::string_view key) {
    if (key == keyRequired && animator) animator->SetTrigger(openTrigger);
}

void Door::Close() {
    if (animator) animator->SetTrigger(closeTrigger);
}

}
