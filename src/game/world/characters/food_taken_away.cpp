/*
 * Splits noticing a theft between the food and the diner. The food's component remembers where the
 * food began and reports each brush with the player or punch to the mediator. The mediator waits,
 * compares positions and plays one of two reactions. Its `done` flag is shared by every path, so
 * the diner reacts once however many reports come in.
 */
#include "game/world/characters/food_taken_away.h"

#include "engine/animation/clip_player.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline world {
namespace {

constexpr float kLookAfter = 1;
/// Food nudged less than this is still where the diner left it, in metres.
constexpr float kMovedFarther = 0.1f;
/// Turning round in the chair to look for it takes the diner a little way back.
constexpr Vec3 kLookRoundStep{0, 0, 0.3f};
/// Seconds to fade into each of the two reactions, which are equally likely.
constexpr float kSitBackFade = 0.2f;
constexpr float kLookRoundFade = 0.3f;

}

void OnFoodTakenAway::Describe(Type<OnFoodTakenAway>& type) {
    type.Field("mediator", &OnFoodTakenAway::mediator)
        .Method("OnPunchApplied", &OnFoodTakenAway::OnPunchApplied)
        .Method("Notify", &OnFoodTakenAway::Notify);
}

void OnFoodTakenAway::OnCreate() {
    // Taken once, at creation, so many small nudges add up against the same starting point.
    initPosition = Owner().Position();
}

void OnFoodTakenAway::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) Notify();
}

void OnFoodTakenAway::OnTriggerLeave(Collider& other) {
    if (other.Owner().HasTag("Player")) Notify();
}

void OnFoodTakenAway::OnPunchApplied(int) {
    Notify();
}

void OnFoodTakenAway::Notify() {
    mediator->Check(Ref<Object>(&Owner()), initPosition);
}

void OnFoodTakenAwayMediator::Describe(Type<OnFoodTakenAwayMediator>& type) {
    type.Field("npcAnimationComponent", &OnFoodTakenAwayMediator::npcAnimationComponent)
        .Field("done", &OnFoodTakenAwayMediator::done)
        .Method("NpcChangeAnimation", &OnFoodTakenAwayMediator::NpcChangeAnimation);
}

void OnFoodTakenAwayMediator::Check(Ref<Object> food, Vec3 start) {
    if (done) return;
    if (!food) return NpcChangeAnimation();
    // Each report starts its own wait, so several looks may be pending at once.
    Run(LookAgain(std::move(food), start));
}

Routine OnFoodTakenAwayMediator::LookAgain(Ref<Object> food, Vec3 start) {
    co_await Seconds(kLookAfter);
    // Another look, or the meal leaving the diner's volume, may have set off the reaction during
    // the wait.
    if (done) co_return;
    // Food that vanished during the wait counts as taken, and is tested first because the distance
    // needs it. Food 0.05 m from its start is left alone, while 0.15 m sets off the reaction.
    if (!food || glm::distance(food->Position(), start) > kMovedFarther) NpcChangeAnimation();
}

void OnFoodTakenAwayMediator::OnTriggerLeave(Collider& other) {
    // A meal that leaves the diner's own volume needs neither the wait nor the distance test.
    if (other.Owner().HasTag("meal")) NpcChangeAnimation();
}

void OnFoodTakenAwayMediator::NpcChangeAnimation() {
    if (done) return;
    done = true;
    if (Use<Random>().Chance(0.5f)) return npcAnimationComponent->CrossFade("SitIdle", kSitBackFade);
    npcAnimationComponent->CrossFade("Lookaround", kLookRoundFade);
    Owner().Move(kLookRoundStep);
}

}
