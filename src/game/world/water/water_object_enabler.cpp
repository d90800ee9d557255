/*
 * Drives the object's own `Buoyancy` through `Float`, which does nothing if `OnStart` found none.
 * It starts switched off, and trigger events and punches change it from there.
 */
#include "game/world/water/water_object_enabler.h"

#include "engine/physics/buoyancy.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {

void WaterObjectEnabler::Describe(Type<WaterObjectEnabler>& type) {
    type.Field("tagToCheck", &WaterObjectEnabler::tagToCheck)
        .Method("OnPunchApplied", &WaterObjectEnabler::OnPunchApplied);
}

void WaterObjectEnabler::OnStart() {
    waterObject = Get<Buoyancy>();
    Float(false);
}

void WaterObjectEnabler::Float(bool floats) {
    if (waterObject) waterObject->SetEnabled(floats);
}

void WaterObjectEnabler::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag(tagToCheck)) Float(true);
}

void WaterObjectEnabler::OnTriggerStay(Collider& other) {
    // A punch inside the pool switches floating off with no new enter to follow, so staying is
    // what brings it back.
    if (other.Owner().HasTag(tagToCheck) && waterObject && !waterObject->IsEnabled()) Float(true);
}

void WaterObjectEnabler::OnTriggerLeave(Collider& other) {
    if (other.Owner().HasTag(tagToCheck)) Float(false);
}

void WaterObjectEnabler::OnPunchApplied(int) {
    Float(false);
}

}
