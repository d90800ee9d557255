/*
 * Each time the component is enabled, a routine waits `delay` seconds and then deactivates the
 * owning object.
 */
#include "game/foundation/effects/effect_item_disabler.h"

#include "engine/scene/type.h"

namespace game::inline foundation {

void EffectItemDisabler::Describe(Type<EffectItemDisabler>& type) {
    type.Field("delay", &EffectItemDisabler::delay);
}

Routine EffectItemDisabler::Disable() {
    co_await Seconds(delay);
    Owner().SetActive(false);
}

}
