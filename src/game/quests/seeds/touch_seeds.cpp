/*
 * Three ways into Touch, which fires the seed, sets off the linked executable and may destroy the
 * object. They differ in what must come first: nothing, an unbroken stay, or a fast fall.
 */
#include "game/quests/seeds/touch_seeds.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/cat/velocity.h"
#include "game/world/interfaces.h"

namespace game::inline quests {

void QuestSeedTouch::Describe(Type<QuestSeedTouch>& type) {
    type.Extends<QuestSeedBase>()
        .Field("executeOnComplete", &QuestSeedTouch::executeOnComplete)
        .Field("destroyObjectOnComplete", &QuestSeedTouch::destroyObjectOnComplete);
}

void QuestSeedTouch::Touch() {
    OnCompleted();
    if (auto* executable = executeOnComplete ? executeOnComplete->Get<IExecutable>() : nullptr) executable->Execute();
    if (destroyObjectOnComplete) Owner().Destroy();
}

void QuestSeedTouchDelayed::Describe(Type<QuestSeedTouchDelayed>& type) {
    type.Extends<QuestSeedTouch>().Field("delay", &QuestSeedTouchDelayed::delay);
}

void QuestSeedTouchDelayed::OnQualifiedEnter(Collider&) {
    // Entering again starts the count afresh: with a delay of 3, entries at 0 and 2 seconds fire
    // at 5.
    Stop(timer);
    timer = Run(TouchLater());
}

Routine QuestSeedTouchDelayed::TouchLater() {
    co_await Seconds(delay);
    Touch();
}

void QuestSeedLanding::Describe(Type<QuestSeedLanding>& type) {
    type.Extends<QuestSeedTouch>().Field("fallingFaster", &QuestSeedLanding::fallingFaster);
}

void QuestSeedLanding::OnQualifiedEnter(Collider& other) {
    const Velocity* velocity = other.Owner().Get<Velocity>();
    // Falling is negative: -6 gives 6, which beats the default 5, while exactly -5 or a rise does
    // not.
    if (velocity && -velocity->GetVertical() > fallingFaster) Touch();
}

}
