/*
 * Changes the cat's stamina each frame by the sum of two rates: modifier, set by movement and
 * punch events, and runModifier, worked out from the pace. The slider only trails the value.
 */
#include "game/cat/stamina.h"

#include "engine/scene/type.h"
#include "engine/ui/slider.h"

namespace game::inline cat {
namespace {

constexpr float kStandingRate = 0.02f;
constexpr float kWalkingRate = 0.01f;
constexpr float kPunchingRate = -0.05f;
constexpr float kSliderRate = 10;

}

void Stamina::Describe(Type<Stamina>& type) {
    type.Field("slider", &Stamina::slider).Field("stamina", &Stamina::stamina);
}

void Stamina::OnStart() {
    catMovement = Get<CatMovement>();
    if (slider) slider->value = stamina;
}

void Stamina::OnMovementStateChange(CatMovement::CatMovementStates state) {
    if (state == CatMovement::CatMovementStates::Walk) modifier = kWalkingRate;
    if (state == CatMovement::CatMovementStates::Idle) modifier = kStandingRate;
}

void Stamina::OnPunchEnd() {
    OnMovementStateChange(catMovement->CatState());
}

void Stamina::OnPunchWhileMoving() {
    modifier = kPunchingRate;
}

void Stamina::OnFrame() {
    const float pace = catMovement->GetMovementSpeed();
    if (pace <= CatMovement::kRunPace) runModifier = 0;
    // At 1.5 above the sprint pace this is -0.5 a second. Between the two paces neither line
    // applies, and the last runModifier stays in force.
    if (pace > CatMovement::kSprintPace) runModifier = -(pace - CatMovement::kSprintPace) / 3;
    Add(Time().delta * (modifier + runModifier));
    if (slider) slider->value = Lerp(slider->value, stamina, Time().delta * kSliderRate);
}

}
