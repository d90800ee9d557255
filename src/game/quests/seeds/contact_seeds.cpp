/*
 * Implements the seeds that complete when things collide. Contacts are filtered by tag or by speed
 * of impact before OnCompleted is called. The falling kinds first turn their object loose when the
 * trigger is entered, and a hard enough contact then leads to OnLanded.
 */
#include "game/quests/seeds/contact_seeds.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"

namespace game::inline quests {
namespace {

/// The time that the player has to see it happen.
constexpr float kFireAfter = 1;
constexpr float kKnockedAbove = 0.01f;
constexpr float kLieStillAfter = 3;

// Reuses the object's body or adds one, then hands it to the physics by making it non-kinematic.
void LetFall(Object& object) {
    Body* body = object.Get<Body>();
    (body ? *body : object.Add<Body>()).kinematic = false;
}

}

void QuestSeedCollision::Describe(Type<QuestSeedCollision>& type) {
    type.Extends<QuestSeedBase>().Field("hideOnComplete", &QuestSeedCollision::hideOnComplete);
}

void QuestSeedCollision::OnQualifiedContact(const Contact& contact) {
    Object& other = contact.other.Owner();
    if (!tagToCheck.empty() && !other.HasTag(tagToCheck)) return;
    // With no tag set, any object completes the quest, without the delay that a tagged one gets.
    tagToCheck.empty() ? OnCompleted() : OnCompleted(kFireAfter);
    if (hideOnComplete) other.SetActive(false);
}

void QuestSeedKnock::OnQualifiedContact(const Contact& contact) {
    if (contact.other.Owner().HasTag(tagToCheck) && glm::length(contact.relativeVelocity) > kKnockedAbove) {
        OnCompleted(kFireAfter);
    }
}

void QuestSeedDrop::Describe(Type<QuestSeedDrop>& type) {
    type.Extends<QuestSeedBase>().Field("velocityChangeRequired", &QuestSeedDrop::velocityChangeRequired);
}

void QuestSeedDrop::OnQualifiedContact(const Contact& contact) {
    // The impact must exceed the threshold; one exactly equal to it does not count.
    if (glm::length(contact.relativeVelocity) > velocityChangeRequired) OnLanded();
}

void QuestSeedWallImage::OnQualifiedEnter(Collider&) {
    LetFall(Owner());
}

void QuestSeedWallImage::OnLanded() {
    OnCompleted();
    // The timer runs on the body and removes only that component, so the picture stays where it
    // lies.
    if (Body* body = Get<Body>()) body->After(kLieStillAfter, &Component::Remove);
}

void QuestSeedDropKinematic::OnQualifiedEnter(Collider&) {
    LetFall(Owner());
}

void QuestSeedDropKinematic::OnLanded() {
    OnDrop();
    OnCompleted();
}

void QuestSeedDropKinematic::OnDrop() {
    // Only the first call gets through, so repeated landings, or a droppable that calls back, pass
    // nothing on again.
    if (std::exchange(isDone, true)) return;
    for (IDroppable* droppable : Owner().GetAll<IDroppable>()) {
        // The seed is itself among the droppables and must skip itself. The return ends the search
        // at the first other one.
        if (droppable != this) return droppable->OnDrop();
    }
}

}
