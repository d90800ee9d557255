/*
 * Implements the seeds that wait for the accept button. Entering a trigger offers the seed to the
 * HUD if IsWaiting allows it, and leaving withdraws the offer. Pressing the button reaches
 * OnAccepted, which marks the seed and calls its Begin; there each class starts its own effect and
 * the timer that completes the quest.
 */
#include "game/quests/seeds/accept_seeds.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/foundation/game_controller.h"
#include "game/quests/hud/quest_ui_controller.h"
#include "game/quests/inventory.h"
#include "game/quests/quest_manager.h"
#include "game/world/interfaces.h"

namespace game::inline quests {
namespace {

using Objects = std::vector<Ref<Object>>;

Ref<QuestUIController> Hud() {
    return GameController::Instance()->GetQuestManager()->questUIController;
}

/// The components with this interface, on those of the objects that are there.
template <class Interface>
std::vector<Interface*> AllOn(const Objects& objects) {
    std::vector<Interface*> all;
    for (const Object* object : objects) {
        // Objects that have been destroyed, or were never set, are passed over.
        if (object) std::ranges::copy(object->GetAll<Interface>(), std::back_inserter(all));
    }
    return all;
}

// The list is taken by value, so the routine keeps its own copy through the wait. The objects are
// looked up only afterwards, so one destroyed meanwhile is skipped.
Routine ExecuteLater(Objects objects, float delay) {
    co_await Seconds(delay);
    for (IExecutable* executable : AllOn<IExecutable>(objects)) executable->Execute();
}

}

void QuestSeedOffer::OnAccepted(float delay) {
    // Set before Begin, so that the seed no longer counts as waiting while its effects start.
    isAccepted = true;
    Begin(delay);
}

void QuestSeedOffer::OnQualifiedEnter(Collider&) {
    if (IsWaiting()) Hud()->OnAlertStart(*this);
}

void QuestSeedOffer::OnQualifiedExit(Collider&) {
    // Once accepted, the seed has nothing left to withdraw, and OnAlertEnd would drop the offers
    // of other seeds too.
    if (!isAccepted) Hud()->OnAlertEnd();
}

void QuestSeedOpenWater::Begin(float delay) {
    OnCompleted(delay);
    if (IExecutable* water = Get<IExecutable>()) water->Execute();
}

void QuestSeed2Accept::Describe(Type<QuestSeed2Accept>& type) {
    type.Extends<QuestSeedBase>()
        .Field("onAcceptedDelay", &QuestSeed2Accept::onAcceptedDelay)
        .Field("executeOnCompleteDelay", &QuestSeed2Accept::executeOnCompleteDelay)
        .Field("executeOnAccept", &QuestSeed2Accept::executeOnAccept);
}

void QuestSeed2Accept::Begin(float) {
    // The HUD's delay is ignored in favour of the seed's own. The two timers are independent: with
    // 5 and 2, the objects are set off after two seconds and the quest is completed after five.
    OnCompleted(onAcceptedDelay);
    Run(ExecuteLater(executeOnAccept, executeOnCompleteDelay));
}

void QuestSeedOpen::Describe(Type<QuestSeedOpen>& type) {
    type.Extends<QuestSeedBase>()
        .Field("keyRequired", &QuestSeedOpen::keyRequired)
        .Field("executeOnAccept", &QuestSeedOpen::executeOnAccept);
}

bool QuestSeedOpen::IsWaiting() const {
    // The inventory is asked only if the offer is otherwise open, and the level must have one by
    // then.
    return QuestSeedOffer::IsWaiting() && Inventory::Instance()->HasItem(keyRequired);
}

void QuestSeedOpen::Begin(float delay) {
    OnCompleted(delay);
    for (IOpenable* openable : AllOn<IOpenable>(executeOnAccept)) openable->Open(keyRequired);
}

void QuestSeedPlayInstrument::Describe(Type<QuestSeedPlayInstrument>& type) {
    type.Extends<QuestSeedBase>()
        .Field("executeOnCompleteDelay", &QuestSeedPlayInstrument::executeOnCompleteDelay)
        .Field("executeOnAccept", &QuestSeedPlayInstrument::executeOnAccept);
}

void QuestSeedPlayInstrument::OnStart() {
    QuestSeedOffer::OnStart();
    std::erase_if(executeOnAccept, [](const Object* object) { return !object || !object->Get<IExecutable>(); });
    // Returning here also protects the next line, which needs at least one element.
    if (executeOnAccept.empty()) return Report("there is no instrument to play");
    // Keeps only the last: of three instruments, the first two are erased.
    executeOnAccept.erase(executeOnAccept.begin(), executeOnAccept.end() - 1);
}

void QuestSeedPlayInstrument::OnQualifiedExit(Collider& other) {
    // Before acceptance, leaving withdraws the offer; afterwards it stops the instrument.
    if (!isAccepted) return QuestSeedOffer::OnQualifiedExit(other);
    for (IExecutable* executable : AllOn<IExecutable>(executeOnAccept)) executable->CancelExecution();
}

void QuestSeedPlayInstrument::Begin(float delay) {
    OnCompleted(delay);
    Run(ExecuteLater(executeOnAccept, executeOnCompleteDelay));
}

void QuestSeedVehicle::Describe(Type<QuestSeedVehicle>& type) {
    type.Extends<QuestSeedBase>()
        .Field("executesOnAccept", &QuestSeedVehicle::executesOnAccept)
        .Field("timeRequiredToComplete", &QuestSeedVehicle::timeRequiredToComplete);
}

bool QuestSeedVehicle::IsWaiting() const {
    // The accepted flag is left out on purpose of the ride being offered again. All rides must be
    // free, and an empty list counts as free.
    return IsReady() && std::ranges::all_of(AllOn<IBoardable>(executesOnAccept), &IBoardable::IsFree);
}

void QuestSeedVehicle::OnQualifiedEnter(Collider& other) {
    // Remembered here because Begin is not told who accepted.
    rider = other.Owner();
    QuestSeedOffer::OnQualifiedEnter(other);
}

void QuestSeedVehicle::OnQualifiedExit(Collider&) {
    rider = nullptr;
    // Unlike in the base class this is unconditional, since isAccepted stays true after the first
    // ride and the button would otherwise remain.
    Hud()->OnAlertEnd();
}

void QuestSeedVehicle::Begin(float) {
    // The rider must be set by now; leaving the trigger clears it and the offer together.
    for (IBoardable* ride : AllOn<IBoardable>(executesOnAccept)) ride->Board(*rider);
    OnCompleted(timeRequiredToComplete);
}

}
