/*
 * Small components that each answer an event: a trigger or a call switches an idle mind to a
 * random reaction, the start of a single-player game deactivates an object, and animation events
 * are handed to the `IAttackable` found on another object.
 */
#include "game/world/creatures/reactions.h"

#include "engine/core/random.h"
#include "engine/navigation/mind.h"
#include "engine/physics/collider.h"
#include "engine/scene/type.h"
#include "game/foundation/save_keys.h"

namespace game::inline world {

void SwichStateAi::Describe(Type<SwichStateAi>& type) {
    type.Field("fsm", &SwichStateAi::fsm).Method("a1", &SwichStateAi::a1);
}

void SwichStateAi::OnTriggerEnter(Collider& other) {
    if (other.Owner().HasTag("Player")) a1();
}

void SwichStateAi::a1() {
    // Only from Idle, so that a second visit does not break off a cheer or a duck under way; the
    // two are equally likely.
    if (fsm && fsm->IsIn("Idle")) fsm->ChangeState(Use<Random>().Chance(0.5f) ? "Cheer" : "Duck");
}

void NotRat::OnStart() {
    if (IsSinglePlayer()) Owner().SetActive(false);
}

void PassAnimationEvent::Describe(Type<PassAnimationEvent>& type) {
    type.Field("reciever", &PassAnimationEvent::reciever)
        .Method("OnPreAttack", &PassAnimationEvent::OnPreAttack)
        .Method("OnAttack", &PassAnimationEvent::OnAttack);
}

void PassAnimationEvent::OnStart() {
    if (reciever) attackable = reciever->Get<IAttackable>();
    if (!attackable) Report("There is no attacker to pass the blows to.");
}

void PassAnimationEvent::OnPreAttack(int direction) {
    if (attackable) attackable->OnPreAttack(direction);
}

void PassAnimationEvent::OnAttack(int direction) {
    if (attackable) attackable->OnAttack(direction);
}

}
