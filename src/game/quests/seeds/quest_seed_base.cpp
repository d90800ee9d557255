/*
 * Filters raw trigger and contact callbacks down to the hooks that the kinds override, and turns
 * the first OnCompleted into one quest event and one achievement notice. Triggers pass through
 * Qualifies, contacts through a looser test of their own. Both stay shut until Initialize has run,
 * and for good in a multiplayer game.
 */
#include "game/quests/seeds/quest_seed_base.h"

#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/achievements/achievements_manager.h"
#include "game/foundation/save_keys.h"
#include "game/quests/quest_event_manager.h"
#include "game/quests/seeds/quest_condition.h"

namespace game::inline quests {
namespace {

/// Props settle as a level loads, and that is no deed.
constexpr float kArmAfter = 1;

}

void QuestSeedBase::Describe(Type<QuestSeedBase>& type) {
    type.Field("tagToCheck", &QuestSeedBase::tagToCheck).Field("callback", &QuestSeedBase::callback);
}

void QuestSeedBase::OnStart() {
    questCondition = Get<QuestCondition>();
    After(kArmAfter, &QuestSeedBase::Initialize);
}

void QuestSeedBase::Initialize() {
    isInitialized = !IsMultiplayer();
    // A seed that fired before it was armed stays fired.
    isActive = isActive && isInitialized;
}

bool QuestSeedBase::IsReady() const {
    return isInitialized && (!questCondition || questCondition->IsCompleted());
}

bool QuestSeedBase::CanFire() const {
    return isActive && IsReady();
}

bool QuestSeedBase::Qualifies(const Collider& other) const {
    return other.Owner().HasTag(tagToCheck) && Listens();
}

void QuestSeedBase::OnTriggerEnter(Collider& other) {
    if (Qualifies(other)) OnQualifiedEnter(other);
}

void QuestSeedBase::OnTriggerStay(Collider& other) {
    if (Qualifies(other)) OnQualifiedStay(other);
}

void QuestSeedBase::OnTriggerLeave(Collider& other) {
    if (Qualifies(other)) OnQualifiedExit(other);
}

void QuestSeedBase::OnContact(const Contact& contact) {
    // Neither isActive nor the condition is asked here, so a kind that depends on them must ask
    // for itself.
    if (isInitialized && contact.other.Owner().GetLayer() != Layer::Named("hrac")) OnQualifiedContact(contact);
}

void QuestSeedBase::OnCompleted() {
    // The flag drops before the event goes out, so a call made from within a listener, or a second
    // delayed one, ends here.
    if (!std::exchange(isActive, false)) return;
    QuestEventManager::TriggerEvent(GetQuestName());
    AchievementsManager::Instance()->OnQuest(GetQuestName());
}

Routine QuestSeedBase::OnCompleted_late(float delay) {
    co_await Seconds(delay);
    OnCompleted();
}

}
