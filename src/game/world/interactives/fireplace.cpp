/*
 * Fire is the one place that shows or hides the flames; start, delayed lighting, calling off and
 * triggers all go through it.
 */
#include "game/world/interactives/fireplace.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

/// Kindling takes this long to catch.
constexpr float kCatchTime = 4;

}

void Fireplace::Describe(Type<Fireplace>& type) {
    type.Field("fireOnStart", &Fireplace::fireOnStart)
        .Field("fire", &Fireplace::fire)
        .Method("Execute", &Fireplace::Execute)
        .Method("CancelExecution", &Fireplace::CancelExecution)
        .Method("Fire", &Fireplace::Fire);
}

void Fireplace::OnCreate() {
    // Sets the flames either way, so their state in the level does not matter.
    Fire(fireOnStart);
}

void Fireplace::Execute() {
    // Returns at once; the wait happens inside the routine.
    Run(Catch());
}

Routine Fireplace::Catch() {
    co_await Seconds(kCatchTime);
    Fire(true);
}

void Fireplace::Fire(bool on) {
    if (fire) fire->SetActive(on);
}

void Fireplace::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Fire")) Fire(true);
    if (other.Owner().HasTag("Water")) Fire(false);
}

}
